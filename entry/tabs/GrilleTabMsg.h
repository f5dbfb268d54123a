// What the handlers of the grid tabs share: the tab's document, Ctrl+Page Up and Ctrl+Page Down
// to the first and the last line, and the tab's context menu.
#pragma once

#include "windows/controls/EGrid.h"
#include "windows/controls/EGridMsg.h"

class CFactureDoc;

template <class Tab> class GrilleTabMsg : public EGridMsg {
public:
    bool OnKeyDown(UINT key) override {
        EGrid* grille = GetGrid();
        return grille != nullptr && grille->MoveToEndOnCtrlPage(key);
    }
    void OnMenu(int, CPoint point) override { m_vue.ShowMenuGrille(point); }

protected:
    explicit GrilleTabMsg(Tab& vue) : m_vue(vue) {}
    CFactureDoc* Doc() const { return m_vue.GetPieceDoc(); }

    Tab& m_vue;
};
