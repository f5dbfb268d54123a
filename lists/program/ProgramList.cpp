/*
 * Runs the program's list window over one table: it binds the table to its layout and card, then
 * answers the list's commands. A view either opens its own table or shares its document's, and
 * m_table points at whichever is in use, while m_tableId and m_info select the checks, openers and
 * commands registered for it. At the initial update the table is settled first, then the tabs,
 * then the base view's controls. Most record actions first move the table to a selected position
 * with RePos and then read its buffer, so that move must succeed before any field is read.
 */
#include "lists/program/ProgramList.h"
#include "lists/program/ListExtraMenus.h"

#include "core/ResourceText.h"
#include "dictionary/rec/Client.h"
#include "dictionary/rec/Connexions.h"
#include "dictionary/rec/Contacts.h"
#include "dictionary/rec/Fourn.h"
#include "dictionary/rec/Piece.h"
#include "dictionary/rec/Raccourcis.h"
#include "lists/browse/TableMethods.h"
#include "lists/browse/methods/MethodAdresses.h"
#include "lists/browse/methods/MethodContacts.h"
#include "lists/program/ListDoc.h"
#include "lists/program/ListLinks.h"
#include "lists/program/ListTables.h"
#include "platform/dictionary/DRubricTable.h"
#include "platform/engine/EDataTable.h"
#include "platform/os/ShellOpen.h"
#include "platform/ui/TaskDialog.h"
#include "resources/StringIds.h"
#include "tables/company/CLockRecord.h"
#include "tables/parties/CContacts.h"
#include "tables/parties/PartyKeys.h"

#include <cstring>
#include <string>

// The list template creates this view from its runtime class, which requires the default
// constructor below. A view made that way has no table until UseDocumentTable gives it one.
IMPLEMENT_DYNCREATE(CBrowseViewTarlen, CBrowseView)

