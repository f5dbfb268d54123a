// The frame of a stock document window and its one view, a tab control whose page "Corps"
// holds the lines. The frame keeps its placement under "Mouvements de Stock"; F2 saves (and
// closes when nothing is left to save). The tabbed view keeps the side of its tabs per kind.
#pragma once

#include "entry/TabbedPieceFrame.h"
#include "entry/TabbedPieceView.h"

class CStockTabbedView : public CTabbedPieceView {
    DECLARE_DYNCREATE(CStockTabbedView)
public:
    // Built for the application's current stock document kind.
    CStockTabbedView();

protected:
    void AddTabs() override;
};

class CStockMDIChildWnd : public CTabbedPieceFrame {
    DECLARE_DYNCREATE(CStockMDIChildWnd)
public:
    CStockMDIChildWnd();

protected:
    void OnSaveKey() override;
};
