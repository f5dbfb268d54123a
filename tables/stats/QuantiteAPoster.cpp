// Quantities that document lines post into stock and statistics.
#include "tables/stats/QuantiteAPoster.h"

#include "core/Rounding.h"
#include "dossier/AppContext.h"
#include "dossier/PieceKinds.h"

#include <cmath>

using tx::documents::kCommandeClient;
using tx::documents::kCommandeFournisseur;

namespace tx::stats {

namespace {

bool EstCommande(int kind) {
    return kind == kCommandeClient || kind == kCommandeFournisseur;
}

} // namespace

double QuantiteAPoster(const tx::rec::Ligne& l) {
    if (!EstCommande(l.TypePiece()))
        return l.Quantite();
    // With 10 ordered and 4 delivered, 6 remain: a quantity to deliver of 8 posts 6, one of 5
    // posts 5.
    const double restante = l.Quantite() - l.QuantiteLivree();
    if (l.QuantiteALivrer() != 0) {
        double depasse = l.QuantiteALivrer() - restante;
        // Rounding to the quantity decimals keeps a binary residue from counting as an excess.
        RoundDecimals(depasse, AppContext::Get().precisions.quantite);
        if (depasse > 0 && restante != 0)
            return restante;
        return l.QuantiteALivrer();
    }
    // Absolute values let negative lines follow the same rule: -5 with -2 delivered posts -3,
    // while 5 with 7 delivered posts 0, not -2.
    return std::fabs(l.Quantite()) >= std::fabs(l.QuantiteLivree()) ? restante : 0;
}

double QuantiteComposantAPoster(const tx::rec::LigneComp& c, int kind, bool type3) {
    // The type 3 test comes first, so such a line posts its full quantity whatever the kind.
    if (type3 || !EstCommande(kind))
        return c.Quantite();
    const double restante = c.Quantite() - c.QuantiteLivree();
    if (c.QuantiteALivrer() != 0)
        return c.QuantiteALivrer() > restante ? restante : c.QuantiteALivrer();
    return std::fabs(c.Quantite()) >= std::fabs(c.QuantiteLivree()) ? restante : 0;
}

} // namespace tx::stats