BEGIN_MESSAGE_MAP(CBrowseViewTarlen, CBrowseView)
ON_UPDATE_COMMAND_UI(ID_GRID_NEW, OnUpdateNew)
ON_UPDATE_COMMAND_UI(ID_GRID_OPEN, OnUpdateModify)
ON_UPDATE_COMMAND_UI(ID_GRID_DELETE, OnUpdateDelete)
ON_UPDATE_COMMAND_UI(ID_LIST_DUPLICATE, OnUpdateDuplicate)
ON_COMMAND(ID_LIST_MAIL, OnMail)
ON_COMMAND(ID_LIST_WEBSITE, OnWebSite)
ON_UPDATE_COMMAND_UI(ID_LIST_MAIL, OnUpdateContactLink)
ON_UPDATE_COMMAND_UI(ID_LIST_WEBSITE, OnUpdateContactLink)
ON_COMMAND_RANGE(1025, 1077, OnCustomerStatus)
ON_COMMAND_RANGE(20595, 20596, OnActivity)
ON_COMMAND(20779, OnMajTvaAchat)
ON_UPDATE_COMMAND_UI(20779, OnUpdateMajTvaAchat)
ON_COMMAND_RANGE(20727, 20728, OnActivity)
ON_COMMAND_RANGE(20488, 20488, OnTableCommand)
ON_COMMAND_RANGE(20592, 20592, OnTableCommand)
ON_COMMAND_RANGE(20729, 20729, OnTableCommand)
ON_UPDATE_COMMAND_UI(20488, OnUpdateTableCommand)
ON_UPDATE_COMMAND_UI(20592, OnUpdateTableCommand)
ON_UPDATE_COMMAND_UI(20729, OnUpdateTableCommand)
ON_COMMAND_RANGE(20128, 20128, OnSelectionCommand)
ON_UPDATE_COMMAND_UI(20128, OnUpdateSelectionCommand)
ON_COMMAND_RANGE(20040, 20040, OnSelectionCommand)
ON_UPDATE_COMMAND_UI(20040, OnUpdateSelectionCommand)
ON_COMMAND_RANGE(20824, 20825, OnSelectionCommand)
ON_UPDATE_COMMAND_UI_RANGE(20824, 20825, OnUpdateSelectionCommand)
ON_COMMAND_RANGE(20765, 20765, OnSelectionCommand)
ON_UPDATE_COMMAND_UI(20765, OnUpdateSelectionCommand)
ON_COMMAND_RANGE(20523, 20523, OnSelectionCommand)
ON_UPDATE_COMMAND_UI(20523, OnUpdateSelectionCommand)
ON_COMMAND_RANGE(6168, 6168, OnSelectionCommand)
ON_UPDATE_COMMAND_UI(6168, OnUpdateSelectionCommand)
ON_UPDATE_COMMAND_UI_RANGE(20595, 20596, OnUpdateActivity)
ON_UPDATE_COMMAND_UI_RANGE(20727, 20728, OnUpdateActivity)
ON_COMMAND_RANGE(5541, 5541, OnNewDocument)
ON_COMMAND_RANGE(6212, 6213, OnNewDocument)
ON_COMMAND_RANGE(6218, 6219, OnNewDocument)
ON_COMMAND_RANGE(6228, 6228, OnNewDocument)
ON_UPDATE_COMMAND_UI(6228, OnUpdateNewPurchaseDocument)
ON_COMMAND(6268, OnPayments)
ON_UPDATE_COMMAND_UI(6268, OnUpdatePayments)
ON_MESSAGE(WM_LIST_OPEN_PAYMENTS, OnOpenPayments)
ON_COMMAND(6246, OnHistory)
ON_COMMAND(20156, OnOrderHistory)
ON_UPDATE_COMMAND_UI(20156, OnUpdateOrderHistory)
ON_COMMAND(6173, OnAccountEntries)
ON_UPDATE_COMMAND_UI(6173, OnUpdateAccountEntries)
ON_COMMAND(5416, OnRelation)
ON_UPDATE_COMMAND_UI(5416, OnUpdateRelation)
ON_COMMAND(20210, OnAppointment)
ON_UPDATE_COMMAND_UI(20210, OnUpdateAppointment)
ON_COMMAND(20259, OnPeriodicInvoices)
ON_COMMAND(20260, OnPeriodicInvoices)
ON_UPDATE_COMMAND_UI(20259, OnUpdatePeriodicInvoices)
ON_UPDATE_COMMAND_UI(20260, OnUpdatePeriodicInvoices)
ON_COMMAND(20600, OnPeriodicPrint)
ON_COMMAND(20601, OnPeriodicPrint)
ON_UPDATE_COMMAND_UI(20600, OnUpdatePeriodicPrint)
ON_UPDATE_COMMAND_UI(20601, OnUpdatePeriodicPrint)
ON_UPDATE_COMMAND_UI(6246, OnUpdateHistory)
ON_COMMAND(6211, OnChart)
ON_UPDATE_COMMAND_UI(6211, OnUpdateChart)
ON_COMMAND(6496, OnHistory)
ON_COMMAND(20165, OnHistory)
ON_UPDATE_COMMAND_UI(6496, OnUpdatePanelLink)
ON_UPDATE_COMMAND_UI(20165, OnUpdatePanelLink)
ON_COMMAND(20167, OnChart)
ON_COMMAND(20229, OnChart)
ON_UPDATE_COMMAND_UI(20167, OnUpdatePanelLink)
ON_UPDATE_COMMAND_UI(20229, OnUpdatePanelLink)
ON_COMMAND(20190, OnContactsList)
ON_UPDATE_COMMAND_UI(20190, OnUpdateContactsList)
ON_COMMAND(20404, OnResetFile)
ON_COMMAND(20151, OnRefreshList)
ON_UPDATE_COMMAND_UI(20717, OnUpdateNever)
ON_UPDATE_COMMAND_UI_RANGE(2303, 2305, OnUpdateContextIndicator)
ON_MESSAGE(WM_TAB_SELECTION_CHANGED, OnModification)
ON_MESSAGE(WM_LIST_REBUILD_TAB, OnRebuildTab)
ON_COMMAND(20279, OnDeleteShortcut)
ON_UPDATE_COMMAND_UI(20279, OnUpdateDeleteShortcut)
ON_COMMAND(20280, OnDeleteAllShortcuts)
ON_UPDATE_COMMAND_UI(20280, OnUpdateShortcutsOrHistory)
ON_COMMAND(20828, OnPurgeTransferHistory)
ON_COMMAND(6310, OnLabels)
ON_COMMAND_RANGE(20249, 20249, OnTaskCommand)
ON_UPDATE_COMMAND_UI(20249, OnUpdateTaskCommand)
ON_COMMAND_RANGE(20248, 20248, OnTaskCommand)
ON_UPDATE_COMMAND_UI(20248, OnUpdateTaskCommand)
ON_COMMAND_RANGE(20159, 20159, OnTaskCommand)
ON_UPDATE_COMMAND_UI(20159, OnUpdateTaskCommand)
ON_COMMAND_RANGE(20160, 20160, OnTaskCommand)
ON_UPDATE_COMMAND_UI(20160, OnUpdateTaskCommand)
ON_COMMAND_RANGE(20169, 20169, OnTaskCommand)
ON_UPDATE_COMMAND_UI(20169, OnUpdateTaskCommand)
ON_COMMAND_RANGE(20162, 20162, OnTaskCommand)
ON_UPDATE_COMMAND_UI(20162, OnUpdateTaskCommand)
ON_COMMAND_RANGE(20161, 20161, OnTaskCommand)
ON_UPDATE_COMMAND_UI(20161, OnUpdateTaskCommand)
ON_COMMAND_RANGE(20163, 20163, OnTaskCommand)
ON_UPDATE_COMMAND_UI(20163, OnUpdateTaskCommand)
ON_COMMAND_RANGE(20164, 20164, OnTaskCommand)
ON_UPDATE_COMMAND_UI(20164, OnUpdateTaskCommand)
ON_COMMAND_RANGE(20170, 20170, OnTaskCommand)
ON_UPDATE_COMMAND_UI(20170, OnUpdateTaskCommand)
ON_COMMAND_RANGE(20166, 20166, OnTaskCommand)
ON_UPDATE_COMMAND_UI(20166, OnUpdateTaskCommand)
ON_COMMAND_RANGE(20830, 20830, OnTaskCommand)
ON_UPDATE_COMMAND_UI(20830, OnUpdateTaskCommand)
ON_UPDATE_COMMAND_UI(5579, OnUpdateListLink)
ON_UPDATE_COMMAND_UI_RANGE(5595, 5596, OnUpdateListLink)
ON_UPDATE_COMMAND_UI(6310, OnUpdateLabels)
ON_COMMAND_RANGE(20089, 20090, OnSelectionCommand)
ON_UPDATE_COMMAND_UI_RANGE(20089, 20090, OnUpdateSelectionCommand)
ON_COMMAND_RANGE(6177, 6177, OnSelectionCommand)
ON_UPDATE_COMMAND_UI(6177, OnUpdateSelectionCommand)
ON_COMMAND(20303, OnGeolocate)
ON_UPDATE_COMMAND_UI(20303, OnUpdateGeolocate)
ON_COMMAND_RANGE(20187, 20189, OnDial)
ON_UPDATE_COMMAND_UI_RANGE(20187, 20189, OnUpdateDial)
ON_COMMAND(20776, OnSms)
ON_UPDATE_COMMAND_UI(20776, OnUpdateSms)
ON_UPDATE_COMMAND_UI(20828, OnUpdateShortcutsOrHistory)
ON_COMMAND(20274, OnAssignItemShortcut)
ON_UPDATE_COMMAND_UI(20274, OnUpdateAssignItemShortcut)
ON_COMMAND(20276, OnAssignShortcut)
ON_UPDATE_COMMAND_UI(20276, OnUpdateShortcutsOrHistory)
END_MESSAGE_MAP()

