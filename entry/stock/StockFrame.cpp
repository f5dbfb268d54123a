// The stock document window's frame and its tabbed view.
#include "entry/stock/StockFrame.h"

#include "entry/EntryHost.h"
#include "entry/stock/StockDoc.h"
#include "entry/stock/StockInfosView.h"
#include "entry/stock/StockView.h"
#include "resources/StringIds.h"

// Builds the stock window: the view takes its kind from the host and places the lines tab before
// the information tab, while the frame starts on tab 0 and makes the save key save and close.
IMPLEMENT_DYNCREATE(CStockTabbedView, CTabbedPieceView)
IMPLEMENT_DYNCREATE(CStockMDIChildWnd, CTabbedPieceFrame)

CStockTabbedView::CStockTabbedView() : CTabbedPieceView(tx::entry::Host().GetStockKind()) {}

void CStockTabbedView::AddTabs() {
    AddTab(RUNTIME_CLASS(CStockView), tx::res::ids::kOngletCorps);
    AddTab(RUNTIME_CLASS(CStockInfosView), tx::res::ids::kOngletInfos);
}

CStockMDIChildWnd::CStockMDIChildWnd() : CTabbedPieceFrame("Mouvements de Stock") {
    tx::entry::Host().CurrentStockTab() = 0;
}

void CStockMDIChildWnd::OnSaveKey() {
    if (auto* doc = dynamic_cast<CStockDoc*>(GetActiveDocument())) {
        doc->OnEnregistrer();
        // Still modified, the document was not saved, so its window stays open.
        if (!doc->IsModified())
            PostMessage(WM_CLOSE);
    }
}
