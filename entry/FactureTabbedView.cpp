// The tabbed view of a sales or purchase document window: which tabs a kind has.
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
#include "resources/StringIds.h"

// Builds the tab set of a document window from the host's current kind, using OngletsDuType for
// the trailing tabs and direct kind tests for the others. A kind may skip tabs, so a tab's index
// can differ from its position number, and FindTab maps one to the other. The grids' pending rows
// are committed through the document before the tab changes.
IMPLEMENT_DYNCREATE(CFactureTabbedView, CTabbedPieceView)

BEGIN_MESSAGE_MAP(CFactureTabbedView, CTabbedPieceView)
ON_WM_DESTROY()
END_MESSAGE_MAP()

namespace tx::entry {

// kFacture gives {5, true}: payments, due dates and custom fields all follow. kTicket gives {2,
// false}, which stops at the footer.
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
} // namespace

CFactureTabbedView::CFactureTabbedView() : CTabbedPieceView(tx::entry::Host().GetCurrentKind()) {}

void CFactureTabbedView::AddTabs() {
    const int kind = tx::entry::Host().GetCurrentKind();
    const tx::entry::OngletsPiece onglets = tx::entry::OngletsDuType(kind);
    // Relies on the numbering of the kinds: those below kFactureAcompte get the supplier header
    // and footer.
    const bool vente = kind >= kFactureAcompte;
    AddTab(vente ? RUNTIME_CLASS(CEnteteTabView) : RUNTIME_CLASS(CEnteteFrnTabView),
           ids::kOngletEntete);
    // A deposit invoice has no lines tab, so its footer, position 2, sits at index 1.
    if (kind != kFactureAcompte)
        AddTab(RUNTIME_CLASS(CFactureView), ids::kOngletCorps);
    AddTab(!vente                    ? RUNTIME_CLASS(CPiedFrnTabView)
           : kind == kFactureAcompte ? RUNTIME_CLASS(CPiedFactureAcompteView)
                                     : RUNTIME_CLASS(CPiedTabView),
           ids::kOngletPied);
    if (kind != kFactureAcompte && kind != kTicket)
        AddTab(RUNTIME_CLASS(CPieceTabInfosView), ids::kOngletInfos);
    // The default kinds, with 4, pass this test but not the next; kFactureAcompte, with 3, fails
    // both.
    if (onglets.dernier > 3)
        AddTab(RUNTIME_CLASS(CReglementsTabView), ids::kOngletReglements);
    if (onglets.dernier > 4)
        AddTab(RUNTIME_CLASS(CEcheancesTabView), ids::kOngletEcheances);
    if (onglets.champsPerso)
        AddTab(RUNTIME_CLASS(CPieceVarPersoView), ids::kOngletChampsPerso);
}

void CFactureTabbedView::OnDestroy() {
    // A document window opened by a command-line verb ends the run when it closes.
    if (tx::entry::Host().IsCommandLineRun())
        tx::entry::Host().EndCommandLineRun();
    CTabbedPieceView::OnDestroy();
}

// Compares the position each view reports, passing over views that aren't an IPieceTab. Looking
// for kTabCorps in a deposit invoice gives -1.
int CFactureTabbedView::FindTab(tx::entry::TabPosition position) const {
    for (int i = 0; i < GetTabCount(); ++i)
        if (auto* tab = dynamic_cast<IPieceTab*>(GetTabView(i));
            tab && tab->GetTabPosition() == position)
            return i;
    return -1;
}

void CFactureTabbedView::BeforeTabChange() {
    if (auto* doc = dynamic_cast<CFactureDoc*>(m_pDocument))
        doc->ValideGrilles();
}
