// The stock document window's frame, its keys and its tabbed view.
#include "entry/stock/StockFrame.h"

#include "core/ResourceText.h"
#include "entry/EntryHost.h"
#include "entry/stock/StockDoc.h"
#include "entry/stock/StockView.h"
#include "platform/ui/TabNotify.h"
#include "resources/StringIds.h"

#include <QVBoxLayout>
#include <QWidget>

IMPLEMENT_DYNCREATE(CStockTabbedView, CView)
IMPLEMENT_DYNCREATE(CStockMDIChildWnd, CMDIChildWnd)

BEGIN_MESSAGE_MAP(CStockTabbedView, CView)
ON_WM_CREATE()
ON_WM_DESTROY()
ON_NOTIFY(TCN_SELCHANGE, CStockTabbedView::kTabControlId, OnSelChange)
END_MESSAGE_MAP()

namespace {
constexpr const char* kOnglets = "Onglets";
constexpr int kDefaultPosition = 2;
constexpr const char* kPlacementKey = "Mouvements de Stock";
} // namespace

CStockTabbedView::CStockTabbedView() {
    m_settings.SetKey(kRegAppUser, tx::entry::KindPlural(tx::entry::Host().GetStockKind()));
    const int32_t stored = ERegValue(m_settings, kOnglets).Get(int32_t(kDefaultPosition));
    m_position = stored >= 0 && stored <= 3 ? stored : kDefaultPosition;
}

BOOL CStockTabbedView::Create(CWnd* pParent, CCreateContext* pContext) {
    m_creatingFor = pContext ? pContext->m_pCurrentDoc : nullptr;
    const BOOL created = CView::Create(pParent, pContext);
    m_creatingFor = nullptr;
    return created;
}

int CStockTabbedView::OnCreate(LPCREATESTRUCT) {
    if (!m_tabs.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect{}, this, kTabControlId))
        return -1;
    auto* layout = new QVBoxLayout(GetWidget());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_tabs.GetWidget());
    m_tabs.SetPosition(m_position);
    auto* view = new CStockView;
    CCreateContext context;
    context.m_pNewViewClass = RUNTIME_CLASS(CStockView);
    context.m_pCurrentDoc = m_creatingFor;
    context.m_pNewDocTemplate = m_creatingFor ? m_creatingFor->GetDocTemplate() : nullptr;
    // A view that fails to create has deleted itself, and is left out.
    if (view->Create(&m_tabs, &context)) {
        view->SetDlgCtrlID(int(AFX_IDW_PANE_FIRST));
        view->SetOwner(this);
        m_tabs.InsertItem(-1, tx::core::ResourceText(tx::res::ids::kOngletCorps).c_str(), view);
    }
    return 0;
}

void CStockTabbedView::OnDestroy() {
    ERegValue(m_settings, kOnglets).Set(int32_t(m_position));
    CView::OnDestroy();
}

void CStockTabbedView::SelectTab(int index) {
    if (!m_tabs.SetCurSel(index))
        return;
    auto* view = dynamic_cast<CView*>(m_tabs.GetItemWnd(index));
    CFrameWnd* frame = GetParentFrame();
    if (view != nullptr && frame != nullptr && frame->GetActiveView() != view)
        frame->SetActiveView(view, TRUE);
}

void CStockTabbedView::OnSelChange(NMHDR*, LRESULT* result) {
    SelectTab(m_tabs.GetCurSel());
    *result = 0;
}

CStockMDIChildWnd::CStockMDIChildWnd() : m_placement(kPlacementKey) {
    tx::entry::Host().CurrentStockTab() = 0;
}

BOOL CStockMDIChildWnd::OnCreateClient(CCreateContext* pContext) {
    m_placement.RestoreWindowPlacement(this, nullptr);
    return CMDIChildWnd::OnCreateClient(pContext);
}

BOOL CStockMDIChildWnd::DestroyWindow() {
    if (IsWindow())
        m_placement.SaveWindowPlacement(this, nullptr);
    return CMDIChildWnd::DestroyWindow();
}

CStockTabbedView* CStockMDIChildWnd::GetTabbedView() const {
    if (!IsWindow())
        return nullptr;
    for (QWidget* w : GetWidget()->findChildren<QWidget*>())
        if (auto* view = dynamic_cast<CStockTabbedView*>(CWnd::FromHandlePermanent(w)))
            return view;
    return nullptr;
}

void CStockMDIChildWnd::StepTab(int step) {
    CStockTabbedView* view = GetTabbedView();
    if (view == nullptr)
        return;
    const int count = view->GetTabControl().GetItemCount();
    if (count == 0)
        return;
    int& current = tx::entry::Host().CurrentStockTab();
    current = ((current + step) % count + count) % count;
    view->SelectTab(current);
}

BOOL CStockMDIChildWnd::PreTranslateMessage(MSG* pMsg) {
    if (pMsg->message != WM_KEYDOWN)
        return CMDIChildWnd::PreTranslateMessage(pMsg);
    switch (pMsg->wParam) {
    case VK_ESCAPE:
        // Posted: the window may go away, and not under the key being delivered.
        PostMessage(WM_CLOSE);
        return TRUE;
    case VK_PRIOR:
        StepTab(-1);
        return TRUE;
    case VK_NEXT:
        StepTab(1);
        return TRUE;
    case VK_F2:
        if (GetKeyState(VK_CONTROL) < 0 || GetKeyState(VK_MENU) < 0)
            break;
        if (auto* doc = dynamic_cast<CStockDoc*>(GetActiveDocument())) {
            doc->OnEnregistrer();
            if (!doc->IsModified())
                PostMessage(WM_CLOSE);
        }
        return TRUE;
    default:
        break;
    }
    return CMDIChildWnd::PreTranslateMessage(pMsg);
}
