// The tabbed view of the document windows: its tab control, its tabs' views, their side and
// the change of tab.
#include "entry/TabbedPieceView.h"

#include "core/ResourceText.h"
#include "entry/EntryHost.h"
#include "platform/ui/Frame.h"
#include "platform/ui/TabNotify.h"

#include <QVBoxLayout>
#include <QWidget>

// Builds a tab control that fills the view and gives each tab a document view of its own. Creation
// runs from Create through OnCreate to the derived class's AddTabs, with the document held in a
// member for that time. Later, a click on a tab and a call to SelectTab both end in ActivateTab,
// which makes the tab's view the frame's active one.
IMPLEMENT_DYNAMIC(CTabbedPieceView, CView)

BEGIN_MESSAGE_MAP(CTabbedPieceView, CView)
ON_WM_CREATE()
ON_WM_DESTROY()
ON_NOTIFY(TCN_SELCHANGE, CTabbedPieceView::kTabControlId, OnSelChange)
END_MESSAGE_MAP()

namespace {
constexpr const char* kOnglets = "Onglets";
constexpr int kDefaultPosition = 2;
} // namespace

CTabbedPieceView::CTabbedPieceView(int kind) {
    m_settings.SetKey(kRegAppUser, tx::entry::KindPlural(kind));
    const int32_t stored = ERegValue(m_settings, kOnglets).Get(int32_t(kDefaultPosition));
    // A stored side outside 0 to 3, such as 5, falls back to 2, the bottom.
    m_position = stored >= 0 && stored <= 3 ? stored : kDefaultPosition;
}

BOOL CTabbedPieceView::Create(CWnd* pParent, CCreateContext* pContext) {
    // OnCreate runs inside the base Create and is not handed this context, so the document waits
    // in a member for AddTab. It is cleared afterwards because it serves creation only.
    m_creatingFor = pContext ? pContext->m_pCurrentDoc : nullptr;
    const BOOL created = CView::Create(pParent, pContext);
    m_creatingFor = nullptr;
    return created;
}

int CTabbedPieceView::OnCreate(LPCREATESTRUCT) {
    if (!m_tabs.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect{}, this, kTabControlId))
        return -1;
    auto* layout = new QVBoxLayout(GetWidget());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_tabs.GetWidget());
    m_tabs.SetPosition(m_position);
    AddTabs();
    return 0;
}

void CTabbedPieceView::AddTab(const CRuntimeClass* viewClass, UINT caption) {
    auto* view = dynamic_cast<CView*>(viewClass->CreateObject());
    if (view == nullptr)
        return;
    CCreateContext context;
    context.m_pNewViewClass = viewClass;
    context.m_pCurrentDoc = m_creatingFor;
    context.m_pNewDocTemplate = m_creatingFor ? m_creatingFor->GetDocTemplate() : nullptr;
    // A view that fails to create has deleted itself.
    if (!view->Create(&m_tabs, &context))
        return;
    // The id is taken before the insertion, so the first tab gets the base id plus 0 and the third
    // plus 2.
    view->SetDlgCtrlID(int(AFX_IDW_PANE_FIRST) + m_tabs.GetItemCount());
    view->SetOwner(this);
    m_tabs.InsertItem(-1, tx::core::ResourceText(caption).c_str(), view);
}

void CTabbedPieceView::OnDestroy() {
    ERegValue(m_settings, kOnglets).Set(int32_t(m_position));
    CView::OnDestroy();
}

CView* CTabbedPieceView::GetTabView(int index) const {
    return dynamic_cast<CView*>(m_tabs.GetItemWnd(index));
}

void CTabbedPieceView::SetTabPosition(int position) {
    if (position < 0 || position > 3)
        return;
    m_position = position;
    m_tabs.SetPosition(position);
}

void CTabbedPieceView::SelectTab(int index) {
    if (m_tabs.SetCurSel(index))
        ActivateTab(index);
}

void CTabbedPieceView::OnSelChange(NMHDR*, LRESULT* result) {
    ActivateTab(m_tabs.GetCurSel());
    *result = 0;
}

void CTabbedPieceView::ActivateTab(int index) {
    CView* view = GetTabView(index);
    CFrameWnd* frame = GetParentFrame();
    if (view == nullptr || frame == nullptr)
        return;
    // Selecting the tab already active does nothing; otherwise the hook runs while the old view is
    // still active.
    if (frame->GetActiveView() != view) {
        BeforeTabChange();
        frame->SetActiveView(view, TRUE);
    }
}
