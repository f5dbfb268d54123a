// Documents of an older version had no payment mode of their own: a document without one takes
// the mode of its first payment. The write is a batch rewrite, so the document's descriptions,
// history and side effects are left as they are.
#include "upgrade/UpgradeSteps.h"

#include "documents/CPiece.h"
#include "tables/payments/CPaiement.h"
#include "upgrade/StepSupport.h"

namespace tx::upgrade {

bool UpgradeModeReglementPieces(IProgressDlg* dialog) {
    CPiece pieces;
    CPaiement payments;
    Reprise reprise(tx::dossier::UpgradeStep::UpgradeModeReglementPieces);
    PhaseProgress progress(dialog, 0, CaptionTraitement(), &reprise);
    const auto texts = [&] { return std::pair(pieces.GetTitre(false), Chaine()); };
    return ForEachRecord(pieces, progress, 0, texts,
                         [&] {
                             if (!pieces.Rec().CodeModeReglPremier().empty())
                                 return true;
                             pieces.SetKeyRangePaiements(&payments);
                             if (payments.GetFirst() < 0)
                                 return true;
                             pieces.Rec().SetCodeModeReglPremier(payments.Rec().CodeModeRegl());
                             TraitementLot lot;
                             return Written(pieces.Update(-1));
                         }) &&
           reprise.End(pieces);
}

} // namespace tx::upgrade
