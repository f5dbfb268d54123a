// The lines page ("Corps") of a stock document window: the document's date, number and
// warehouses (a transfer's destination too), the figures of the current line's item, and the
// editable grid of the document's lines with its handler. Its controls accept input only while
// the document is open for entry. A new number typed moves the lines to it when no stored
// document holds it, and closes the entry until a free one is typed otherwise; a new date is
// given to every line.
#pragma once

#include "entry/stock/RechercheLigneStock.h"
#include "entry/stock/StockGridMsg.h"
#include "entry/stock/TriLignesStock.h"
#include "lists/grid/EGridLayout.h"
#include "platform/ui/Controls.h"
#include "tables/company/PieceKey.h"
#include "windows/controls/DateEdits.h"
#include "windows/controls/EGrid.h"
#include "windows/controls/MaskEdits.h"
#include "windows/frames/EFormView.h"

#include <string>
#include <vector>

class CStockDoc;

class CStockView : public EFormView {
    DECLARE_DYNCREATE(CStockView)
public:
    enum : UINT {
        kDate = 27073,
        kNumero = 25450,
        kTournant = 28149,
        kDepot = 26241,
        kDepotDestination = 26242,
        kLabelDepot = 28073,
        kLabelDepotDestination = 28074,
        kGrille = 27107,
    };
    // Commands of the lines menu.
    enum : UINT {
        kCmdInserer = 5743,
        kCmdSupprimer = 5745,
        kCmdFicheArticle = 5619,
        kCmdProprietes = 5584,
        // The sorts of the lines, and the grouping by warehouse they may add.
        kCmdTriCode = 20141,
        kCmdTriDesignation = 20142,
        kCmdTriFamille = 20143,
        kCmdTriLocalisation = 20498,
        kCmdTriCodeBarre = 20585,
        kCmdTriDepot = 20524,
        kCmdRechercher = 20144,
    };
    static constexpr UINT kMenuLignes = 4478, kMenuEntete = 4466;
    // Proposes the variants of a master item whose code was typed on a line; lParam a copy of
    // the master's code, which the view frees.
    static constexpr UINT kMsgVariantes = 1124;
    // Asks the quantities of an item chosen under "Tous les dépôts" in every warehouse; lParam
    // a copy of the item's code, which the view frees.
    static constexpr UINT kMsgMultiDepot = 1125;

    CStockView();

    void OnInitialUpdate() override;
    void OnUpdate(CView* sender, LPARAM hint, CObject* object) override;
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    // The lines are the stock windows' current tab while they are shown.
    void OnActivateView(BOOL activate, CView* activated, CView* deactivated) override;

    CStockDoc* GetStockDoc() const;
    EGrid& GetGrille() { return m_grille; }
    // The current stock of the focused line's item in its warehouse.
    void MajInfosStock();
    void ShowMenuLignes(int zone, CPoint point);
    // Whether the warehouse list shows "Tous les dépôts": an item chosen then is asked in
    // every warehouse.
    bool IsTousDepots();

protected:
    void OnInserer();
    void OnSupprimer();
    void OnFicheArticle();
    // The grid's display properties: its columns, among the fields of the lines.
    void OnProprietes();
    void OnDestroy();
    void OnChangeDepot();
    void OnChangeDepotDestination();
    // The document's warehouse (its destination) chosen in its list; the lines already typed
    // follow it when the user says so.
    void ChangeDepot(bool destination);
    void OnUpdateSaisie(CCmdUI* ui);
    void OnTriCode() { Trie(tx::entry::TriLignes::Code); }
    void OnTriDesignation() { Trie(tx::entry::TriLignes::Designation); }
    void OnTriFamille() { Trie(tx::entry::TriLignes::Famille); }
    void OnTriLocalisation() { Trie(tx::entry::TriLignes::Localisation); }
    void OnTriCodeBarre() { Trie(tx::entry::TriLignes::CodeBarre); }
    void OnTriDepot();
    void OnUpdateTriDepot(CCmdUI* ui);
    // The search dialog, then the line found brought into the grid.
    void OnRechercher();
    LRESULT OnMsgVariantes(WPARAM wParam, LPARAM lParam);
    LRESULT OnMsgMultiDepot(WPARAM wParam, LPARAM lParam);
    // The date or number edit took a typed value (message 2125: wParam its id).
    LRESULT OnChampModifie(WPARAM id, LPARAM control);
    DECLARE_MESSAGE_MAP()

private:
    void InitColonnes();
    // The line being typed, which asked for them, gives way to the prepared `lignes`.
    void InsererLignes(const std::vector<std::vector<unsigned char>>& lignes);
    // The grid bound to the document shown, its rows read again, the header fields shown.
    void Recharge();
    void RempliDepots();
    // Every entry control but `garde` and the grid follow the document's entry-open flag; an
    // inventory keeps the date and number it was prepared with.
    void AppliqueSaisie(UINT garde = 0);
    // The date and number edits show the document's.
    void MontreDateNumero();
    void OnNumeroModifie(CStockDoc& doc);
    void OnDateModifiee(CStockDoc& doc);
    // The working lines sorted by `critere` (kept for the grouping's next sort), then shown.
    void Trie(tx::entry::TriLignes critere);
    // The warehouse list `id` (kDepot or kDepotDestination); null before the page is set up.
    CComboBox* Combo(UINT id);
    // The warehouse chosen in `combo`, or the dossier's default one for "Tous les dépôts".
    std::string DepotChoisi(UINT combo);

    // The handler outlives the grid that calls it.
    CStockGridMsg m_msg;
    EGrid m_grille;
    // The saved layout of the grid, under the document's title.
    EGridLayout m_disposition;
    CDateEdit m_date;
    CComboBox m_depot, m_depotDestination;
    EEditNoPiece m_numero;
    // The number as typed, which the document takes when it is free.
    sNumeroPiece m_numeroSaisi;
    tx::entry::TriLignes m_tri = tx::entry::TriLignes::Code;
    bool m_triParDepot = false;
    // The last search, offered again.
    tx::entry::RechercheLignes m_recherche = tx::entry::RechercheLignes::Code;
    std::string m_texteRecherche;
};
