// The lines page ("Corps") of a stock document window: the document's date, number and
// warehouses (a transfer's destination too), the figures of the current line's item, and the
// editable grid of the document's lines with its handler. Its controls accept input only while
// the document is open for entry.
#pragma once

#include "entry/stock/StockGridMsg.h"
#include "lists/grid/EGridLayout.h"
#include "windows/controls/EGrid.h"
#include "windows/frames/EFormView.h"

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
        kStockActuel = 25172,
    };
    // Commands of the lines menu.
    enum : UINT {
        kCmdInserer = 5743,
        kCmdSupprimer = 5745,
        kCmdFicheArticle = 5619,
        kCmdProprietes = 5584,
    };
    static constexpr UINT kMenuLignes = 4478, kMenuEntete = 4466;
    // Proposes the variants of a master item whose code was typed on a line; lParam a copy of
    // the master's code, which the view frees.
    static constexpr UINT kMsgVariantes = 1124;

    CStockView();

    void OnInitialUpdate() override;
    void OnUpdate(CView* sender, LPARAM hint, CObject* object) override;
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

    CStockDoc* GetStockDoc() const;
    EGrid& GetGrille() { return m_grille; }
    // The current stock of the focused line's item in its warehouse.
    void MajInfosStock();
    void ShowMenuLignes(int zone, CPoint point);

protected:
    void OnInserer();
    void OnSupprimer();
    void OnFicheArticle();
    // The grid's display properties: its columns, among the fields of the lines.
    void OnProprietes();
    void OnDestroy();
    void OnChangeDepot();
    void OnChangeDepotDestination();
    void OnUpdateSaisie(CCmdUI* ui);
    LRESULT OnMsgVariantes(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    void InitColonnes();
    // The grid bound to the document shown, its rows read again, the header fields shown.
    void Recharge();
    void RempliDepots();
    // Every entry control and the grid follow the document's entry-open flag.
    void AppliqueSaisie();
    // The warehouse chosen in `combo`, or the dossier's default one for "Tous les dépôts".
    std::string DepotChoisi(UINT combo);

    // The handler outlives the grid that calls it.
    CStockGridMsg m_msg;
    EGrid m_grille;
    // The saved layout of the grid, under the document's title.
    EGridLayout m_disposition;
};