namespace ids = tx::res::ids;

CBrowseViewTarlen::CBrowseViewTarlen() = default;

// The view owns the table it opens here, until UseDocumentTable hands it to the document or drops
// it for the document's own. When the table cannot be opened, Bind receives null and sets no
// layout and no card.
CBrowseViewTarlen::CBrowseViewTarlen(uint32_t table)
    : m_tableId(table), m_info(FindListTable(table)), m_ownTable(OpenListTable(table)) {
    Bind(m_ownTable.get());
}

// Points the view at a table without taking ownership, so the caller keeps the object alive.
// m_tableId and m_info must already describe `table`, because the layout and the card opener are
// looked up from them. Tab switches come through here too.
void CBrowseViewTarlen::Bind(EDataTable* table) {
    m_table = table;
    if (m_table == nullptr)
        return;
    // m_info may be null here: the layout is then the one of a table listed through its
    // dictionary.
    ListLayout layout = DefaultListLayout(m_info, *m_table->GetRubric());
    SetList(m_table, layout.name, std::move(layout.columns), std::move(layout.widths));
    SetCardOpener(FindListCard(m_tableId));
    // A shortcut has no card: opening one chooses its key.
    if (m_tableId == tx::rec::Raccourcis::kTable)
        SetCardOpener([this](EDataTable&, int32_t) { OnAssignShortcut(); });
}

