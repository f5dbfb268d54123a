// Payments of an older version carry no date of the due date they settle: each payment without
// a valid one looks its settled due date up again (forced) and is rewritten.
#include "upgrade/UpgradeSteps.h"

#include "tables/CPaiement.h"
#include "upgrade/StepSupport.h"

namespace tx::upgrade {

bool UpgradeEcheancesPaiements() {
    CPaiement paiements;
    return ForEachRecord(paiements, [&] {
        if (paiements.Rec().DateEcheance().IsValid())
            return true;
        paiements.MajEcheances(true);
        return Written(paiements.Update(-1));
    });
}

} // namespace tx::upgrade
