// The frame of a stock document window and its one view, a tab control whose page "Corps"
// holds the lines. The frame keeps its placement under "Mouvements de Stock" and adds the keys
// of the window: Escape closes through the save question, F2 saves (and closes when nothing is
// left to save), Page Up and Page Down step through the tabs. The tabbed view keeps the side of
// its tabs per kind ("Onglets" under the kind's name).
#pragma once

#include "lists/grid/EGridSettings.h"
#include "platform/os/RegKey.h"
#include "platform/ui/Document.h"
#include "platform/ui/Frame.h"
#include "platform/ui/TabControl.h"

class CStockTabbedView : public CView {
    DECLARE_DYNCREATE(CStockTabbedView)
public:
    static constexpr UINT kTabControlId = 100;

    CStockTabbedView();

    BOOL Create(CWnd* pParent, CCreateContext* pContext) override;
    CXTPTabControl& GetTabControl() { return m_tabs; }
    // Selects tab `index` and makes its page the frame's active view.
    void SelectTab(int index);

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnDestroy();
    void OnSelChange(NMHDR* header, LRESULT* result);
    DECLARE_MESSAGE_MAP()

private:
    CDocument* m_creatingFor = nullptr;
    ERegKey m_settings;
    int m_position = 2;
    CXTPTabControl m_tabs;
};

class CStockMDIChildWnd : public CMDIChildWnd {
    DECLARE_DYNCREATE(CStockMDIChildWnd)
public:
    CStockMDIChildWnd();

    BOOL DestroyWindow() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    CStockTabbedView* GetTabbedView() const;

protected:
    BOOL OnCreateClient(CCreateContext* pContext) override;

private:
    void StepTab(int step);

    EGridSettings m_placement;
};
