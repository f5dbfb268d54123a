#include "windows/bound/BoundText.h"

#include "core/Currency.h"
#include "core/LanguageInfos.h"
#include "env/Date.h"
#include "env/DateText.h"
#include "env/Time.h"
#include "fields/ErBuffer.h"

#include <charconv>
#include <string>

namespace tx::bound {

namespace {

Chaine Trimmed(const Chaine& text) {
    Chaine out(text);
    const Chaine blanks(" \t\xA0");
    out.TrimLeft(blanks);
    out.TrimRight(blanks);
    return out;
}

bool ParseNumber(const Chaine& text, ErBuffer& value, const ELanguageInfos& language) {
    std::string number;
    if (Trimmed(text).GetLength() == 0)
        number.push_back('0');
    else if (!CanonicalNumber(text, language, number))
        return false;
    const char* first = number.data();
    const char* last = first + number.size();
    if (IsIntegerType(value.Type())) {
        int64_t n = 0;
        if (std::from_chars(first, last, n).ptr != last)
            return false;
        const int64_t old = value.AsInt64();
        value.SetInt64(n);
        if (value.AsInt64() != n) { // does not fit the type
            value.SetInt64(old);
            return false;
        }
        return true;
    }
    if (value.Type() == kTypeCurrency) {
        ECurrency amount;
        if (!amount.Parse(number.c_str()))
            return false;
        value.SetCurrency(amount);
        return true;
    }
    double d = 0;
    if (std::from_chars(first, last, d).ptr != last)
        return false;
    value.SetDouble(d);
    return true;
}

} // namespace

bool CanonicalNumber(const Chaine& text, const ELanguageInfos& language, std::string& out) {
    const Chaine& thousands = language.ThousandsSeparator();
    const Chaine& decimal = language.DecimalSeparator();
    const char thousandsMark = thousands.GetLength() > 0 ? thousands.GetAt(0) : ' ';
    const char decimalMark = decimal.GetLength() > 0 ? decimal.GetAt(0) : '.';
    out.clear();
    bool digits = false, point = false;
    for (int i = 0; i < text.GetLength(); ++i) {
        const char c = text.GetAt(i);
        if (c >= '0' && c <= '9') {
            out += c;
            digits = true;
        } else if (c == decimalMark || (c == '.' && thousandsMark != '.')) {
            if (point)
                return false;
            point = true;
            out += '.';
        } else if (c == ' ' || c == '\xA0' || c == thousandsMark) {
            if (point)
                return false;
        } else if ((c == '-' || c == '+') && out.empty()) {
            if (c == '-')
                out += '-';
        } else {
            return false;
        }
    }
    return digits;
}

bool IsAmountType(int type) {
    return type == kTypeDouble || type == kTypeFloat || type == kTypeDec32 || type == kTypeDec64 ||
           type == kTypeCurrency;
}

bool IsIntegerType(int type) {
    switch (type) {
    case kTypeInt32:
    case kTypeInt8:
    case kTypeUInt8:
    case kTypeInt16:
    case kTypeUInt16:
    case kTypeUInt32:
    case kTypeInt:
    case kTypeInt64:
        return true;
    default:
        return false;
    }
}

Chaine TextOfValue(const ErBuffer& value, const ELanguageInfos& language, int decimals) {
    const int type = value.Type();
    if (IsAmountType(type))
        return language.FormatAmount(value.AsDouble(), decimals);
    if (IsIntegerType(type))
        return language.FormatInteger(value.AsInt64());
    if (type == kTypeDate) {
        const sDate date = value.AsDate();
        return date.IsEmpty() ? Chaine() : FormatDate(language, date);
    }
    if (type == kTypeTime)
        return FormatTime(language, value.AsTime());
    return value.AsChaine();
}

bool ParseValue(const Chaine& text, ErBuffer& value, const ELanguageInfos& language) {
    const int type = value.Type();
    if (IsAmountType(type) || IsIntegerType(type))
        return ParseNumber(text, value, language);
    if (type == kTypeDate) {
        sDate date;
        if (Trimmed(text).GetLength() > 0 && (!ParseDate(language, text, date) || !date.IsValid()))
            return false;
        value.SetDate(date);
        return true;
    }
    if (type == kTypeTime) {
        sTime time;
        // The language's pattern in full, else the hours and minutes a user types ("14:30").
        if (Trimmed(text).GetLength() > 0 && !ParseTime(language, text, time) &&
            !time.ParseFree(text))
            return false;
        value.SetTime(time);
        return true;
    }
    value.SetChaine(text);
    return true;
}

} // namespace tx::bound