// Makes the view and its document work on one table object. If the document has none, it takes the
// view's; if it has one, a view with no table, or with its own object of the same table, moves
// over to it. A view whose document is not a CListDoc keeps what it has.
void CBrowseViewTarlen::UseDocumentTable() {
    auto* doc = dynamic_cast<CListDoc*>(GetDocument());
    if (doc == nullptr)
        return;
    EDataTable* shared = doc->GetTable();
    if (shared == nullptr) {
        // Only the ownership moves: m_table still points at the same object, now kept by the
        // document, so no new Bind is needed.
        if (m_ownTable != nullptr)
            doc->AdoptTable(std::move(m_ownTable));
        return;
    }
    // Nothing changes when the table is already shared, or when the document's is another table.
    // For example, a contacts list whose document holds the customers table stays on contacts.
    if (shared == m_table || (m_table != nullptr && shared->GetTableNumber() != m_tableId))
        return;
    m_tableId = shared->GetTableNumber();
    m_info = FindListTable(m_tableId);
    // The view is bound to the shared table before its own is released, so m_table does not point
    // at a destroyed object in between.
    Bind(shared);
    m_ownTable.reset();
}

// The restriction is only recorded here and takes effect in CreateMethod. The caller receives a
// bare pointer to a view without a window; OpenListWindow takes such a view over, including when
// it fails.
CBrowseViewTarlen* CBrowseViewTarlen::KindList(uint32_t table, const char* kindField,
                                               uint8_t kind) {
    auto* view = new CBrowseViewTarlen(table);
    view->m_kind = kind;
    view->m_kindField = kindField;
    return view;
}

CBrowseViewTarlen* CBrowseViewTarlen::DocumentList(uint8_t kind) {
    return KindList(tx::rec::Piece::kTable, "TypePiece", kind);
}

CBrowseViewTarlen* CBrowseViewTarlen::PartyList(uint32_t table, uint8_t parties) {
    return KindList(table, "TypeTiers", parties);
}

// The callback runs when the view goes, whether or not a party was chosen, and while the view's
// members still exist.
CBrowseViewTarlen::~CBrowseViewTarlen() {
    if (m_choiceEnded)
        m_choiceEnded();
}

// The title carries the choice, so it is written again when a document is already attached. Before
// that there is nothing to update, and OpenListWindow sets the title from GetListTitle. A second
// call replaces the earlier callback without running it.
void CBrowseViewTarlen::SetPartyChoice(PartyChoice choice, std::function<void()> ended) {
    m_choice = choice;
    m_choiceEnded = std::move(ended);
    if (CDocument* doc = GetDocument())
        doc->SetTitle(GetListTitle().c_str());
}

// The table comes first because a view created by the template has none yet, and IsReady would
// stop it. A view that is still not ready skips the base class's setup as well.
void CBrowseViewTarlen::OnInitialUpdate() {
    UseDocumentTable();
    if (!IsReady())
        return;
    // The tabs are known before the controls are laid out.
    InitTabs();
    CBrowseView::OnInitialUpdate();
}

