// The only view of a document window: a tab control whose tabs each hold one view of the
// document, made for the document the window is created for. It remembers, per document kind,
// on which side of the window the tabs are drawn ("Onglets" under the kind's plural name).
// The windows of each family of documents say which tabs they have.
#pragma once

#include "platform/os/RegKey.h"
#include "platform/ui/Document.h"
#include "platform/ui/TabControl.h"

class CTabbedPieceView : public CView {
    DECLARE_DYNAMIC(CTabbedPieceView)
public:
    static constexpr UINT kTabControlId = 100;

    // The tabs are made for the document of `pContext` as the window is created.
    BOOL Create(CWnd* pParent, CCreateContext* pContext) override;

    CXTPTabControl& GetTabControl() { return m_tabs; }
    int GetTabCount() const { return m_tabs.GetItemCount(); }
    // The view that tab `index` holds, or null.
    CView* GetTabView(int index) const;
    // Selects tab `index` as the user's choice does: the tab's view becomes the frame's active
    // view.
    void SelectTab(int index);
    // The side of the tab strip: 0 top, 1 left, 2 bottom, 3 right.
    int GetTabPosition() const { return m_position; }
    void SetTabPosition(int position);

protected:
    // The side of the tabs is the one kept for `kind`.
    explicit CTabbedPieceView(int kind);

    // Adds the tabs of the window's kind, through `AddTab`.
    virtual void AddTabs() = 0;
    // Runs before another tab's view becomes the active one.
    virtual void BeforeTabChange() {}
    // Adds a tab holding a new view of `viewClass` for the document; nothing when it cannot be
    // made.
    void AddTab(const CRuntimeClass* viewClass, UINT caption);

    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnDestroy();
    void OnSelChange(NMHDR* header, LRESULT* result);
    DECLARE_MESSAGE_MAP()

private:
    void ActivateTab(int index);

    CDocument* m_creatingFor = nullptr;
    ERegKey m_settings;
    int m_position = 2;
    CXTPTabControl m_tabs;
};
