// The due-date control: every document's due dates compared with its payments and with the links
// between them; the right ones kept (their missing codes filled), the surplus deleted, due dates
// made again from the payments when none of them was pointed, instalments of one date merged.
// What it found goes to two tab-separated logs in the dossier's folder: "Echeancesv12.log" (a
// row per document analysed, then the run's figures) and "Echeancesv12_detail.log" (documents
// made again or left unchanged, with their payments and due dates). The caller runs it in a
// transaction with the data recalculation that follows it.
#pragma once

#include <cstdint>
#include <string>

class IProgressDlg;

namespace tx::upgrade {

struct ControleEcheancesBilan {
    int32_t piecesSansEcheance = 0, piecesConservees = 0, piecesSucces = 0, piecesEchec = 0,
            piecesRegenerees = 0;
    int32_t echeancesConservees = 0, echeancesCorrigees = 0, echeancesSupprimees = 0,
            echeancesIgnorees = 0;
    int32_t liensConserves = 0, liensSupprimes = 0;
    int32_t paiementsDepointes = 0;
};

// Runs the control over the open dossier's documents, writing the logs into `dossier` (its
// folder). False when a log cannot be created (nothing is changed then) or a write fails.
// `progress` (may be null) names each document and steps its bar.
bool ControleEcheances(IProgressDlg* progress, const std::string& dossier,
                       ControleEcheancesBilan& bilan);

} // namespace tx::upgrade