std::unique_ptr<CBrowseGridMethod> CBrowseViewTarlen::CreateMethod() {
    auto method = MakeBrowseGridMethod(m_tableId, this);
    // The party kind of a contacts or addresses list is the controller's restriction.
    if (m_kind >= 0) {
        // Contacts and addresses have a method of their own that takes the kind directly. For
        // other tables the kind becomes a one-byte key prefix holding the number itself: kind 2
        // gives the byte 0x02, not the character '2'. A table without the field named by
        // m_kindField gets no restriction.
        if (auto* contacts = dynamic_cast<CBrowseGridMethodContacts*>(method.get()))
            contacts->m_partyKind = uint8_t(m_kind);
        else if (auto* addresses = dynamic_cast<CBrowseGridMethodAdresses*>(method.get()))
            addresses->m_partyKind = uint8_t(m_kind);
        else if (const DVariable* kind = m_table->GetRubric()->FindVariable(m_kindField))
            // Every key offered begins with the kind; the searched segment follows it.
            method->SetPrefix(std::string(1, char(m_kind)), {kind->GetAccelerator()});
    }
    // A list opened for a lookup field is also limited by that field's own restriction, in
    // addition to the kind.
    if (GEditCombo* field = GetRequester())
        method->SetRestriction(field);
    // The menu depends on the table, so a method made after a tab switch gets the menu of the new
    // one.
    method->SetExtraMenu(ListExtraMenu(m_tableId));
    return method;
}

bool CBrowseViewTarlen::CanDeleteRecords() const {
    return DeleteCheckOf(m_tableId) != nullptr;
}

// The check examines the table's current record, so the table is moved to `pos` first. A position
// that can no longer be reached is refused with `reason` left untouched.
bool CBrowseViewTarlen::CanDelete(int32_t pos, Chaine& reason) {
    if (!CanDeleteRecords() || m_table->RePos(pos) < 0)
        return false;
    return DeleteCheckOf(m_tableId)(*m_table, this, reason);
}

// Repeats the test for a deletion check, so that a table whose records are not deleted from lists
// is refused on this path too.
bool CBrowseViewTarlen::DeleteRecord(int32_t pos) {
    return CanDeleteRecords() && CBrowseView::DeleteRecord(pos);
}

// RePos makes the record current, so the table stays on `pos` afterwards. An empty text means
// either that the record could not be reached or that its table has no such text.
Chaine CBrowseViewTarlen::GetRecordCode(int32_t pos) {
    if (!IsReady() || m_table->RePos(pos) < 0)
        return Chaine();
    return ListRecordCode(m_tableId, m_table->GetBuffer(), m_table->GetRubric()->GetRecordLength());
}

// One record in use refuses the whole selection: with five selected and the third open on a card,
// the user sees one message and none of the five is deleted. The usual confirmation is asked only
// once every position has passed.
bool CBrowseViewTarlen::ConfirmDeleteSelection(const std::vector<Chaine>& codes,
                                               const std::vector<int32_t>& positions) {
    for (const int32_t pos : positions) {
        // A card of this station is not another station's: it is named as such.
        const CLockRecord::Uses uses = CLockRecord::RecordUses(int32_t(m_tableId), pos);
        // When a record is in use both here and on another station, the message about the other
        // station wins.
        if (uses.here || uses.elsewhere) {
            AfxMessageBox(tx::core::ResourceText(uses.elsewhere ? ids::kEnregistrementConsulte
                                                                : ids::kEnregistrementAfficheIci)
                              .c_str(),
                          MB_OK | MB_ICONERROR);
            return false;
        }
    }
    return CBrowseView::ConfirmDeleteSelection(codes, positions);
}

