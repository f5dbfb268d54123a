// The grid data of a document list: a marker drawn before some cells of a document's row — in
// its currency's column when it is not in the dossier's currency, in the printed flag's column
// when printed, in the fixed due dates' column when they are fixed, in the validated flag's
// column for a validated invoice.
#pragma once

#include "lists/grid/GridData.h"

#include <string_view>

namespace tx::rec {
class Piece;
}

class CGridDataPieces : public CGridData {
public:
    static constexpr UINT kForeignCurrency = 4111, kPrinted = 4178, kFixedDueDates = 4325,
                          kValidated = 7140;

    void GetCell(int col, long row, CUGCell& cell) override;
    // The marker of the column of the document field at `offset` for `piece`; 0 for none. An
    // empty currency code is the dossier's.
    static UINT Marker(uint32_t offset, const tx::rec::Piece& piece,
                       std::string_view dossierCurrency);
};
