/*
 * Saves a declaration in three steps run inside one transaction: the source lines are flagged, the
 * header is inserted, then the company counter advances. Each step runs only when the one before
 * it succeeded, and the body returns false as soon as one fails.
 */
#include "accounting/declaration/EnregistrementDEB.h"

#include "accounting/declaration/LigneSourceDEB.h"
#include "documents/CLDEB.h"
#include "documents/CLigne.h"
#include "platform/engine/RecordViews.h"
#include "tables/accounting/CEDEB.h"
#include "tables/base/Transaction.h"
#include "tables/company/CSociete.h"

using tx::engine::View;

namespace tx::accounting {

namespace {

bool MarquerLignesSources(CLDEB& lignes) {
    CLigne sources;
    for (int32_t pos = lignes.GetFirst(); pos >= 0; pos = lignes.GetNext()) {
        const int32_t source = TrouverLigneSource(sources, View<tx::rec::LDEB>(lignes));
        if (source < 0)
            continue;
        // Unlike a source line not found, which is skipped, one that cannot be locked or updated
        // fails the whole save.
        if (!sources.Lock(source, true))
            return false;
        sources.Rec().SetDeclareDEB(1);
        if (sources.Update(source) < 0)
            return false;
    }
    return true;
}

bool AvancerCompteurIntracom() {
    CSociete societe;
    const int32_t pos = societe.ReadSociete();
    if (pos < 0 || !societe.Lock(pos, true))
        return false;
    // Read again under the lock, so that the increment starts from the value now stored and not
    // from one changed since the first read: 41 becomes 42.
    if (societe.ReadSociete() < 0) {
        societe.Unlock();
        return false;
    }
    societe.Rec().SetCompteurIntracom(societe.Rec().CompteurIntracom() + 1);
    return societe.Update(pos) >= 0;
}

} // namespace

bool EnregistrerDeclaration(CEDEB& entetes, CLDEB& lignes, int32_t numero) {
    return EnUneTransaction(lignes, [&] {
        entetes.Rec().SetNumeroDEB(numero);
        return MarquerLignesSources(lignes) && entetes.Insert() >= 0 && AvancerCompteurIntracom();
    });
}

} // namespace tx::accounting
