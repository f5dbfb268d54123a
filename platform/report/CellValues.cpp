// Spreadsheet values of printed texts (see CellValues.h).
#include "platform/report/CellValues.h"

#include <QDate>
#include <QRegularExpression>

namespace tx::report {

namespace {

// An identifier-length run of digits (a SIRET, a bar code) is no quantity.
constexpr int kLongestPlainInteger = 9;

// Takes a match of the number pattern in ReadCellValue, whose groups are 1 the sign, 2 the integer
// part, 3 the decimals and 4 the euro sign; reordering them there breaks this. An empty CellValue
// means text.
CellValue NumberOf(const QRegularExpressionMatch& match) {
    const QString integer = match.captured(2);
    const QString decimals = match.captured(3);
    // Only separators make the two counts differ: "3 932" has 5 characters but 4 digits.
    const bool grouped = integer.size() != integer.count(QRegularExpression("[0-9]"));
    QString digits = integer;
    digits.remove(QRegularExpression("[^0-9]"));
    // "007" stays text while "0,50" passes, its integer part being one digit. Ten digits in a row
    // stay text, but "1234567890,00" is a number because of its decimals.
    if ((digits.size() > 1 && digits.startsWith('0')) ||
        (!grouped && decimals.isEmpty() && digits.size() > kLongestPlainInteger))
        return {};
    CellValue value;
    value.kind = CellValue::Kind::Number;
    value.number = (digits + (decimals.isEmpty() ? "" : "." + decimals)).toDouble();
    if (!match.captured(1).isEmpty())
        value.number = -value.number;
    // "4" gives "0", "1 250" gives "#,##0" and "12,5" gives "#,##0.0".
    value.format = grouped || !decimals.isEmpty() ? "#,##0" : "0";
    if (!decimals.isEmpty())
        value.format += "." + std::string(size_t(decimals.size()), '0');
    if (!match.captured(4).isEmpty())
        value.format += " \"\u20ac\"";
    return value;
}

} // namespace

CellValue ReadCellValue(const QString& text) {
    // Groups of three digits apart by a blank, a no-break or a narrow no-break space.
    static const QRegularExpression number(
        "^(-)?([0-9]{1,3}(?:[ \u00a0\u202f][0-9]{3})+|[0-9]+)(?:,([0-9]+))?"
        "((?:[ \u00a0\u202f]?\u20ac))?$");
    static const QRegularExpression date("^([0-9]{2})/([0-9]{2})/([0-9]{4})$");
    const QString trimmed = text.trimmed();
    if (const auto match = number.match(trimmed); match.hasMatch())
        return NumberOf(match);
    if (const auto match = date.match(trimmed); match.hasMatch()) {
        const QDate day(match.captured(3).toInt(), match.captured(2).toInt(),
                        match.captured(1).toInt());
        // "31/02/2026" fits the pattern but is no day, so it stays text.
        if (day.isValid())
            return {CellValue::Kind::Date, 0, day.year(), day.month(), day.day(), "dd/mm/yyyy"};
    }
    return {};
}

} // namespace tx::report
