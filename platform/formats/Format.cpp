/*
 * Writes values as display text with a colour, and checks whether a format's properties suit its
 * category. FormatVariable decodes raw bytes according to the value's own data type, then hands
 * the typed value to the SetFormat method of that category, which applies the format's fields.
 * Numbers share one path: FormatNumberText writes the digits, then SignedColour adds the suffix
 * and picks the colour. The methods change no field of the format, and those that write values do
 * not call CheckProperties, so checking is left to the caller.
 */
#include "platform/formats/Format.h"

#include "core/NumberText.h"
#include "env/Date.h"
#include "env/DateFmt.h"
#include "env/Time.h"
#include "resources/StringIds.h"

#include <cstring>
#include <string_view>

namespace {

namespace ids = tx::res::ids;

constexpr std::string_view kFormatDecimalPoint = ",";
constexpr std::string_view kFormatThousands = " ";
// Wide enough that FormatNumber never falls back to its scientific form.
constexpr int kFormatNumberWidth = 40;

// The pattern letters that name fields of a date, and of a time.
constexpr std::string_view kFormatDateLetters = "dMyDwW";
// Case matters: `m` is a time letter and `M` a date letter, so "HH:MM" is refused as a time
// pattern.
constexpr std::string_view kFormatTimeLetters = "hHmstn";

// Whether every letter of the pattern outside quotes is one of `letters`, and at least one is.
bool FormatPatternUses(const Chaine& pattern, std::string_view letters) {
    bool quoted = false, anyField = false;
    for (const char* c = pattern.c_str(); *c != '\0'; ++c) {
        // Letters between quotes are plain text; a doubled quote switches twice and leaves the
        // state as it was.
        if (*c == '\'') {
            quoted = !quoted;
            continue;
        }
        const bool letter = (*c >= 'a' && *c <= 'z') || (*c >= 'A' && *c <= 'Z');
        if (quoted || !letter)
            continue;
        if (letters.find(*c) == std::string_view::npos)
            return false;
        anyField = true;
    }
    // An unclosed quote is refused, as is a pattern without a field, such as an empty one or
    // "'dd'".
    return anyField && !quoted;
}

Chaine FormatNumberText(double value, int decimals, bool grouped) {
    Chaine text = FormatNumber(value, decimals, kFormatNumberWidth, kFormatDecimalPoint, false);
    text.TrimLeft(' ');
    return grouped ? GroupThousands(text, kFormatThousands) : text;
}

} // namespace

// `category` is left as it was for an unknown type; Category relies on this to fall back to Text.
bool CFormat::CategoryOfType(int type, FormatCategory& category) {
    switch (type) {
    case 0:
        category = FormatCategory::Text;
        return true;
    case 1:
        category = FormatCategory::Integer;
        return true;
    case 2:
    case 12:
    case 20:
    case 23:
        category = FormatCategory::Decimal;
        return true;
    case 4:
        category = FormatCategory::Date;
        return true;
    case 5:
        category = FormatCategory::Time;
        return true;
    case 19:
        category = FormatCategory::Boolean;
        return true;
    default:
        return false;
    }
}

int CFormat::TypeOfCategory(FormatCategory category) {
    // Indexed by FormatCategory, so the order must follow the enum; a category added without its
    // type here would get 0, the text type. Types 12, 20 and 23 come back as 2.
    constexpr int kTypes[kFormatCategoryCount] = {0, 1, 2, 4, 5, 19};
    return kTypes[int(category)];
}

FormatCategory CFormat::Category() const {
    FormatCategory category = FormatCategory::Text;
    CategoryOfType(type, category);
    return category;
}

bool CFormat::IsThisType(int otherType) const {
    FormatCategory other;
    // CategoryOfType goes first because `other` has no value when it returns false.
    return CategoryOfType(otherType, other) && other == Category();
}

FormattedValue CFormat::SignedColour(Chaine text, double value) const {
    if (!suffix.IsEmpty())
        text += suffix;
    // The sign is that of the value before rounding: -0.004 at two decimals takes negativeColour
    // though only zeros are shown.
    const uint32_t colour = value > 0 ? positiveColour : value < 0 ? negativeColour : zeroColour;
    return {std::move(text), colour};
}

