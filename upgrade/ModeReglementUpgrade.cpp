// Documents of an older version had no payment mode of their own: a document without one takes
// the mode of its first payment. The write is a batch rewrite, so the document's descriptions,
// history and side effects are left as they are.
#include "upgrade/UpgradeSteps.h"

#include "dictionary/rec/Paiement.h"
#include "dictionary/rec/Piece.h"
#include "documents/CPiece.h"
#include "tables/payments/CPaiement.h"
#include "upgrade/StepSupport.h"

namespace tx::upgrade {

bool UpgradeModeReglementPieces(IProgressDlg* dialog) {
    CPiece pieces;
    CPaiement payments;
    // The documents and their payments are found through table objects that work out none of
    // their computed fields; a document without a mode that has a payment is read through its
    // class, and decides as before.
    EDataTable ordre{int(tx::rec::Piece::kTable)};
    EDataTable premiers{int(tx::rec::Paiement::kTable)};
    Reprise reprise(tx::dossier::UpgradeStep::UpgradeModeReglementPieces);
    PhaseProgress progress(dialog, 0, CaptionTraitement(), &reprise);
    const auto texts = [&] {
        return std::pair(TextesPiece(tx::rec::Piece(ordre.GetBuffer())).first, Chaine());
    };
    return ForEachRecord(ordre, progress, 0, texts,
                         [&] {
                             // A read of the document only ever fills its mode in.
                             if (!tx::rec::Piece(ordre.GetBuffer()).CodeModeReglPremier().empty())
                                 return true;
                             CPiece::SetKeyRangePaiements(ordre.GetBuffer(), premiers);
                             if (premiers.GetFirst() < 0)
                                 return true;
                             if (!Relit(pieces, ordre))
                                 return false;
                             if (!pieces.Rec().CodeModeReglPremier().empty())
                                 return true;
                             pieces.SetKeyRangePaiements(&payments);
                             if (payments.GetFirst() < 0)
                                 return true;
                             pieces.Rec().SetCodeModeReglPremier(payments.Rec().CodeModeRegl());
                             TraitementLot lot;
                             return Written(pieces.Update(ordre.GetCurrent()));
                         }) &&
           reprise.End(ordre);
}

} // namespace tx::upgrade
