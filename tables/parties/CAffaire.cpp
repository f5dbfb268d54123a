// Business cases.
#include "tables/parties/CAffaire.h"

#include "dictionary/rec/HistAction.h"
#include "resources/StringIds.h"
#include "tables/parties/PartyKeys.h"

#include <cstring>

using tx::parties::RangeHasRecord;
using tx::parties::WithinBounds;

namespace {
// Dates a new case, looks one up by code, and screens it for printing or deletion. The methods
// work on the record in the table's buffer: a lookup loads it, then the filter and the deletion
// check read it. The check searches the action history through a table object of its own.
constexpr int kKeyHistoriqueAffaire = 7;
// Six characters and a closing zero; the copy below stops one byte short to keep that zero.
constexpr int kAffaireWidth = 7;
} // namespace

CAffaire::CAffaire() : GDataTable(int(tx::rec::Affaire::kTable)) {}

void CAffaire::InitBuffer() {
    GDataTable::InitBuffer();
    EDate today;
    today.Today();
    Rec().SetDateCreationAffaire(today);
    Rec().SetDateClotureAffaire(today);
}

int32_t CAffaire::LitCode(const Chaine& code) {
    if (code.IsEmpty())
        return -1;
    char cle[tx::rec::Affaire::kCodeAffaireWidth] = {};
    // The zeroed array always stays terminated; a longer code is cut to fit before the search.
    std::strncpy(cle, code.c_str(), sizeof cle - 1);
    return GetEqual(0, cle, sizeof cle);
}

bool CAffaire::IsInFilter() {
    if (Criteres == nullptr)
        return true;
    using F = tx::rec::FiltreAffaire;
    // The bounds are read as raw bytes at the offsets of FiltreAffaire.
    const char* f = reinterpret_cast<const char*>(Criteres);
    auto r = Rec();
    return WithinBounds(r.CodeAffaire(), f + F::kCodeAffaireMinOffset, F::kCodeAffaireMinWidth,
                        f + F::kCodeAffaireMaxOffset, F::kCodeAffaireMaxWidth, false) &&
           WithinBounds(r.LibelleAffaire(), f + F::kLibelleMinOffset, F::kLibelleMinWidth,
                        f + F::kLibelleMaxOffset, F::kLibelleMaxWidth, true);
}

bool CAffaire::IsSupprimable(CWnd* parent, bool show) {
    GDataTable history{int(tx::rec::HistAction::kTable)};
    char code[kAffaireWidth] = {};
    const std::string_view own = Rec().CodeAffaire();
    std::memcpy(code, own.data(), std::min(own.size(), size_t(kAffaireWidth - 1)));
    if (!RangeHasRecord(history, kKeyHistoriqueAffaire, code, kAffaireWidth))
        return true;
    // Only the message is optional: the answer is false with or without a window.
    if (show && parent != nullptr)
        tx::parties::MessageCode(parent, tx::res::ids::kAffaireUtilisee, own,
                                 tx::res::ids::kSuppressionImpossible);
    return false;
}
