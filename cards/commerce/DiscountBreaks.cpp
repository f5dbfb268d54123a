/*
 * Turns the flat threshold and rate arrays of a discount record into a table of six rows by five
 * columns that a grid can edit, and back. Load and Store share the cell mapping of Cell and
 * SetCell, so the two must change together.
 */
#include "cards/commerce/DiscountBreaks.h"

#include <cstring>

using tx::rec::Remise;

namespace {

// The matrix of a discount code's record: the thresholds, then the rates of price list 1 to 5
// break after break.
double Cell(const Remise& discount, int row, int column) {
    // With five breaks, row 2 and column 3 give rate (2 - 1) * 5 + 3 = 8.
    return row == 0 ? discount.SeuilVente(column)
                    : discount.TauxVente((row - 1) * CRemiseMatrice::kBreaks + column);
}

void SetCell(Remise& discount, int row, int column, double value) {
    if (row == 0)
        discount.SetSeuilVente(column, value);
    else
        discount.SetTauxVente((row - 1) * CRemiseMatrice::kBreaks + column, value);
}

} // namespace

CRemiseMatrice::CRemiseMatrice()
    : GDataTable(int(tx::rec::RemiseMatrice::kTable), nullptr, -1, 0, false) {}

bool CRemiseMatrice::Load(const Remise& discount) {
    SetKeyRange(0, nullptr, 0, nullptr, 0);
    DeleteLoop();
    for (int row = 0; row < kRows; ++row) {
        // Clears what the previous row left in the shared buffer.
        std::memset(GetBuffer(), 0, size_t(GetSizeBuffer()));
        tx::rec::RemiseMatrice line = Rec();
        line.SetLigne(uint8_t(row));
        for (int column = 0; column < kBreaks; ++column)
            line.SetValeurCA(column, Cell(discount, row, column));
        if (Insert() < 0)
            return false;
    }
    return true;
}

// Remise is a view on the record buffer, so the copy passed by value still changes the caller's
// record. A row that cannot be read leaves its values there unchanged.
void CRemiseMatrice::Store(Remise discount) {
    for (int row = 0; row < kRows; ++row)
        if (ReadLine(row))
            for (int column = 0; column < kBreaks; ++column)
                SetCell(discount, row, column, Rec().ValeurCA(column));
}

bool CRemiseMatrice::ReadLine(int row) {
    const unsigned char key = uint8_t(row);
    // The range is tested on the int, because the one-byte key would turn 256 into row 0.
    return row >= 0 && row < kRows && GetEqual(0, &key, 1) >= 0;
}
