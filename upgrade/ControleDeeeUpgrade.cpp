// Documents that carry an electrical eco-tax on a line while their own eco-tax total is 0 are
// flagged for the check of that tax. Stock entries (13) and deposit invoices (19) have no such
// tax and are not looked at. The lines are read in one walk for the documents that have such a
// line, rather than each document's range of lines, and only those documents are read whole.
#include "upgrade/UpgradeSteps.h"

#include "dictionary/rec/Ligne.h"
#include "documents/CPiece.h"
#include "upgrade/StepSupport.h"

using namespace tx::documents;

namespace tx::upgrade {

bool UpgradeControleDEEE(IProgressDlg* dialog) {
    CPiece pieces;
    // The documents are walked through a table object that works out none of their computed
    // fields; only those with such a line are read through their class.
    EDataTable ordre{int(tx::rec::Piece::kTable)};
    ordre.SetCurKey(0);
    // One phase per document kind.
    Reprise reprise(tx::dossier::UpgradeStep::UpgradeControleDEEE);
    // The window names the documents; its bar stays hidden.
    PhaseProgress progress(dialog, 0);
    if (dialog != nullptr)
        dialog->ShowProgressBar(false, 0);
    GDataTable lignes(tx::rec::Ligne::kTable);
    lignes.SetReadLinks(false);
    const std::unordered_set<std::string> avecDEEE = PiecesAvec(
        lignes, [&] { return tx::rec::Ligne(lignes.GetBuffer()).DEEEUnitaireTTC() != 0; });
    for (uint8_t kind = kCommandeFournisseur; kind <= kFacture; ++kind) {
        if (kind == kEntreeStock || kind == kFactureAcompte)
            continue;
        ordre.SetKeyRange(0, &kind, 1, nullptr, 0);
        const bool ok = ForEachRecord(ordre, reprise, kind, [&] {
            progress.Step([&] { return TextesPiece(tx::rec::Piece(ordre.GetBuffer())); });
            if (!avecDEEE.contains(ClePiece(ordre.GetBuffer())))
                return true;
            if (!Relit(pieces, ordre))
                return false;
            if (pieces.Rec().DEEEHorsNet() != 0 || pieces.Rec().TotalDEEE() != 0)
                return true;
            pieces.Rec().SetDEEEHorsNet(1);
            return Written(pieces.Update(ordre.GetCurrent()));
        });
        if (!ok)
            return false;
    }
    return reprise.End(ordre);
}

} // namespace tx::upgrade
