/*
 * Picks an image number for a grid cell from one field of the document on its row. The base class
 * fills the cell first, then the field's offset selects which flag or code of the record is
 * tested, and the result goes into the cell's image. The record is read in place from the table's
 * buffer, so the buffer must hold that very row.
 */
#include "doclists/lists/GridDataPieces.h"

#include "dictionary/rec/Piece.h"
#include "lists/grid/GridCol.h"
#include "platform/dictionary/DRubricTable.h"
#include "platform/engine/EDataTable.h"
#include "platform/ui/grid/UGCell.h"
#include "tables/base/AppTables.h"

#include <string>

using tx::rec::Piece;

namespace {
std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && (text.back() == ' ' || text.back() == '\0'))
        text.remove_suffix(1);
    return text;
}
} // namespace

UINT CGridDataPieces::Marker(uint32_t offset, const Piece& piece,
                             std::string_view dossierCurrency) {
    switch (offset) {
    case Piece::kCodeDeviseOffset: {
        // Padding is cut on both sides before comparing: "USD  " against a dossier in "EUR" gives
        // 4111, while "EUR " or a blank code gives 0.
        const std::string_view code = Trimmed(piece.CodeDevise());
        return !code.empty() && code != Trimmed(dossierCurrency) ? kForeignCurrency : 0;
    }
    case Piece::kImprimeOffset:
        return piece.Imprime() != 0 ? kPrinted : 0;
    case Piece::kEcheancesFigeesOffset:
        return piece.EcheancesFigees() != 0 ? kFixedDueDates : 0;
    case Piece::kValideeOffset:
        return piece.Validee() != 0 ? kValidated : 0;
    default:
        return 0;
    }
}

void CGridDataPieces::GetCell(int col, long row, CUGCell& cell) {
    CGridData::GetCell(col, row, cell);
    EDataTable* table = GetTable();
    // Negative indexes yield no column, so such cells keep what the base class put in them.
    const CGridCol* column = col >= 0 && row >= 0 ? GetColumn(col) : nullptr;
    // Only the document's own fields, on a row whose record the table holds.
    if (column == nullptr || table == nullptr || column->GetVariable() == nullptr ||
        !column->GetLinks().empty() || GetPosition(row) < 0 ||
        table->GetCurrent() != GetPosition(row))
        return;
    // This local keeps the text alive while Marker looks at it through a view.
    const Chaine dossierCurrency = AppTables::Get().DeviseDossier();
    cell.image = Marker(column->GetVariable()->GetOffset(), Piece(table->GetBuffer()),
                        dossierCurrency.c_str());
}
