// The only view of a sales or purchase document window: its tabs each hold one entry view of
// the document (header, lines, footer, information, payments, due dates, custom fields), the
// set decided by the kind current when the window is built.
#pragma once

#include "entry/PieceTab.h"
#include "entry/TabbedPieceView.h"

class CFactureTabbedView : public CTabbedPieceView {
    DECLARE_DYNCREATE(CFactureTabbedView)
public:
    // Built for the application's current document kind.
    CFactureTabbedView();

    // The index of the tab whose view has that position number, or -1.
    int FindTab(tx::entry::TabPosition position) const;

protected:
    void AddTabs() override;
    // The grids commit their row before another tab shows.
    void BeforeTabChange() override;
    void OnDestroy();
    DECLARE_MESSAGE_MAP()
};

namespace tx::entry {

// The tabs a kind's window has: the position number of its last standard tab and whether the
// custom-fields tab follows.
struct OngletsPiece {
    int dernier;
    bool champsPerso;
};
OngletsPiece OngletsDuType(int kind);

} // namespace tx::entry