// Returns true when the card is to open, false to stop there. With a registered duplicator the
// copy is written first, then the list is sorted and searched so that the copy becomes the record
// found. Without one, the list is left as it is and the card does the copying.
bool CBrowseViewTarlen::DuplicateRecord() {
    const ListDuplicator duplicator = FindListDuplicator(m_tableId);
    // Without a code entry, the card opens on an unsaved copy of the record.
    if (!duplicator)
        return true;
    // The card opens on the copy written here as on any record, unless it finishes the copy.
    if (auto* doc = dynamic_cast<CFichiersDoc*>(GetDocument());
        doc && !IsCopyFinishedByCard(m_tableId))
        doc->duplicateRequested = FALSE;
    // This and the count are both tested because front() on an empty vector is undefined.
    if (SelectionCount() != 1 || Grid().GetSelectedPositions().empty())
        return false;
    // A negative position means the user cancelled. Otherwise RePos makes the copy the current
    // record, which the buffer read further down relies on.
    const int32_t copy = duplicator(*m_table, Grid().GetSelectedPositions().front());
    if (copy < 0 || m_table->RePos(copy) < 0)
        return false;
    // The copy is found by its code, in the code's order.
    const DVariable* code = ListCodeVariable(*m_table->GetRubric());
    // With no code field to sort by, the order is kept and the text that names the record is
    // searched instead.
    if (code == nullptr) {
        SearchBox().SetWindowText(GetRecordCode(copy).c_str());
        return true;
    }
    const char* text = reinterpret_cast<const char*>(m_table->GetBuffer()) + code->GetOffset();
    // The field may fill its whole width without a terminating zero, so the length is bounded: in
    // a field 8 wide, "ABC" gives 3 characters and "ABCDEFGH" gives 8. The code is copied out
    // before sorting, so it no longer depends on the record buffer.
    const std::string copyCode(text, strnlen(text, code->GetWidth()));
    // The sort comes before the search text, so that the text is looked up in the code's order and
    // not in the previous one.
    SortByVariable(code->GetAccelerator());
    SearchBox().SetWindowText(copyCode.c_str());
    return true;
}

void CBrowseViewTarlen::OnUpdateNew(CCmdUI* pCmdUI) {
    pCmdUI->Enable(HasCard());
}

// Some tables register a selection command under the open command's own id, and opening a record
// then runs it. While the list serves to pick a record this does not apply, since opening means
// choosing there.
bool CBrowseViewTarlen::OpensWithoutCard() const {
    return !IsPicking() && FindListSelectionCommand(m_tableId, ID_GRID_OPEN);
}

// A party choice goes first, then an opening without a card, then the base class's handling.
// OnUpdateModify tests the cases in a matching order, so a change to one needs the same change in
// the other.
void CBrowseViewTarlen::OnModify() {
    if (m_choice == PartyChoice::Payments) {
        OnPayments();
        return;
    }
    if (m_choice == PartyChoice::Relation) {
        OnRelation();
        return;
    }
    if (!OpensWithoutCard()) {
        CBrowseView::OnModify();
        return;
    }
    // The command registered for opening works on one record; with none or several selected,
    // nothing happens.
    if (SelectionCount() == 1)
        OnSelectionCommand(ID_GRID_OPEN);
}

// While picking, a list with rows is enough and no selection is required. Otherwise exactly one
// record must be selected, and the table needs a card or a registered open command.
void CBrowseViewTarlen::OnUpdateModify(CCmdUI* pCmdUI) {
    if (m_choice == PartyChoice::Payments)
        OnUpdatePayments(pCmdUI);
    else if (m_choice == PartyChoice::Relation)
        OnUpdateRelation(pCmdUI);
    else if (IsPicking())
        pCmdUI->Enable(Grid().GetNumberRows() > 0);
    else
        pCmdUI->Enable((HasCard() || OpensWithoutCard()) && SelectionCount() == 1);
}

// Three conditions must hold: a deletion check, a card or a table deleted without one, and a
// fitting selection. With three records selected, a table deleted one at a time is greyed while
// another stays enabled; with nothing selected both are greyed.
void CBrowseViewTarlen::OnUpdateDelete(CCmdUI* pCmdUI) {
    const long selected = SelectionCount();
    pCmdUI->Enable(CanDeleteRecords() && (HasCard() || IsDeletedWithoutCard(m_tableId)) &&
                   (IsDeletedOneAtATime(m_tableId) ? selected == 1 : selected > 0));
}

