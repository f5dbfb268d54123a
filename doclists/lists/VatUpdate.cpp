/*
 * Applies new VAT rates to the selected documents, one after the other, through a single document
 * object moved from position to position. Each goes through the same steps: read, check that it
 * may be changed and is not held elsewhere, update the lines, recompute and write, release.
 * Refused documents gather in a report that decides the final message.
 */
#include "doclists/lists/VatUpdate.h"

#include "core/AppServices.h"
#include "core/ResourceText.h"
#include "doclists/lists/ListCriteria.h"
#include "documents/CPiece.h"
#include "lists/grid/GridCtrl.h"
#include "resources/StringIds.h"

#include <string>

namespace ids = tx::res::ids;

namespace tx::doclists {

namespace {

std::vector<int32_t> Selected(CGridCtrl& grid) {
    // The selection is refreshed before its positions are read.
    if (grid.GetNumberRows() == 0 || grid.RefreshSelection() == 0)
        return {};
    return grid.GetSelectedPositions();
}

// The lines of the document in the buffer brought up to date; false when none was (the
// document is then left as it is).
bool UpdateLines(CPiece& piece, bool wholeTariff) {
    return wholeTariff ? piece.MajLignes(CPiece::kMajReprise) : piece.MajTVALignes();
}

} // namespace

void AppendPieceToVatReport(Chaine& report, const CPiece& piece) {
    report += "\n";
    report += std::string(piece.Rec().Prefixe()).c_str();
    report += " ";
    report += std::to_string(piece.Rec().Numero()).c_str();
}

void UpdateVatCommandState(CGridCtrl& grid, CCmdUI* pCmdUI) {
    bool enable = false;
    // The company option is tested before any document is read, and the loop stops at the first
    // modifiable one.
    if (InvoicesAwaitValidation()) {
        CPiece piece;
        for (const int32_t pos : Selected(grid))
            if (piece.RePos(pos) >= 0 && piece.IsModifiable()) {
                enable = true;
                break;
            }
    }
    pCmdUI->Enable(enable);
}

void UpdateVatOfSelection(CGridCtrl& grid, CWnd* parent) {
    CDlgMethodeMiseAJourTVA dialog(parent);
    if (dialog.DoModal() != IDOK)
        return;
    const bool wholeTariff = dialog.m_methode == 1;
    CPiece piece;
    Chaine report;
    for (const int32_t pos : Selected(grid)) {
        if (piece.RePos(pos) < 0)
            continue;
        // A document held by another station is not written over: it is named.
        if (!piece.IsModifiable() || piece.IsPieceLocked(parent, pos, false, false)) {
            AppendPieceToVatReport(report, piece);
            continue;
        }
        // The rates must be complete before the lines take them; the whole-tariff method skips
        // this step.
        if (!wholeTariff && !piece.CompleteTauxTVA())
            AppendPieceToVatReport(report, piece);
        else if (UpdateLines(piece, wholeTariff))
            piece.CalcAndWrite(false, true, nullptr, 0);
        // Reached whether or not the update succeeded, so a document whose rates failed is
        // released too.
        piece.Unlock();
    }
    // An empty report means that no document was refused.
    const Chaine text = report.IsEmpty()
                            ? tx::core::ResourceText(ids::kMajTVAReussie)
                            : Chaine().FormatRes(ids::kMajTVAImpossible, report.c_str());
    TaskMessageBox(parent, text, kTaskOk, nullptr, TaskIcon::Warning, 0);
}

} // namespace tx::doclists
