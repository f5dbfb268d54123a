/*
 * Supplies the order side of the shared consultation: the tabs, the ranges of both tables, the
 * warehouse listed at the opening and the total. The total takes two steps: StartTotal computes it
 * and raises m_totalDone, then OnTimer, finding the flag up, stops the timer and shows the figure.
 */
#include "cards/consult/ConsultCmdeView.h"

#include "platform/ui/WaitCursor.h"
#include "resources/StringIds.h"

namespace ids = tx::res::ids;
using namespace tx::documents;

IMPLEMENT_DYNCREATE(CConsultCmdeView, CConsultArticleView)

BEGIN_MESSAGE_MAP(CConsultCmdeView, CConsultArticleView)
ON_WM_TIMER()
END_MESSAGE_MAP()

namespace {

// The default columns: prefix, number, date and delivery date, item, designation, quantity.
const std::vector<uint32_t> kColonnesCommandes = {18653, 18654, 18660, 18690, 18658, 18659, 18661};
const std::vector<uint32_t> kColonnesComposantsCommandes = {19241, 19242, 19249, 19250,
                                                            19246, 19247, 19248};

// The period's "Toutes" runs over the lines by item and delivery date.
constexpr int kClePeriodeCommandes = 8;

std::function<std::string()>& DepotCourant() {
    static std::function<std::string()> depot;
    return depot;
}

} // namespace

CConsultCmdeView::CConsultCmdeView()
    : CConsultArticleView({kTemplate, ids::kConsultationCommandes, kColonnesCommandes,
                           kColonnesComposantsCommandes, kClePeriodeCommandes,
                           tx::rec::Ligne::kDateLivraisonOffset}),
      m_lignes(m_criteres), m_composants(m_criteres) {}

void CConsultCmdeView::SetDepotCourant(std::function<std::string()> depot) {
    DepotCourant() = std::move(depot);
}

std::vector<uint8_t> CConsultCmdeView::Kinds() const {
    return {CriteresLignes::kAllKinds, kCommandeClient, kCommandeFournisseur};
}

void CConsultCmdeView::SetRanges() {
    tx::consult::SetRangeCommandes(m_lignes, m_criteres, m_article, false);
    tx::consult::SetRangeCommandes(m_composants, m_criteres, m_article, true);
}

double CConsultCmdeView::ComputeTotal() {
    // The lines of the lines grid only: a kit's components are in its line's amount.
    double total = 0;
    // A table of its own, so that summing does not move the one behind the grid; the same criteria
    // and range make both cover the same lines.
    CCmdeLigne lines(m_criteres);
    lines.SetReadLinks(false);
    tx::consult::SetRangeCommandes(lines, m_criteres, m_article, false);
    for (int32_t pos = lines.GetFirst(); pos >= 0; pos = lines.GetNext())
        total += lines.Rec().MontantNetHT();
    return total;
}

// The function is asked at each call; while none has been set, the empty string stands for every
// warehouse.
std::string CConsultCmdeView::DepotInitial() const {
    return DepotCourant() ? DepotCourant()() : std::string();
}

void CConsultCmdeView::StartTotal() {
    CWaitCursor wait;
    ShowControl(kTotal, false);
    // Lowered before the timer starts: a tick arriving during the computation finds it down and
    // leaves the timer running for a later one.
    m_totalDone = false;
    SetTimer(kTimerTotal, 1);
    m_total = ComputeTotal();
    m_totalDone = true;
}

void CConsultCmdeView::OnTimer(UINT_PTR id) {
    if (id != kTimerTotal) {
        CConsultArticleView::OnTimer(id);
        return;
    }
    if (!m_totalDone)
        return;
    KillTimer(kTimerTotal);
    WriteTotal();
    // Both conditions are read again here, so the figure stays hidden when every kind is listed or
    // the total is switched off.
    ShowControl(kTotal, TotalPossible() && m_showTotal);
}

void CConsultCmdeView::OnUpdateFrameCommand(CCmdUI* pCmdUI) {
    CConsultArticleView::OnUpdateFrameCommand(pCmdUI);
    pCmdUI->SetCheck(1);
}
