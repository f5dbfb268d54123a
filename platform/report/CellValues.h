// What a text of a printed page is worth in a spreadsheet cell: an amount or a quantity as
// printed ("3 932,58", "-12,00 €", "4") is a number to show with the same decimals, a date
// ("03/03/2026") a date; everything else, codes with their leading zeros and long numbers
// such as identifiers included, stays text.
#pragma once

#include <QString>

#include <string>

namespace tx::report {

struct CellValue {
    enum class Kind { Text, Number, Date } kind = Kind::Text;
    double number = 0;
    int year = 0, month = 0, day = 0;
    std::string format; // the spreadsheet's number format ("#,##0.00", "dd/mm/yyyy")
};

CellValue ReadCellValue(const QString& text);

} // namespace tx::report
