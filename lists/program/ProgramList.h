// A list window of one of the program's tables: it opens the table through its table class,
// lays out the list's default columns, opens the registered card of a record, and deletes
// only what the table class allows. A documents list shows one kind of document.
// In a list document (CListDoc) the list reads the document's table object: a list made for
// a table hands its table to an empty document; a list made by the document template takes
// the table the document opened. A list brought forward for a lookup edit serves it: it sorts
// by the edit's key, searches the edit's text (or, with the user's setting that empties the
// search, shows every record from the first one that text selects), and a pick gives the
// record to the edit and closes the list.
#pragma once

#include "lists/browse/BrowseView.h"
#include "lists/program/PartyChoice.h"
#include "windows/frames/CFichiersDocTemplate.h"

#include <QPointer>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

struct ListTableInfo;
class GEditCombo;
class QWidget;

enum : UINT {
    ID_LIST_MAIL = 6274,
    ID_LIST_WEBSITE = 6275,
    WM_LIST_OPEN_PAYMENTS = 2340, // reopens payment entry from a customer or supplier list
};

class CBrowseViewTarlen : public CBrowseView, public tx::windows::IRequestedList {
    DECLARE_DYNCREATE(CBrowseViewTarlen)
public:
    // The list of its document's table (made by the list template).
    CBrowseViewTarlen();
    // A table without a list of its own is listed through its dictionary: the key's fields
    // first, no card, nothing deleted. False from IsReady when the table cannot be opened.
    explicit CBrowseViewTarlen(uint32_t table);
    // The documents of one kind.
    static CBrowseViewTarlen* DocumentList(uint8_t kind);
    // The contacts or addresses (`table`) of customers (`parties` 0) or of suppliers (2).
    static CBrowseViewTarlen* PartyList(uint32_t table, uint8_t parties);
    ~CBrowseViewTarlen() override;

    // Asks the purchase VAT code for the selected records, starting from `code`; false when
    // the user gives none. The program installs it (the lists know no dialog of the cards).
    using PurchaseVatChooser = std::function<bool(CWnd* parent, uint8_t& code)>;
    static void SetPurchaseVatChooser(PurchaseVatChooser chooser);

    // Gives the application the customer's (`customer`) or supplier's record its next new
    // document is filled from; an empty record drops the one given before. The program
    // installs it (the lists know no document window).
    using NewDocumentParty = std::function<void(bool customer, std::vector<unsigned char> record)>;
    static void SetNewDocumentParty(NewDocumentParty party);

    bool IsReady() const { return m_table != nullptr; }
    // The list chooses the third party of a payments or relation window (the title says so);
    // `ended` runs when the list closes.
    void SetPartyChoice(PartyChoice choice, std::function<void()> ended);
    PartyChoice GetPartyChoice() const { return m_choice; }
    // The lookup edit served, null when none (or when its window is gone).
    GEditCombo* GetRequester() const;
    // The window title: the table's name as the dictionary shows it, and the choice the list
    // serves.
    Chaine GetListTitle() const;
    bool CanDeleteRecords() const;
    void OnInitialUpdate() override;

