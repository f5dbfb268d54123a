// The purge of a code's year records at a count: once counted, the stock starts again from the
// count, so the movements before it leave the records the stock is computed from.
#include "tables/stats/CStatAnnee.h"

#include "core/Rounding.h"
#include "dossier/AppContext.h"

#include <cstring>

namespace tx::stats {

namespace {

void RetireAnnee(double& total, double value, int decimals) {
    ApplyAmount(total, kAmountSubtract, value, decimals, true);
}

} // namespace

bool CStatAnnee::PurgeAnnees(std::string_view code, std::string_view depot, const EDate& dateLigne,
                             CumulsPurges& c,
                             const std::function<void(int, int, bool)>& avantRetrait) {
    const Precisions& p = AppContext::Get().precisions;
    const int anneeLigne = dateLigne.year, moisLigne = dateLigne.month;
    SetRangeCode(code, depot);
    std::vector<int32_t> positions;
    for (int32_t pos = GetFirst(); pos >= 0; pos = GetNext())
        positions.push_back(pos);
    SetKeyRange(0, nullptr, 0, nullptr, 0);
    for (size_t i = 0; i < positions.size(); ++i) {
        if (RePos(positions[i]) < 0 || !Lock(positions[i]))
            return false;
        m_pos = positions[i];
        unsigned char* b = GetBuffer();
        uint16_t annee;
        std::memcpy(&annee, b + m_layout.annee, sizeof annee);
        const int year = annee;
        bool change = false;
        if (i == 0) {
            avantRetrait(year, 0, false);
            EcritDouble(b, m_layout.inventaireQte, 0);
            EcritDouble(b, m_layout.inventaireVal, 0);
            change = true;
        }
        const int dernierMois = year < anneeLigne ? 12 : year == anneeLigne ? moisLigne : 0;
        for (int m = 1; m <= dernierMois; ++m) {
            const int e = m_layout.entrees + 16 * (m - 1), s = m_layout.sorties + 16 * (m - 1);
            RetireAnnee(c.qe, LitDouble(b, e), p.quantite);
            RetireAnnee(c.ve, LitDouble(b, e + 8), p.montant);
            RetireAnnee(c.qs, LitDouble(b, s), p.quantite);
            RetireAnnee(c.vs, LitDouble(b, s + 8), p.montant);
            // The count's own month also forgets its base, unless the statistics are being
            // recalculated from the documents. Its sales and purchases stay: they happened, and
            // the movements put back on the count bring only their stock.
            const bool moisInventaire =
                year == anneeLigne && m == moisLigne && AppContext::Get().RecalculEnCours == 0;
            avantRetrait(year, m, moisInventaire);
            for (int at : {e, e + 8, s, s + 8})
                EcritDouble(b, at, 0);
            if (moisInventaire) {
                EcritDouble(b, m_layout.inventaireQte, 0);
                EcritDouble(b, m_layout.inventaireVal, 0);
            }
            change = true;
        }
        if (change) {
            if (WriteStat(positions[i]) < 0)
                return false;
        } else {
            Unlock();
        }
    }
    return true;
}

} // namespace tx::stats
