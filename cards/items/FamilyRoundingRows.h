// The five price levels of an item family as the rows of its rounding grid: each row holds a
// copy of its level's coefficient and rounding flag, loaded from the family and written back
// to it.
#pragma once

#include "dictionary/rec/Famille.h"
#include "dictionary/rec/FamilleArrondi.h"
#include "dossier/GDataTable.h"

namespace tx::cards::items {

class FamilyRoundingRows : public GDataTable {
public:
    static constexpr int kRows = 5;
    // The rows' coefficient and rounding flag (dictionary variables of the rows).
    enum : uint32_t { kCoefficient = 59994, kRounding = 59995 };

    FamilyRoundingRows();

    tx::rec::FamilleArrondi Rec() const { return tx::rec::FamilleArrondi(GetBuffer()); }
    // The five rows made again from `family`.
    bool Load(const tx::rec::Famille& family);
    // The row in the buffer written into its level of `family`.
    void StoreRow(tx::rec::Famille family) const;
};

} // namespace tx::cards::items
