// A display format: how a value of one kind of data (text, integer, decimal, date, time, yes/no)
// is written in lists, grids and pages, and in which colour. A format belongs to the category of
// its data type; the program's list (ListFormat.h) holds built-in formats, which cannot be
// deleted, and the user's own.
#pragma once

#include "core/Chaine.h"

#include <cstdint>

struct sDate;
struct sTime;

// The categories of formats, in the order lists show them.
enum class FormatCategory : int { Text, Integer, Decimal, Date, Time, Boolean };
inline constexpr int kFormatCategoryCount = 6;

// How a text format writes the letters.
enum class TextCase : int { Unchanged, Upper, Lower };

// A value written through a format, with the colour to draw it in (0xRRGGBB).
struct FormattedValue {
    Chaine text;
    uint32_t colour = 0;
};

class CFormat {
public:
    // Data types of the dictionary that have formats: 0 text, 1 integer, 2, 12, 20 and 23
    // decimals, 4 date, 5 time, 19 yes/no.
    static bool CategoryOfType(int type, FormatCategory& category);
    // The type a new format of the category is made for.
    static int TypeOfCategory(FormatCategory category);

    // A decimals count with this bit set is not fixed: the value shows the decimals it has.
    static constexpr uint16_t kDecimalsNotFixed = 0x8000;
    static constexpr int kMaxDecimals = 9;
    static constexpr uint32_t kBlack = 0x000000;
    static constexpr uint32_t kRed = 0xC00000;

    uint32_t id = 0;
    Chaine description;
    int16_t type = 0;
    uint16_t decimals = kDecimalsNotFixed;
    uint16_t builtIn = 0;
    uint16_t isDefault = 0;
    uint32_t negativeColour = kBlack;
    uint32_t zeroColour = kBlack;
    uint32_t positiveColour = kBlack;
    // Numbers: digits grouped by thousands, and a text written after the value (" %").
    bool grouped = false;
    Chaine suffix;
    // Dates and times: the pattern ("dd/MM/yyyy", "HH:mm").
    Chaine pattern;
    // Yes/no: the texts of both answers.
    Chaine yesText, noText;
    TextCase textCase = TextCase::Unchanged;

    FormatCategory Category() const;
    // Whether the format is made for values of the dictionary type `type`.
    bool IsThisType(int type) const;
    bool HasFixedDecimals() const { return (decimals & kDecimalsNotFixed) == 0; }

    FormattedValue SetFormatString(const Chaine& value) const;
    FormattedValue SetFormatInteger(int64_t value) const;
    FormattedValue SetFormatDecimal(double value) const;
    FormattedValue SetFormatDate(const sDate& value) const;
    FormattedValue SetFormatTime(const sTime& value) const;
    FormattedValue SetFormatBoolean(bool value) const;
    // The value of dictionary type `type` stored in `data` (`length` bytes: a text, a 1-, 2-, 4-
    // or 8-byte integer, a double or a float, a date, a time, a yes/no byte).
    FormattedValue FormatVariable(int type, const void* data, int length) const;

    // Whether the properties are sound for the category, the description aside; when not,
    // `messageId` receives the string that says why and `detail` what it names.
    bool CheckProperties(uint32_t& messageId, Chaine& detail) const;

private:
    FormattedValue SignedColour(Chaine text, double value) const;
};
