// The global delivery of customer orders and the global reception of supplier orders: the open
// orders of a period (or those a caller gives), each checked whole ("pointer") or given
// quantities line by line (partial), then handed to the transfer of the selected orders. The
// delivery window shows whether the stock covers each order and filters on the customer's code
// or name. Closing the window clears what it left on the orders.
#pragma once

#include "doclists/transfers/CommandesGlobales.h"
#include "doclists/transfers/CommandesGridMsg.h"
#include "lists/grid/EGridLayout.h"
#include "windows/controls/DateEdits.h"
#include "windows/controls/EGrid.h"
#include "windows/controls/LookupEdits.h"
#include "windows/controls/PeriodCombo.h"
#include "windows/frames/GDialog.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class CCommandePartielleDlg;
class CTransfertCommandeDlg;

class CCommandesGlobalesDlg : public GDialog {
    DECLARE_DYNAMIC(CCommandesGlobalesDlg)
public:
    enum : UINT { kPeriode = 25379, kDebut = 25265, kFin = 25267 };
    // The grid's display properties.
    static constexpr UINT kCmdProprietes = 5584;
    // The grid's columns: checked, partial, stock sufficient (deliveries), then the order.
    enum : uint32_t {
        kColPointee = 17470,
        kColPartielle = 17475,
        kColStock = 17469,
    };
    // What differs between the two windows: the template, its grid, the buttons (and the items
    // of the context menu that repeat them, in the same order), the kinds generated.
    struct Side {
        UINT templateId, grid, menu;
        UINT partial, checkAll, uncheckAll, transferNote, transferInvoice;
        UINT menuItems[5];
        uint8_t noteKind, invoiceKind;
        // Deliveries show whether the stock covers each order.
        bool stockColumn;
        // After checking or unchecking all, the partial button is offered when some order is
        // selected (receptions) or when none is (deliveries).
        bool partialWhenSelected;
    };

    // Runs on the given orders only; with `checkAll` they are all checked at once, else one
    // order opens its partial dialog at once.
    int DoModalCommandes(const std::vector<sPieceKey>& keys, bool checkAll);

    virtual CPieceCommandesGlobales& Orders() = 0;
    EGrid& Grid() { return m_grid; }
    EComboDefaultDate& Periode() { return m_periode; }
    int SelectedCount() const;

    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    using GDialog::OnCancel;

    // The commands.
    void OnPartielle();
    void OnPointeTout() { PointeTout(true); }
    void OnDepointeTout() { PointeTout(false); }
    void OnTransfertLivraison() { Transfere(true); }
    void OnTransfertFacture() { Transfere(false); }
    // The grid's display properties: its columns, among the fields of the orders.
    void OnProprietes();
    // The window's menu of these commands at `point` (screen coordinates).
    void ShowMenuCommandes(CPoint point);

    // What the grid's handler passes on: a click in the cell of `column` on an order's row
    // checks or unchecks it (checked column) or opens its partial dialog (partial column); a
    // double click on an unchecked order opens its partial dialog.
    void OnClicCommande(int row, uint32_t column);
    void OnDoubleClicCommande(int row);
    // The buttons that act on the selected orders, as the selection stands.
    void EnableSelection();

protected:
    CCommandesGlobalesDlg(const Side& side, CWnd* parent);

    LRESULT OnFieldModified(WPARAM wParam, LPARAM lParam);
    // A value of one of the side's own controls changed (a control other than the dates).
    virtual void OnControleModifie(UINT /*id*/) {}
    void OnContextMenu(CWnd* pWnd, CPoint point);
    void OnRButtonDown(UINT flags, CPoint point);
    void OnDestroy();
    DECLARE_MESSAGE_MAP()

    // Reads the list again and enables the buttons.
    void Refresh();
    // The partial dialog of the order in the table's buffer.
    virtual std::unique_ptr<CCommandePartielleDlg> NewPartielle() = 0;
    // The transfer of the selected orders into notes (`note`) or invoices.
    virtual std::unique_ptr<CTransfertCommandeDlg> NewTransfert(bool note) = 0;
    // After the documents at `generated` were made from the checked orders.
    virtual void AfterTransfer(const std::vector<int32_t>& /*generated*/) {}

