// The child frame of the lists that search on several criteria: beside the list view, a pane
// "Recherche Multicritères" (6966) docked at the left holds the frame's search panel. The panes'
// arrangement (the search pane closed, moved or resized) is saved when the window goes and
// restored when one opens ("SearchLayout v19"); the panel's open group is saved with it.
// Commands 20385 (toggle), 20397 (show) and 20398 (hide) open and close the pane.
#pragma once

#include "windows/frames/EMDIChildWnd.h"

class CSearchPanel;
class QDockWidget;
class QMainWindow;

class CSearchMDIChildWnd : public EMDIChildWnd {
    DECLARE_DYNAMIC(CSearchMDIChildWnd)
public:
    enum : UINT {
        kSearchPaneId = 6966,
        ID_SEARCH_PANE_TOGGLE = 20385,
        ID_SEARCH_PANE_SHOW = 20397,
        ID_SEARCH_PANE_HIDE = 20398,
    };
    // Where the panes' arrangement is kept; it follows the layout version of the program's bars.
    static const char* const kLayoutName;

    // The frame's panel, a member of each concrete frame.
    virtual CSearchPanel* GetSearchPanel() = 0;
    QDockWidget* FindSearchPane() const { return m_pane; }
    bool IsSearchPaneOpen() const;
    // Has the panel add its groups (the list view's first update).
    void CreateSearchGroups();

    void SetPane(QWidget* pane) override;

protected:
    void OnDestroy();
    void OnToggleSearchPane();
    void OnShowSearchPane();
    void OnHideSearchPane();
    void OnUpdateShowPane(CCmdUI* pCmdUI);
    void OnUpdateHidePane(CCmdUI* pCmdUI);
    void OnUpdateTogglePane(CCmdUI* pCmdUI);
    DECLARE_MESSAGE_MAP()

private:
    void CreateSearchPane();
    void SaveLayout();

    QMainWindow* m_inner = nullptr;
    QDockWidget* m_pane = nullptr;
};
