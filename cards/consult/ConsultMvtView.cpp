#include "cards/consult/ConsultMvtView.h"

#include "resources/StringIds.h"
#include "tables/base/AppTables.h"

namespace ids = tx::res::ids;
using namespace tx::documents;

IMPLEMENT_DYNCREATE(CConsultMvtView, CConsultArticleView)

namespace {

// The default columns: prefix, number, date, item, designation and quantity of the movement.
const std::vector<uint32_t> kColonnesLignes = {18653, 18654, 18660, 18658, 18659, 18661};
const std::vector<uint32_t> kColonnesComposants = {19241, 19242, 19249, 19246, 19247, 19248};

// The period's "Toutes" runs over the lines by item and date.
constexpr int kClePeriode = 1;

} // namespace

CConsultMvtView::CConsultMvtView()
    : CConsultArticleView({kTemplate, ids::kConsultationMouvementsStock, kColonnesLignes,
                           kColonnesComposants, kClePeriode, tx::rec::Ligne::kDateLigneOffset}),
      m_lignes(m_criteres), m_composants(m_criteres) {}

std::vector<uint8_t> CConsultMvtView::Kinds() const {
    std::vector<uint8_t> kinds = {CriteresLignes::kAllKinds,
                                  kInventaire,
                                  kEntreeStock,
                                  kReception,
                                  kFactureFournisseur,
                                  kSortieStock,
                                  kOrdreFabrication,
                                  kBonLivraison,
                                  kFacture};
    if (AppTables::Get().PlusieursDepots())
        kinds.push_back(kTransfert);
    return kinds;
}

void CConsultMvtView::SetRanges() {
    tx::consult::SetRangeMouvements(m_lignes, m_criteres, m_article, false);
    tx::consult::SetRangeMouvements(m_composants, m_criteres, m_article, true);
}

double CConsultMvtView::ComputeTotal() {
    // Stock documents count at their stock value, the others at their net amount.
    double total = 0;
    CMvtLigne lines(m_criteres);
    lines.SetReadLinks(false);
    tx::consult::SetRangeMouvements(lines, m_criteres, m_article, false);
    for (int32_t pos = lines.GetFirst(); pos >= 0; pos = lines.GetNext()) {
        const tx::rec::Ligne line = lines.Rec();
        const int kind = line.TypePiece();
        const bool stock = kind == kInventaire || kind == kEntreeStock || kind == kSortieStock ||
                           kind == kOrdreFabrication || kind == kTransfert;
        total += stock ? line.ValeurStock() : line.MontantNetHT();
    }
    return total;
}

bool CConsultMvtView::TotalPossible() const {
    // A total means something in one currency and for one kind of movement.
    return CConsultArticleView::TotalPossible() && !m_criteres.devise.empty();
}

bool CConsultMvtView::ComposantsPossibles() const {
    // The stock documents have no kit component lines.
    const uint8_t kind = m_criteres.kind;
    return !(kind == kInventaire || kind == kEntreeStock || kind == kSortieStock ||
             kind == kTransfert);
}