    // --- IRequestedList ---
    void SetRequestingCombo(CWnd* combo) override;
    void ServeRequester(bool seekRequesterText) override;
    // Several records picked for an edit that takes several go to its chosen ids; otherwise
    // the current record is the pick.
    void ValidatePick() override;

protected:
    std::unique_ptr<CBrowseGridMethod> CreateMethod() override;
    // Departments and towns: their another combo lists the countries.
    void OnTableChanged() override;
    // --- tabs of the items and master items (ListTabs) ---
    // Shows the tabs when the list has some and the field it serves (if any) takes them.
    void InitTabs();
    // A control changed (2125): a tab other than the current one was picked.
    LRESULT OnModification(WPARAM wParam, LPARAM lParam);
    // The table of the picked tab replaces the listed one (2375).
    LRESULT OnRebuildTab(WPARAM wParam, LPARAM lParam);
    bool CanDelete(int32_t pos, Chaine& reason) override;
    bool DeleteRecord(int32_t pos) override;
    Chaine GetRecordCode(int32_t pos) override;
    // A record whose card is open (on this workstation or another) stops the deletion of the
    // whole selection.
    bool ConfirmDeleteSelection(const std::vector<Chaine>& codes,
                                const std::vector<int32_t>& positions) override;
    // The table's code entry (registered by the cards) makes the copy and the list then shows
    // it sorted by code; a table without one leaves the copy to its card, in duplicate mode.
    bool DuplicateRecord() override;
    // A table whose records open through a command of their own rather than a card (a
    // recorded transfer is sent again) runs it on the one selected record; a list choosing a
    // third party opens the window it chooses for.
    void OnModify() override;
    bool OpensWithoutCard() const;
    // New needs a card; open and duplicate a card and one record (a picking list always
    // opens, and so does a record that opens without a card); delete a selection and a card,
    // except for the tables deleted without one.
    void OnUpdateNew(CCmdUI* pCmdUI);
    void OnUpdateModify(CCmdUI* pCmdUI);
    void OnUpdateDelete(CCmdUI* pCmdUI);
    void OnUpdateDuplicate(CCmdUI* pCmdUI);
    // E-mail (6274) and web site (6275) of the first selected party's main contact, of the
    // first selected contact, or (e-mail only) of the first selected connection.
    void OnMail();
    void OnWebSite();
    void OnUpdateContactLink(CCmdUI* pCmdUI);
    // --- commands of particular tables (ListTableCommands) ---
    // Customer status `id` - 1024, when the status exists, to every selected customer.
    void OnCustomerStatus(UINT id);
    // Inactive (20595) / active (20596) suppliers, active (20727) / inactive (20728)
    // representatives; checked when the one selected record has that state.
    void OnActivity(UINT id);
    void OnUpdateActivity(CCmdUI* pCmdUI);
    // The classification updates of the customers (20488), suppliers (20592) and
    // representatives (20729), as registered for the listed table; the list then shows the
    // records as they now are.
    void OnTableCommand(UINT id);
    void OnUpdateTableCommand(CCmdUI* pCmdUI);
    // The commands registered for the listed table over the selected records, each with its
    // check: the web-shop publication of items (20128), the assembly of a composed item (6168),
    // the copy of representatives' formulas (20765), the default warehouse (20523), the
    // payments and due-date schedule prints (20089, 20090) and the letters (6177) of the
    // selected customers or suppliers, a recorded transfer sent again (20824, 20825).
    void OnSelectionCommand(UINT id);
    void OnUpdateSelectionCommand(CCmdUI* pCmdUI);
    // The purchase VAT code of the selected items or families, asked once.
    void OnMajTvaAchat();
    void OnUpdateMajTvaAchat(CCmdUI* pCmdUI);
    // The contacts list of the selected parties (20190), opened by the main window.
    void OnContactsList();
    void OnUpdateContactsList(CCmdUI* pCmdUI);
    // "Saisie des règlements" (6268): the payments window of the current customer or supplier,
    // when the payments windows registered one for the table.
    void OnPayments();
    void OnUpdatePayments(CCmdUI* pCmdUI);
    // The same, posted by the application to reopen payment entry.
    LRESULT OnOpenPayments(WPARAM wParam, LPARAM lParam);
    void OnHistory();
    // "Historique des commandes" (20156): the order lines of the current item.
    void OnOrderHistory();
    void OnUpdateOrderHistory(CCmdUI* pCmdUI);
    // "&Consultation des écritures comptables" (6173): the accounting entries of the current
    // customer or supplier, while the accounting dossier is linked.
    void OnAccountEntries();
    void OnUpdateAccountEntries(CCmdUI* pCmdUI);
    // "Relation Client" (5416): the action history of the one customer selected; a customer
    // whose relations switch is off is told where to turn it on.
    bool CanOpenRelation();
    void OnRelation();
    void OnUpdateRelation(CCmdUI* pCmdUI);
    // "Prendre un rendez-vous..." (20210): a new agenda event about the first record selected.
    void OnAppointment();
    void OnUpdateAppointment(CCmdUI* pCmdUI);
    // The periodic invoices of the current customer or customer family.
    void OnPeriodicInvoices();
    void OnUpdatePeriodicInvoices(CCmdUI* pCmdUI);
    // The invoices periodic invoicing would generate for the current customer or family.
    void OnPeriodicPrint();
    void OnUpdatePeriodicPrint(CCmdUI* pCmdUI);
    void OnUpdateHistory(CCmdUI* pCmdUI);
    void OnChart();
    void OnUpdateChart(CCmdUI* pCmdUI);
    // The task panel's own links to the history and the chart: "Consulter l'historique"
    // (6496) and "Graphique" (20229) of customers and suppliers, "Historique des mouvements"
    // (20165) and "Graphiques" (20167) of items; each as the list's own command.
    void OnUpdatePanelLink(CCmdUI* pCmdUI);
    // The window `open` shows for the current record; enabled with a current record.
    void OpenAtCurrent(const CBrowseView::CardOpener& open);
    void EnableOpener(const CBrowseView::CardOpener& open, CCmdUI* pCmdUI);
    // The reset of a reference file (20404), carried out by the main window.
    void OnResetFile();
    void OnRefreshList();
    void OnUpdateNever(CCmdUI* pCmdUI);
    // Which of the main frame's context indicators (2303 parties, 2304 items, 2305 others)
    // the list is.
    void OnUpdateContextIndicator(CCmdUI* pCmdUI);
    // --- new documents for the selected party (ListNewDocuments) ---
    // The customer or supplier selected in its list becomes the party of the application's
    // next new document when its checks pass (told otherwise: false, no party); true with
    // nothing given in the other lists.
    bool SetTiersCourant();
    // A new document (5541, 6212, 6213, 6218, 6219, 6228) for the selected party, opened by the
    // application's command of the same id.
    void OnNewDocument(UINT id);
    // A new purchase document needs a selected record, then the application decides.
    void OnUpdateNewPurchaseDocument(CCmdUI* pCmdUI);
    // --- till shortcuts and transfer history (ListMaintenanceCommands) ---
    // One shortcut (20279): an item's goes (the list's deletion), a till action's loses its
    // key; enabled for one shortcut with a key or an item.
    void OnDeleteShortcut();
    void OnUpdateDeleteShortcut(CCmdUI* pCmdUI);
    // Every shortcut (20280), after a confirmation.
    void OnDeleteAllShortcuts();
    // The key of the selected item's shortcut (20274, items list; made when it has none) or of
    // the selected shortcut (20276), chosen in the key dialog.
    void OnAssignItemShortcut();
    void OnUpdateAssignItemShortcut(CCmdUI* pCmdUI);
    void OnAssignShortcut();
    // Every record of the accounting-transfer history (20828), after a confirmation.
    void OnPurgeTransferHistory();
    void OnUpdateShortcutsOrHistory(CCmdUI* pCmdUI);
    // --- prints of the selection (ListPrint) ---
    // The table's list print registered by the print subsystem; nothing without one.
    void PrintSelection(uint32_t tableId, const std::vector<int32_t>& positions) override;
    // The labels of the selected items, customers or suppliers (6310).
    void OnLabels();
    void OnUpdateLabels(CCmdUI* pCmdUI);
    // --- a selected record sent out of the list (ListSendCommands) ---
    // "Géolocalisation" (20303): the address of the one customer or supplier selected on the
    // map, while the cartography program is installed.
    bool CanGeolocate();
    void OnGeolocate();
    void OnUpdateGeolocate(CCmdUI* pCmdUI);
    // The phone menu of the one contact selected, on its telephone (20187), fax (20188) or
    // mobile (20189) number.
    bool CanDial();
    void OnDial(UINT id);
    void OnUpdateDial(CCmdUI* pCmdUI);
    // "Envoyer un sms" (20776), offered while an SMS record is selected.
    void OnSms();
    void OnUpdateSms(CCmdUI* pCmdUI);
    // --- the task panel's commands (ListTaskCommands) ---
    // New, modify, duplicate, delete and print by group (20249.., 20162.., 20166, 20830),
    // each enabled by its table and the selection.
    void OnTaskCommand(UINT id);
    void OnUpdateTaskCommand(CCmdUI* pCmdUI);
    // The panel's links to the customers, suppliers and items lists (5579, 5595, 5596): greyed
    // when this list shows that table; otherwise the application decides.
    void OnUpdateListLink(CCmdUI* pCmdUI);
    DECLARE_MESSAGE_MAP()

private:
    // The records of `table` whose one-byte field `kindField`, leading its keys, is `kind`.
    static CBrowseViewTarlen* KindList(uint32_t table, const char* kindField, uint8_t kind);
    // Lists `table` (null: nothing), with the layout and card of the list's table.
    void Bind(EDataTable* table);
    // In a list document: the document's table becomes the list's, or the list's own table
    // the document's.
    void UseDocumentTable();
    // Shows every record from the first one the requester's text selects, search emptied.
    void SeekRequesterText();
    // The pick of a list serving a lookup edit.
    void GiveRequesterRecord(int32_t pos);
    void GiveFocusBackAndClose(GEditCombo& field);
    bool IsPartyList() const;
    bool HasContactLink(bool mail) const;
    void OpenContactLink(bool mail);
    bool IsTaskCommandEnabled(UINT id, bool fromPanel);
    // Sets the 16-bit field `name` of every selected record (each locked and rewritten).
    void SetSelectedField(const char* name, int16_t value);

    uint32_t m_tableId = 0;
    const ListTableInfo* m_info = nullptr;  // null for a table listed through its dictionary
    std::unique_ptr<EDataTable> m_ownTable; // until a list document takes it
    EDataTable* m_table = nullptr;
    GEditCombo* m_requester = nullptr;
    QPointer<QWidget> m_requesterWidget; // null once the edit's window is gone
    int m_kind = -1;                     // the kind listed, -1 for all records
    std::vector<uint32_t> m_tabTables;   // the tables of the tabs, in tab order
    int m_currentTab = -1;
    const char* m_kindField = nullptr;
    PartyChoice m_choice = PartyChoice::None;
    std::function<void()> m_choiceEnded;
};
