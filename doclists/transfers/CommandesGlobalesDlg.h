// The global delivery of customer orders and the global reception of supplier orders: the open
// orders of a period (or those a caller gives), each checked whole ("pointer") or given
// quantities line by line (partial), then handed to the transfer of the selected orders. The
// delivery window shows whether the stock covers each order and filters on the customer's code
// or name. Closing the window clears what it left on the orders.
#pragma once

#include "doclists/transfers/CommandesGlobales.h"
#include "lists/grid/EGridLayout.h"
#include "windows/controls/DateEdits.h"
#include "windows/controls/EGrid.h"
#include "windows/frames/GDialog.h"

#include <map>
#include <string>
#include <vector>

class CCommandesGlobalesDlg : public GDialog, private EGridMsg {
    DECLARE_DYNAMIC(CCommandesGlobalesDlg)
public:
    enum : UINT { kDebut = 25265, kFin = 25267 };
    // The grid's display properties.
    static constexpr UINT kCmdProprietes = 5584;
    // The grid's columns: checked, partial, stock sufficient (deliveries), then the order.
    enum : uint32_t {
        kColPointee = 17470,
        kColPartielle = 17475,
        kColStock = 17469,
    };
    // The controls that differ between the two windows.
    struct Controls {
        UINT templateId, grid, partial, checkAll, uncheckAll, transferNote, transferInvoice;
    };

    // Runs on the given orders only; with `checkAll` they are all checked at once, else one
    // order opens its partial dialog at once. `allocation` (item code to quantity, the
    // caller's, may be null) gives the partial dialog its quantities.
    int DoModalCommandes(const std::vector<sPieceKey>& keys, bool checkAll,
                         std::map<std::string, double>* allocation = nullptr);

    CPieceCommandesGlobales& Orders() { return m_orders; }
    EGrid& Grid() { return m_grid; }
    int SelectedCount() const;

    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    // The commands.
    void OnPartielle();
    void OnPointeTout() { PointeTout(true); }
    void OnDepointeTout() { PointeTout(false); }
    void OnTransfertLivraison() { Transfere(true); }
    void OnTransfertFacture() { Transfere(false); }
    // The grid's display properties: its columns, among the fields of the orders.
    void OnProprietes();

protected:
    CCommandesGlobalesDlg(uint8_t kind, Controls controls, CWnd* parent);

    LRESULT OnFieldModified(WPARAM wParam, LPARAM lParam);
    void OnDestroy();
    DECLARE_MESSAGE_MAP()

    // Reads the list again and enables the buttons.
    void Refresh();
    // After the documents at `generated` were made from the checked orders.
    virtual void AfterTransfer(const std::vector<int32_t>& /*generated*/) {}

    CPieceCommandesGlobales m_orders;
    Controls m_controls;
    bool m_initialised = false;

private:
    void OnClick(int row, uint32_t column) override;
    void OnDblClick(int row) override;
    bool IsEditCol(uint32_t) override { return false; }
    // The grid's heading offers its display properties.
    void OnMenu(int zone, CPoint point) override;

    void AddColumns();
    void EnableButtons();
    void Enable(UINT id, bool on);
    void PointeTout(bool check);
    void Transfere(bool livraison);
    // The period of the given orders, the edits then disabled.
    void PeriodeDesCommandes();
    Chaine PlacementName() const;

    // The grid's columns, kept under the dialog's caption.
    EGridLayout m_layout;

    CDateEdit m_debutEdit, m_finEdit;
    EDate m_debut, m_fin;
    EGrid m_grid;
    std::vector<sPieceKey> m_keys;
    bool m_checkAll = false;
    std::map<std::string, double>* m_allocation = nullptr;
};

class CLivraisonGlobaleDlg : public CCommandesGlobalesDlg {
    DECLARE_DYNAMIC(CLivraisonGlobaleDlg)
public:
    static constexpr UINT kTemplate = 4017;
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
    explicit CLivraisonGlobaleDlg(CWnd* parent = nullptr);
    BOOL OnInitDialog() override;

protected:
    void OnFilterMode(UINT id);
    void OnFilterText();
    DECLARE_MESSAGE_MAP()

private:
    bool m_byName = false;
};

class CReceptionGlobaleDlg : public CCommandesGlobalesDlg {
    DECLARE_DYNAMIC(CReceptionGlobaleDlg)
public:
    static constexpr UINT kTemplate = 4271;
    enum : UINT {
        kPartielle = 4591,
        kPointeTout = 4592,
        kDepointeTout = 4593,
        kTransfertReception = 6188,
        kTransfertFacture = 6187,
    };
    explicit CReceptionGlobaleDlg(CWnd* parent = nullptr);

protected:
    // Goods received may now serve customer orders.
    void AfterTransfer(const std::vector<int32_t>& generated) override;
    DECLARE_MESSAGE_MAP()
};
