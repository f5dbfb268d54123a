// The only view of a document window: a tab control whose tabs each hold one entry view of the
// document (header, lines, footer, information, payments, due dates, custom fields), the set
// decided by the kind current when the window is built. It remembers, per document kind, on
// which side of the window the tabs are drawn ("Onglets" under the kind's plural name).
#pragma once

#include "entry/PieceTab.h"
#include "platform/os/RegKey.h"
#include "platform/ui/Document.h"
#include "platform/ui/TabControl.h"

class CFactureTabbedView : public CView {
    DECLARE_DYNCREATE(CFactureTabbedView)
public:
    static constexpr UINT kTabControlId = 100;

    CFactureTabbedView();
    ~CFactureTabbedView() override;

    // The tabs are made for the document of `pContext` as the window is created.
    BOOL Create(CWnd* pParent, CCreateContext* pContext) override;

    CXTPTabControl& GetTabControl() { return m_tabs; }
    int GetTabCount() const { return m_tabs.GetItemCount(); }
    // The view that tab `index` holds, or null.
    CView* GetTabView(int index) const;
    // The index of the tab whose view has that position number, or -1.
    int FindTab(tx::entry::TabPosition position) const;
    // Selects tab `index` as the user's choice does: the grids commit their row and the tab's
    // view becomes the frame's active view.
    void SelectTab(int index);
    // The side of the tab strip: 0 top, 1 left, 2 bottom, 3 right.
    int GetTabPosition() const { return m_position; }
    void SetTabPosition(int position);

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnDestroy();
    void OnSelChange(NMHDR* header, LRESULT* result);
    DECLARE_MESSAGE_MAP()

private:
    // Adds a tab holding a new view of `viewClass` for the document; nothing when it cannot be
    // made.
    void AddTab(const CRuntimeClass* viewClass, UINT caption);
    void ActivateTab(int index);

    CDocument* m_creatingFor = nullptr;
    ERegKey m_settings;
    int m_position = 2;
    CXTPTabControl m_tabs;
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
