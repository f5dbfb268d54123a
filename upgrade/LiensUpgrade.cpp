// Payments and the due dates they settle share a group number; their link records are made
// again from it. A payment whose group number names no due date loses it; a due date with
// nothing paid yet, or settled by a payment larger than its amount, is paid in full.
#include "upgrade/UpgradeSteps.h"

#include "tables/CEchLink.h"
#include "tables/CGEcheance.h"
#include "tables/CPaiement.h"
#include "upgrade/StepSupport.h"

#include <cstring>

namespace tx::upgrade {

namespace {

// Relinks the payment to one due date of its group; false when a write failed.
bool Relie(CPaiement& payments, CGEcheance& echeances, CEchLink& liens) {
    const uint8_t cote = payments.Rec().Cote();
    if (liens.GetEqualLien(cote, payments.GetBuffer(), echeances.GetBuffer()) &&
        !liens.DeleteOne())
        return false;
    if (!Written(liens.InsertLien(cote, payments.GetBuffer(), echeances.GetBuffer(), true)))
        return false;
    tx::rec::GEcheance e = echeances.Rec();
    if (e.Regle() != 0 && payments.Rec().Montant() <= e.Montant())
        return true;
    e.SetRegle(e.Montant());
    e.SetRegleDevise(e.MontantDevise());
    return Written(echeances.Update(-1));
}

} // namespace

bool RebuildLiensEcheances() {
    CPaiement payments;
    CGEcheance echeances;
    CEchLink liens;
    echeances.SetCurKey(3);
    return ForEachRecord(payments, [&] {
        tx::rec::Paiement p = payments.Rec();
        if (p.NumLettrage() != 0) {
            // Due dates key 3: side, party code, group number.
            unsigned char key[16] = {};
            key[0] = p.Cote();
            const std::string_view code = p.CodeTiers();
            std::memcpy(key + 1, code.data(), code.size());
            const int32_t groupe = p.NumLettrage();
            std::memcpy(key + 12, &groupe, sizeof groupe);
            echeances.SetKeyRange(3, key, sizeof key, nullptr, 0);
            bool trouvee = false;
            for (int32_t pos = echeances.GetFirst(); pos >= 0; pos = echeances.GetNext()) {
                trouvee = true;
                if (!Relie(payments, echeances, liens))
                    return false;
            }
            if (!trouvee)
                p.SetNumLettrage(0);
        }
        return Written(payments.Update(-1));
    });
}

} // namespace tx::upgrade