void CBrowseViewTarlen::OnUpdateDuplicate(CCmdUI* pCmdUI) {
    pCmdUI->Enable(HasCard() && SelectionCount() == 1);
}

// A list opened for a party choice adds its purpose after " - "; any choice other than None and
// Payments takes the customer relation text.
Chaine CBrowseViewTarlen::GetListTitle() const {
    if (!IsReady())
        return Chaine();
    const Chaine title = ListTitle(*m_table->GetRubric());
    if (m_choice == PartyChoice::None)
        return title;
    return title + " - " +
           tx::core::ResourceText(m_choice == PartyChoice::Payments ? ids::kChoixTiersReglements
                                                                    : ids::kRelationClient);
}

// m_info is null for tables listed through their dictionary, so it is tested before its table is
// read.
bool CBrowseViewTarlen::IsPartyList() const {
    return IsReady() && m_info != nullptr &&
           (m_info->table == tx::rec::Client::kTable || m_info->table == tx::rec::Fourn::kTable);
}

// Connections have an e-mail address but no web site, so they count only when `mail` is true.
bool CBrowseViewTarlen::HasContactLink(bool mail) const {
    return IsPartyList() || (IsReady() && (m_tableId == tx::rec::Contacts::kTable ||
                                           (mail && m_tableId == tx::rec::Connexions::kTable)));
}

// Several selected records leave the command enabled, although OpenContactLink uses only the first
// of them.
void CBrowseViewTarlen::OnUpdateContactLink(CCmdUI* pCmdUI) {
    pCmdUI->Enable(HasContactLink(pCmdUI->m_nID == ID_LIST_MAIL) && SelectionCount() > 0);
}

void CBrowseViewTarlen::OnMail() {
    OpenContactLink(true);
}

void CBrowseViewTarlen::OnWebSite() {
    OpenContactLink(false);
}

// The selection is refreshed before its positions are read, so that they match what the grid
// shows. Customers and suppliers take the address from their main contact; contacts and
// connections take it from their own record.
void CBrowseViewTarlen::OpenContactLink(bool mail) {
    if (!HasContactLink(mail) || Grid().RefreshSelection() == 0 ||
        Grid().GetSelectedPositions().empty() ||
        m_table->RePos(Grid().GetSelectedPositions().front()) < 0)
        return;
    std::string address;
    if (IsPartyList()) {
        const bool customers = m_info->table == tx::rec::Client::kTable;
        // The party's code has a different field name in each of the two tables. It is read from
        // the buffer of the record RePos just made current.
        const DVariable* codeField =
            m_table->GetRubric()->FindVariable(customers ? "sCliCode" : "sFrnCode");
        const char* code =
            reinterpret_cast<const char*>(m_table->GetBuffer() + codeField->GetOffset());
        // A party without a contact opens the bare scheme, as one whose contact has no address.
        CContacts contacts;
        if (ReadMainContact(contacts, customers ? tx::parties::kClient : tx::parties::kFourn,
                            code)) {
            const auto contact = contacts.Rec();
            address = mail ? contact.Email() : contact.SiteWeb();
        }
    } else {
        // A contact's own addresses; a connection's e-mail.
        const char* name = !mail                                    ? "SiteWeb"
                           : m_tableId == tx::rec::Contacts::kTable ? "Email"
                                                                    : "EMail";
        // A table without this field leaves the address empty, and the command then goes on to the
        // bare link.
        if (const DVariable* field = m_table->GetRubric()->FindVariable(name))
            address =
                Chaine(reinterpret_cast<const char*>(m_table->GetBuffer() + field->GetOffset()),
                       int(field->GetElementWidth()), true)
                    .c_str();
    }
    std::string link = mail ? MailToLink(address) : WebSiteLink(address);
    if (link.empty())
        link = mail ? "mailto:" : "http://";
    ShellOpenFile(link.c_str(), this);
}