    Side m_side;
    bool m_initialised = false;

private:
    void AddColumns();
    // The order's work flags shown as check boxes.
    void ShowFlagsAsChecks();
    // All the buttons, after the list was read.
    void EnableButtons();
    void Enable(UINT id, bool on);
    bool IsEnabled(UINT id);
    void PointeTout(bool check);
    void Transfere(bool livraison);
    // The period of the given orders, the period controls then disabled.
    void PeriodeDesCommandes();
    Chaine PlacementName() const;

    // The grid's columns, kept under the dialog's caption.
    EGridLayout m_layout;

    EComboDefaultDate m_periode;
    CDateEdit m_debutEdit, m_finEdit;
    EDate m_debut, m_fin;
    ECommandesGlobalesGridMsg m_msg{*this};
    EGrid m_grid;
    std::vector<sPieceKey> m_keys;
    bool m_checkAll = false;
};

class CLivraisonGlobaleDlg : public CCommandesGlobalesDlg {
    DECLARE_DYNAMIC(CLivraisonGlobaleDlg)
public:
    static constexpr UINT kTemplate = 4017, kMenu = 4088;
    enum : UINT {
        kParCode = 28126,
        kParNom = 26554,
        kCode = 26685,
        kNom = 26686,
        kPartielle = 6223,
        kPointeTout = 6182,
        kDepointeTout = 6183,
        kTransfertBL = 6186,
        kTransfertFacture = 6187,
    };
    // The items of the window's menu.
    enum : UINT {
        kMenuPartielle = 6515,
        kMenuPointeTout = 6516,
        kMenuDepointeTout = 6517,
        kMenuTransfertBL = 6518,
        kMenuTransfertFacture = 6519,
    };
    explicit CLivraisonGlobaleDlg(CWnd* parent = nullptr);

    // As the base; `allocation` (item code to quantity, the caller's, may be null) gives the
    // partial dialog its quantities.
    int DoModalCommandes(const std::vector<sPieceKey>& keys, bool checkAll,
                         std::map<std::string, double>* allocation = nullptr);
    CPieceCommandesGlobales& Orders() override { return m_orders; }
    BOOL OnInitDialog() override;

protected:
    std::unique_ptr<CCommandePartielleDlg> NewPartielle() override;
    std::unique_ptr<CTransfertCommandeDlg> NewTransfert(bool note) override;
    void OnControleModifie(UINT id) override;
    void OnFilterMode(UINT id);
    void OnFilterText();
    // A customer lookup asks for its list (2128).
    LRESULT OnOpenList(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    // The customer edits: prefixes typed, or a customer's code or name picked in their lists.
    void LieFiltre(GEditCombo& edit, UINT id, LookupRef table, char* prefixe, int longueur);

    CPieceLivraisonGlobale m_orders;
    std::map<std::string, double>* m_allocation = nullptr;
    bool m_byName = false;
    GEditCombo m_codeClient, m_nomClient;
    char m_prefixeCode[11] = {};
    char m_prefixeNom[52] = {};
};

class CReceptionGlobaleDlg : public CCommandesGlobalesDlg {
    DECLARE_DYNAMIC(CReceptionGlobaleDlg)
public:
    static constexpr UINT kTemplate = 4271, kMenu = 4612;
    enum : UINT {
        kPartielle = 4591,
        kPointeTout = 4592,
        kDepointeTout = 4593,
        kTransfertReception = 6188,
        kTransfertFacture = 6187,
    };
    // The items of the window's menu.
    enum : UINT {
        kMenuPartielle = 6524,
        kMenuPointeTout = 6521,
        kMenuDepointeTout = 6522,
        kMenuTransfertReception = 6523,
        kMenuTransfertFacture = 6519,
    };
    explicit CReceptionGlobaleDlg(CWnd* parent = nullptr);

    CPieceCommandesGlobales& Orders() override { return m_orders; }

protected:
    std::unique_ptr<CCommandePartielleDlg> NewPartielle() override;
    std::unique_ptr<CTransfertCommandeDlg> NewTransfert(bool note) override;
    // Goods received may now serve customer orders.
    void AfterTransfer(const std::vector<int32_t>& generated) override;
    DECLARE_MESSAGE_MAP()

private:
    CPieceReceptionGlobale m_orders;
};
