/*
 * Fills a five-row table from a family's price levels, one row each, and writes the current row's
 * coefficient and rounding flag back to the level it names.
 */
#include "cards/items/FamilyRoundingRows.h"

#include <cstring>

namespace tx::cards::items {

FamilyRoundingRows::FamilyRoundingRows()
    : GDataTable(int(tx::rec::FamilleArrondi::kTable), nullptr, -1, 0, false) {}

bool FamilyRoundingRows::Load(const tx::rec::Famille& family) {
    SetKeyRange(0, nullptr, 0, nullptr, 0);
    DeleteLoop();
    for (int level = 0; level < kRows; ++level) {
        std::memset(GetBuffer(), 0, size_t(GetSizeBuffer()));
        tx::rec::FamilleArrondi row = Rec();
        row.SetNiveau(uint8_t(level));
        row.SetCoefficient(family.Coeff(level));
        row.SetArrondi(family.Arrondi(level));
        // A failed insert ends the load, with the lower levels' rows already in the table.
        if (Insert() < 0)
            return false;
    }
    return true;
}

void FamilyRoundingRows::StoreRow(tx::rec::Famille family) const {
    const tx::rec::FamilleArrondi row = Rec();
    // Levels run from 0 to 4; a row holding 5 or more writes nothing.
    if (row.Niveau() >= kRows)
        return;
    family.SetCoeff(row.Niveau(), row.Coefficient());
    family.SetArrondi(row.Niveau(), row.Arrondi());
}

} // namespace tx::cards::items
