// The tabbed view of a document window: which tabs a kind has, their creation, their side and
// the change of tab.
#include "entry/FactureTabbedView.h"

#include "core/ResourceText.h"
#include "documents/CPiece.h"
#include "entry/EntryHost.h"
#include "entry/FactureDoc.h"
#include "entry/lines/FactureView.h"
#include "entry/tabs/EcheancesTabView.h"
#include "entry/tabs/EnteteTabView.h"
#include "entry/tabs/OngletsSimples.h"
#include "entry/tabs/PiedFactureAcompteView.h"
#include "entry/tabs/PiedTabView.h"
#include "entry/tabs/ReglementsTabView.h"
#include "platform/ui/Frame.h"
#include "platform/ui/TabNotify.h"
#include "resources/StringIds.h"

#include <QVBoxLayout>
#include <QWidget>

IMPLEMENT_DYNCREATE(CFactureTabbedView, CView)

BEGIN_MESSAGE_MAP(CFactureTabbedView, CView)
ON_WM_CREATE()
ON_WM_DESTROY()
ON_NOTIFY(TCN_SELCHANGE, CFactureTabbedView::kTabControlId, OnSelChange)
END_MESSAGE_MAP()

namespace tx::entry {

OngletsPiece OngletsDuType(int kind) {
    using namespace tx::documents;
    switch (kind) {
    case kFactureFournisseur:
    case kFacture:
        return {5, true};
    case kTicket:
        return {2, false};
    case kFactureAcompte:
        return {3, true};
    default:
        return {4, true};
    }
}

} // namespace tx::entry

namespace {
namespace ids = tx::res::ids;
using namespace tx::documents;
using tx::entry::IPieceTab;

constexpr const char* kOnglets = "Onglets";
constexpr int kDefaultPosition = 2;
} // namespace

CFactureTabbedView::CFactureTabbedView() {
    const Chaine plural = tx::entry::KindPlural(tx::entry::Host().GetCurrentKind());
    m_settings.SetKey(kRegAppUser, plural);
    const int32_t stored = ERegValue(m_settings, kOnglets).Get(int32_t(kDefaultPosition));
    m_position = stored >= 0 && stored <= 3 ? stored : kDefaultPosition;
}

CFactureTabbedView::~CFactureTabbedView() = default;

BOOL CFactureTabbedView::Create(CWnd* pParent, CCreateContext* pContext) {
    m_creatingFor = pContext ? pContext->m_pCurrentDoc : nullptr;
    const BOOL created = CView::Create(pParent, pContext);
    m_creatingFor = nullptr;
    return created;
}

int CFactureTabbedView::OnCreate(LPCREATESTRUCT) {
    if (!m_tabs.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect{}, this, kTabControlId))
        return -1;
    auto* layout = new QVBoxLayout(GetWidget());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_tabs.GetWidget());
    m_tabs.SetPosition(m_position);

    const int kind = tx::entry::Host().GetCurrentKind();
    const tx::entry::OngletsPiece onglets = tx::entry::OngletsDuType(kind);
    const bool vente = kind >= kFactureAcompte;
    AddTab(vente ? RUNTIME_CLASS(CEnteteTabView) : RUNTIME_CLASS(CEnteteFrnTabView),
           ids::kOngletEntete);
    if (kind != kFactureAcompte)
        AddTab(RUNTIME_CLASS(CFactureView), ids::kOngletCorps);
    AddTab(!vente                    ? RUNTIME_CLASS(CPiedFrnTabView)
           : kind == kFactureAcompte ? RUNTIME_CLASS(CPiedFactureAcompteView)
                                     : RUNTIME_CLASS(CPiedTabView),
           ids::kOngletPied);
    if (kind != kFactureAcompte && kind != kTicket)
        AddTab(RUNTIME_CLASS(CPieceTabInfosView), ids::kOngletInfos);
    if (onglets.dernier > 3)
        AddTab(RUNTIME_CLASS(CReglementsTabView), ids::kOngletReglements);
    if (onglets.dernier > 4)
        AddTab(RUNTIME_CLASS(CEcheancesTabView), ids::kOngletEcheances);
    if (onglets.champsPerso)
        AddTab(RUNTIME_CLASS(CPieceVarPersoView), ids::kOngletChampsPerso);
    return 0;
}

void CFactureTabbedView::AddTab(const CRuntimeClass* viewClass, UINT caption) {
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
    view->SetDlgCtrlID(int(AFX_IDW_PANE_FIRST) + m_tabs.GetItemCount());
    view->SetOwner(this);
    m_tabs.InsertItem(-1, tx::core::ResourceText(caption).c_str(), view);
}

void CFactureTabbedView::OnDestroy() {
    ERegValue(m_settings, kOnglets).Set(int32_t(m_position));
    // A document window opened by a command-line verb ends the run when it closes.
    if (tx::entry::Host().IsCommandLineRun())
        tx::entry::Host().EndCommandLineRun();
    CView::OnDestroy();
}

CView* CFactureTabbedView::GetTabView(int index) const {
    return dynamic_cast<CView*>(m_tabs.GetItemWnd(index));
}

int CFactureTabbedView::FindTab(tx::entry::TabPosition position) const {
    for (int i = 0; i < m_tabs.GetItemCount(); ++i)
        if (auto* tab = dynamic_cast<IPieceTab*>(GetTabView(i));
            tab && tab->GetTabPosition() == position)
            return i;
    return -1;
}

void CFactureTabbedView::SetTabPosition(int position) {
    if (position < 0 || position > 3)
        return;
    m_position = position;
    m_tabs.SetPosition(position);
}

void CFactureTabbedView::SelectTab(int index) {
    if (m_tabs.SetCurSel(index))
        ActivateTab(index);
}

void CFactureTabbedView::OnSelChange(NMHDR*, LRESULT* result) {
    ActivateTab(m_tabs.GetCurSel());
    *result = 0;
}

void CFactureTabbedView::ActivateTab(int index) {
    CView* view = GetTabView(index);
    CFrameWnd* frame = GetParentFrame();
    if (view == nullptr || frame == nullptr)
        return;
    if (frame->GetActiveView() != view) {
        if (auto* doc = dynamic_cast<CFactureDoc*>(m_pDocument))
            doc->ValideGrilles();
        frame->SetActiveView(view, TRUE);
    }
}
