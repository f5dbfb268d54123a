// The data recalculation: every figure the program keeps up to date as documents and payments
// are written (the items' stock, ordered and reserved quantities and values, the master items',
// the statistics of items, families, customers and suppliers, the customers' and suppliers'
// current-operations balances, the dashboard) cleared and built again from the documents,
// their lines, due dates and payments, with the known inconsistencies of the records repaired
// on the way. Asked by the user, the whole run is one transaction: it is kept only when every
// step ended; a failed write or a cancel through the progress window leaves the dossier as it
// was. Run by the opening, it commits in batches (see RecalculerDonnees in UpgradeSteps.h).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>

class IProgressDlg;

namespace tx::upgrade {

// What the run corrected (by kind) and the size of the dossier it went through.
struct RecalculBilan {
    int32_t tva = 0;           // VAT and parafiscal-tax code indexes above 9 reset
    int32_t qte = 0;           // lines deleted for an impossible quantity or an empty count item
    int32_t deee = 0;          // eco-tax amount residues zeroed
    int32_t frnCode = 0;       // main-supplier codes of items corrected
    int32_t artComp = 0;       // kit flags of items without components cleared
    int32_t misPieces = 0;     // lines whose document was missing
    int32_t wrongDate = 0;     // invalid dates replaced
    int32_t depots = 0;        // empty warehouse codes filled
    int32_t devises = 0;       // empty currency codes filled
    int32_t codeArtMaster = 0; // master-item codes copied into lines
    int32_t pieces = 0, lignes = 0, lignesArticles = 0, articles = 0;
};

enum class RecalculFin { Fait, Annule, Echec };

// The steps in the order they run, by the string id of their label.
extern const std::array<uint32_t, 14> kEtapesRecalcul;

// Runs the recalculation on the open dossier. `progress` (may be null) shows the bar of each
// step and is asked between records whether the user cancelled; `etape` (may be empty) is told
// the index in kEtapesRecalcul of each step as it begins. Without `statistiques`, the last
// step (the statistics rebuilt from the documents) is left to the caller, which rebuilds them
// itself afterwards.
RecalculFin RecalculDonnees(IProgressDlg* progress, const std::function<void(int)>& etape,
                            RecalculBilan& bilan, bool statistiques = true);

// How many item and statistics records the documents' posting keeps in memory before writing
// them (20,000 unless set): each record is written once for all the documents that post into
// it while kept, and the items whose figures the run clears wait there too (up to half that
// figure), written once with what the documents post into them, not at all when that is what
// they held; with 0, each document writes its own at its end and a cleared item is written at
// once. Gives the previous figure.
size_t SetPostesEnMemoire(size_t records);

} // namespace tx::upgrade
