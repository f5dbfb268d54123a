// Payments of an older version carry no date of the due date they settle: each payment without
// a valid one looks its settled due date up again (forced) and is rewritten.
#include "upgrade/UpgradeSteps.h"

#include "tables/payments/CPaiement.h"
#include "upgrade/StepSupport.h"

namespace tx::upgrade {

bool UpgradeEcheancesPaiements(IProgressDlg* dialog) {
    CPaiement paiements;
    // A dossier without payments shows nothing.
    if (paiements.GetNbDatas(true) == 0)
        return true;
    Reprise reprise(tx::dossier::UpgradeStep::UpgradeEcheancesPaiements);
    PhaseProgress progress(dialog, 0, CaptionTraitement(), &reprise);
    const auto texts = [&] { return Lignes(paiements.Rec().CodeTiers()); };
    return ForEachRecord(paiements, progress, 0, texts,
                         [&] {
                             if (paiements.Rec().DateEcheance().IsValid())
                                 return true;
                             paiements.MajEcheances(true);
                             return Written(paiements.Update(-1));
                         }) &&
           reprise.End(paiements);
}

} // namespace tx::upgrade