FormattedValue CFormat::SetFormatString(const Chaine& value) const {
    Chaine text = value;
    if (textCase == TextCase::Upper)
        text.MakeUpper();
    else if (textCase == TextCase::Lower)
        text.MakeLower();
    // Text has no sign: zeroColour serves for empty text, positiveColour for the rest.
    const uint32_t colour = text.IsEmpty() ? zeroColour : positiveColour;
    return {std::move(text), colour};
}

FormattedValue CFormat::SetFormatInteger(int64_t value) const {
    return SignedColour(FormatNumberText(double(value), 0, grouped), double(value));
}

FormattedValue CFormat::SetFormatDecimal(double value) const {
    const int shown = HasFixedDecimals() ? int(decimals) : -1;
    return SignedColour(FormatNumberText(value, shown, grouped), value);
}

FormattedValue CFormat::SetFormatDate(const sDate& value) const {
    return {value.Format(DateFmt(pattern)), zeroColour};
}

FormattedValue CFormat::SetFormatTime(const sTime& value) const {
    return {value.Format(DateFmt(pattern)), zeroColour};
}

FormattedValue CFormat::SetFormatBoolean(bool value) const {
    return value ? FormattedValue{yesText, positiveColour} : FormattedValue{noText, negativeColour};
}

FormattedValue CFormat::FormatVariable(int valueType, const void* data, int length) const {
    FormatCategory category;
    if (data == nullptr || length <= 0 || !CategoryOfType(valueType, category))
        return {};
    const auto* bytes = static_cast<const unsigned char*>(data);
    switch (category) {
    case FormatCategory::Text: {
        const char* text = static_cast<const char*>(data);
        // The text ends at its first zero byte or at `length`, so a field filled to its end needs
        // no terminator.
        return SetFormatString(Chaine(text, int(strnlen(text, size_t(length)))));
    }
    case FormatCategory::Integer: {
        // memcpy reads from any alignment, and the signed types keep the sign: a single byte 0xFF
        // gives -1.
        int64_t value = 0;
        if (length == 1)
            value = int8_t(bytes[0]);
        else if (length == 2) {
            int16_t v;
            std::memcpy(&v, data, 2);
            value = v;
        } else if (length < 8) {
            int32_t v;
            std::memcpy(&v, data, 4);
            value = v;
        } else
            std::memcpy(&value, data, 8);
        return SetFormatInteger(value);
    }
    case FormatCategory::Decimal: {
        if (length < 8) {
            float value;
            std::memcpy(&value, data, 4);
            return SetFormatDecimal(double(value));
        }
        double value;
        std::memcpy(&value, data, 8);
        return SetFormatDecimal(value);
    }
    case FormatCategory::Date: {
        sDate value;
        // Fewer bytes than the structure holds are not read: the default-constructed value is
        // written instead.
        if (length >= int(sizeof value))
            std::memcpy(&value, data, sizeof value);
        return SetFormatDate(value);
    }
    case FormatCategory::Time: {
        sTime value;
        if (length >= int(sizeof value))
            std::memcpy(&value, data, sizeof value);
        return SetFormatTime(value);
    }
    case FormatCategory::Boolean:
        return SetFormatBoolean(bytes[0] != 0);
    }
    return {};
}

bool CFormat::CheckProperties(uint32_t& messageId, Chaine& detail) const {
    switch (Category()) {
    case FormatCategory::Integer:
    case FormatCategory::Text:
        return true;
    case FormatCategory::Decimal:
        // HasFixedDecimals comes first: the not-fixed mark 0x8000, read as a count, would be
        // 32768, above the limit of 9.
        if (HasFixedDecimals() && decimals > kMaxDecimals) {
            messageId = ids::kFormatDecimalesInvalides;
            detail.Format("%d", kMaxDecimals);
            return false;
        }
        return true;
    case FormatCategory::Date:
    case FormatCategory::Time: {
        const bool date = Category() == FormatCategory::Date;
        if (!FormatPatternUses(pattern, date ? kFormatDateLetters : kFormatTimeLetters)) {
            messageId = ids::kFormatModeleInvalide;
            detail = pattern;
            return false;
        }
        return true;
    }
    case FormatCategory::Boolean:
        // Only the yes text is required: an empty no text is accepted, as it differs from the
        // other.
        if (yesText.IsEmpty() || yesText == noText) {
            messageId = ids::kFormatOuiNonIdentiques;
            return false;
        }
        return true;
    }
    return true;
}
