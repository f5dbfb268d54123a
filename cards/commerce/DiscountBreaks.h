// The sales breaks of a discount code as its card edits them: six lines in a working table of
// their own, the five thresholds first, then the five discounts of each price list at each
// break. They are read from the code's record and written back into it.
#pragma once

#include "dictionary/rec/Remise.h"
#include "dictionary/rec/RemiseMatrice.h"
#include "dossier/GDataTable.h"

class CRemiseMatrice : public GDataTable {
public:
    static constexpr int kRows = 6;
    static constexpr int kBreaks = tx::rec::Remise::kSeuilVenteCount;
    // The first variable of the five values, with the decimals of a turnover or a quantity
    // break; the values that follow are its elements.
    enum : uint32_t { kTurnoverValues = 59952, kQuantityValues = 59958 };

    CRemiseMatrice();

    tx::rec::RemiseMatrice Rec() const { return tx::rec::RemiseMatrice(GetBuffer()); }

    // The six lines made again from `discount`.
    bool Load(const tx::rec::Remise& discount);
    // Every line written into `discount`: line 0 to the thresholds, lines 1 to 5 to the
    // discounts of price lists 1 to 5.
    void Store(tx::rec::Remise discount);
    // Line `row` (from 0) in the buffer; false when there is none.
    bool ReadLine(int row);
};
