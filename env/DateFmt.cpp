// Date and time patterns: the pattern language, writing and reading items, and the predefined
// and standard patterns.
#include "env/DateFmt.h"

#include "core/LocaleData.h"
#include "env/TimeZone.h"

#include <charconv>
#include <cstring>

namespace {

// Output with a fixed capacity that never allocates.
class Out {
public:
    Out(char* buf, size_t cap) : m_buf(buf), m_cap(cap) {}
    void Put(const char* s, size_t n) {
        // Characters beyond the capacity are dropped silently, so Length never exceeds it. A
        // length equal to the capacity may therefore mean cut text, which DateFmt::Write takes
        // into account.
        for (size_t i = 0; i < n; ++i)
            if (m_len < m_cap)
                m_buf[m_len++] = s[i];
    }
    void Put(const Chaine& c) { Put(c.c_str(), static_cast<size_t>(c.GetLength())); }
    void Put(char c) { Put(&c, 1); }
    // v in decimal, at least minDigits digits (after the sign).
    void Number(int64_t v, int minDigits) {
        char digits[24];
        bool negative = v < 0;
        // Negating as unsigned avoids the overflow that the smallest int64_t would cause. The sign
        // is written before the padding, so -5 with two digits gives -05.
        uint64_t u = negative ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
        auto res = std::to_chars(digits, digits + sizeof digits, u);
        int n = static_cast<int>(res.ptr - digits);
        if (negative)
            Put('-');
        for (int i = n; i < minDigits; ++i)
            Put('0');
        Put(digits, static_cast<size_t>(n));
    }
    size_t Length() const { return m_len; }

private:
    char* m_buf;
    size_t m_cap;
    size_t m_len = 0;
};

bool StartsNoCase(const char* s, int length, const Chaine& word) {
    int n = word.GetLength();
    // An empty word must not match, or a blank name or designator in the language data would be
    // found at the start of any text.
    if (n == 0 || n > length)
        return false;
    for (int i = 0; i < n; ++i)
        if (ToUpperChar(s[i]) != ToUpperChar(word.GetAt(i)))
            return false;
    return true;
}

} // namespace

DateFmt::DateFmt() : m_language(static_cast<uint32_t>(kFormatLocale)) {}

DateFmt::DateFmt(const Chaine& pattern, int32_t locale)
    : m_language(static_cast<uint32_t>(kFormatLocale)) {
    // The result is dropped here, so a pattern that gives no items leaves an empty format without
    // any signal.
    Parse(pattern, locale, true);
}

void DateFmt::BindLocale(int32_t locale) {
    // The language data is rebuilt when the locale changes or when none is loaded yet; otherwise
    // the present data is kept.
    if (locale != m_locale || m_language.GetLCID() == 0) {
        m_locale = locale;
        m_language = ELanguageInfos(static_cast<uint32_t>(locale));
    }
}

void DateFmt::SetLocale(int32_t locale) {
    if (locale != m_locale) {
        BindLocale(locale);
        m_fullYear = true;
    }
}

int DateFmt::TwoDigitYearMax() const {
    return m_language.TwoDigitYearMax();
}

int DateFmt::ExpandTwoDigitYear(int twoDigits) const {
    int most = TwoDigitYearMax();
    // A locale without a limit falls back to 2029 when reading, while WriteTo treats the same 0 as
    // having no window and writes two digits.
    if (most == 0)
        most = 2029;
    const int century = most - most % 100;
    // The limit's last two digits split the hundred years between two centuries. With 2029, 24
    // gives 2024 and 85 gives 1985.
    return twoDigits >= most % 100 ? century - 100 + twoDigits : century + twoDigits;
}

void DateFmt::AddItem(DateTimeField field, int32_t width, const Chaine& literal) {
    DateFmtItem item;
    item.field = field;
    item.width = width;
    item.literal = literal;
    m_items.Add(item);
}

// Cuts the pattern into items, each a field with the literal text that follows it. Runs of one
// letter make a field and their length picks its width code, which is not always a digit count: 5
// and 6 choose the two forms of names. The old items are dropped first, and false means that
// nothing came out of the pattern.
bool DateFmt::Parse(const Chaine& pattern, int32_t locale, bool extendedLetters) {
    m_items.RemoveAll();
    BindLocale(locale);
    m_fullYear = true;
    // Without the extended letters, D, w, W, z, Z and n are plain text. SetStandard reads the
    // language's own patterns that way.
    const char* letters = extendedLetters ? "'dMyhHmstDwWzZn" : "'dMyhHmst";
    const char* s = pattern.c_str();
    int length = pattern.GetLength();
    // A first item without a field takes any text before the first field, so appendLiteral has a
    // last item to add to from the start.
    AddItem(DTF_Literal, 0, Chaine());
    // Hours written with 'h' are on a 12-hour clock when the pattern has a designator.
    PTableau<int> lowerHours;
    bool hasDesignator = false;
    auto appendLiteral = [this](const char* text, int n) {
        if (n > 0)
            m_items.ElementAt(m_items.GetSize() - 1).literal += Chaine(text, n);
    };
    int i = 0;
    while (i < length) {
        int start = i;
        // strchr also finds the terminating zero, so a zero character inside the pattern is tested
        // apart and kept as text. Without that test it would be taken for a field letter.
        while (i < length && (s[i] == 0 || std::strchr(letters, s[i]) == nullptr))
            ++i;
        appendLiteral(s + start, i - start);
        if (i >= length)
            break;
        char c = s[i];
        if (c == '\'') {
            ++i;
            Chaine quoted;
            while (i < length) {
                if (s[i] == '\'') {
                    // Two quotes inside quoted text stand for one, and a single quote ends it. If
                    // the closing quote is missing, the rest of the pattern is text.
                    if (i + 1 < length && s[i + 1] == '\'') {
                        quoted += '\'';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                quoted += s[i++];
            }
            appendLiteral(quoted.c_str(), quoted.GetLength());
            continue;
        }
        int n = 0;
        while (i < length && s[i] == c)
            ++i, ++n;
        DateTimeField field = DTF_Literal;
        int width = 0;
        switch (c) {
        case 'd':
            field = n <= 2 ? DTF_Day : DTF_DayOfWeek;
            width = n <= 2 ? n : n == 3 ? 5 : 6;
            break;
        case 'M':
            field = DTF_Month;
            width = n <= 2 ? n : n == 3 ? 5 : 6;
            break;
        case 'y':
            field = DTF_Year;
            // Three or more letters all give the four-digit year, so yyy and yyyy behave alike.
            width = n <= 2 ? n : 4;
            break;
        case 'h':
        case 'H':
            field = DTF_Hour;
            width = n == 1 ? 1 : 2;
            // The index is noted before AddItem runs, so the current size is the place that this
            // hour item is about to take.
            if (c == 'h')
                lowerHours.Add(m_items.GetSize());
            break;
        case 'm':
            field = DTF_Minute;
            width = n == 1 ? 1 : 2;
            break;
        case 's':
            field = DTF_Second;
            width = n == 1 ? 1 : 2;
            break;
        case 't':
            field = DTF_AmPm;
            width = n == 1 ? 5 : 6;
            hasDesignator = true;
            break;
        case 'D':
            field = DTF_DayOfYear;
            width = n <= 2 ? n : 3;
            break;
        case 'w':
            field = DTF_Week;
            width = 1;
            break;
        case 'W':
            field = DTF_DayInWeek;
            width = n == 1 ? 1 : 2;
            break;
        case 'z':
            field = DTF_Offset;
            // Code 2 writes the offset without a colon, as in +0530, and code 4 with one, as in
            // +05:30.
            width = n == 1 ? 2 : 4;
            break;
        case 'Z':
            field = DTF_Zone;
            width = 5;
            break;
        case 'n':
            field = DTF_Fraction;
            // The codes 1 to 4 stand for 2, 3, 6 and 9 digits when written, so nnn gives code 2
            // and shows milliseconds.
            width = n <= 2 ? 1 : n == 3 ? 2 : n <= 6 ? 3 : 4;
            break;
        default:
            break;
        }
        AddItem(field, width, Chaine());
    }
    // This waits for the end of the pattern because the designator may come after the hours. It
    // must also run before the leading item is removed, since the noted indexes count that item.
    // Hours written with H stay on 24 hours even beside a designator.
    if (hasDesignator)
        for (int k = 0; k < lowerHours.GetSize(); ++k)
            m_items.ElementAt(lowerHours[k]).field = DTF_Hour12;
    // A pattern that starts with a field leaves the leading item blank, and it is dropped. An
    // empty pattern then has no items at all, which makes the result false.
    if (m_items[0].literal.IsEmpty())
        m_items.RemoveAt(1, 0);
    return !m_items.IsEmpty();
}

// Rebuilds a pattern from the items by turning width codes back into letter runs. Run lengths that
// Parse treats alike come back in one form: yyy returns as yyyy.
Chaine DateFmt::ToPattern() const {
    Chaine result;
    for (int i = 0; i < m_items.GetSize(); ++i) {
        const DateFmtItem& item = m_items[i];
        int w = item.width;
        const char* letters = "";
        switch (item.field) {
        case DTF_Day:
            letters = w == 1 ? "d" : w == 2 ? "dd" : "";
            break;
        case DTF_Month:
            letters = w == 1 ? "M" : w == 5 ? "MMM" : w == 6 ? "MMMM" : "MM";
            break;
        case DTF_Year:
            letters = w == 1 ? "y" : w == 2 ? "yy" : w == 3 ? "yyy" : "yyyy";
            break;
        case DTF_Week:
            letters = "ww";
            break;
        case DTF_DayOfYear:
            letters = "DDD";
            break;
        case DTF_DayOfWeek:
            letters = w == 5 ? "ddd" : w == 6 ? "dddd" : "";
            break;
        case DTF_DayInWeek:
            letters = "W";
            break;
        case DTF_Hour:
            letters = w == 1 ? "H" : "HH";
            break;
        case DTF_Hour12:
            // Parse gives this field just to patterns with a designator, so h reads back as a
            // 12-hour field as long as that item is there too.
            letters = w == 1 ? "h" : "hh";
            break;
        case DTF_Minute:
            letters = w == 1 ? "m" : "mm";
            break;
        case DTF_Second:
            letters = w == 1 ? "s" : "ss";
            break;
        case DTF_Fraction:
            letters = w == 1 ? "nn" : w == 2 ? "nnn" : w == 3 ? "nnnnnn" : "nnnnnnnnn";
            break;
        case DTF_AmPm:
            letters = w == 5 ? "t" : "tt";
            break;
        case DTF_Zone:
            letters = "Z";
            break;
        case DTF_Offset:
            letters = w == 2 ? "z" : "zz";
            break;
        default:
            break;
        }
        result += letters;
        if (item.literal.IsEmpty())
            continue;
        // A single space is left bare. Other text is quoted, even when it holds no pattern letter,
        // so letters such as d or T come back as text.
        if (item.literal == " ") {
            result += item.literal;
            continue;
        }
        // Quotes inside the literal are doubled so that the pattern reads back the same.
        result += '\'';
        for (int k = 0; k < item.literal.GetLength(); ++k) {
            char c = item.literal.GetAt(k);
            result += c;
            if (c == '\'')
                result += '\'';
        }
        result += '\'';
    }
    return result;
}

DateFieldMap DateFmt::GetFields() const {
    DateFieldMap map;
    for (int i = 0; i < m_items.GetSize(); ++i)
        if (m_items[i].field != DTF_Literal)
            map.Set(m_items[i].field, 0);
    return map;
}

// Writes each field followed by its literal and returns the number of characters, without a
// terminating zero. Text that does not fit is cut. A result of 0 means that nothing usable was
// written, although the buffer may already hold the start of a text.
size_t DateFmt::WriteTo(char* buf, size_t capacity, const DateFieldMap& map) const {
    // A pattern made of text alone gives an empty map through GetFields, so it writes nothing
    // here.
    if (map.IsEmpty())
        return 0;
    Out out(buf, capacity);
    for (int i = 0; i < m_items.GetSize(); ++i) {
        const DateFmtItem& item = m_items[i];
        if (item.field != DTF_Literal) {
            // One missing field voids the whole text rather than leaving a gap in it.
            if (!map.Has(item.field))
                return 0;
            int32_t v = map.Get(item.field);
            int w = item.width;
            switch (item.field) {
            case DTF_Day:
                out.Number(v, w == 1 ? 1 : 2);
                break;
            case DTF_Month:
                // A number outside 1 to 12 has no name and would index outside the list, so
                // nothing is written for it. Its literal still follows.
                if ((w == 5 || w == 6) && v >= 1 && v <= 12)
                    out.Put(m_language.MonthNames(w == 5)[v - 1]);
                else if (w != 5 && w != 6)
                    out.Number(v, w == 1 ? 1 : 2);
                break;
            case DTF_Year:
                if (w == 1) {
                    out.Number(v % 10, 1);
                } else if (w == 2) {
                    int y = TwoDigitYearMax();
                    // Two digits are used just for years strictly inside the window. With a limit
                    // of 2029, 2024 gives 24, but 1900 is written whole, since 00 would be read as
                    // 2000.
                    bool whole = m_fullYear && y != 0 && (v <= y - 100 || v >= y);
                    out.Number(whole ? v : v % 100, 2);
                } else if (w == 4) {
                    out.Number(v, 4);
                }
                break;
            case DTF_Week:
                if (w == 2) {
                    out.Put('W');
                    out.Number(v, 2);
                }
                break;
            case DTF_DayOfYear:
                if (w == 3)
                    out.Number(v, 3);
                break;
            case DTF_DayOfWeek:
                if ((w == 5 || w == 6) && v >= 1 && v <= 7)
                    out.Put(m_language.DayNames(w == 5)[v - 1]);
                break;
            case DTF_DayInWeek:
                if (w == 1)
                    out.Number(v, 1);
                break;
            case DTF_Hour12:
                // A 12-hour clock shows 12, not 0, at noon and midnight.
                out.Number(v % 12 == 0 ? 12 : v % 12, w == 1 ? 1 : 2);
                break;
            case DTF_Hour:
            case DTF_Minute:
            case DTF_Second:
                out.Number(v, w == 1 ? 1 : 2);
                break;
            case DTF_Fraction: {
                char digits[16];
                Out f(digits, sizeof digits);
                f.Number(v, 9);
                // The nanoseconds are padded to 9 digits and then cut, not rounded. 5 ms is
                // 005000000, and code 2 keeps 005.
                size_t keep = w == 1 ? 2 : w == 2 ? 3 : w == 3 ? 6 : 9;
                out.Put(digits, std::min(keep, f.Length()));
                break;
            }
            case DTF_AmPm:
                if (w == 5 || w == 6)
                    out.Put(v != 0 ? m_language.PMDesignator() : m_language.AMDesignator());
                break;
            case DTF_Zone:
                if (const char* name = ETimeZone::ZoneName(v))
                    out.Put(name, std::strlen(name));
                break;
            case DTF_Offset:
                // An offset of zero is written as Z, which ReadFrom accepts in place of digits.
                if (v == 0) {
                    out.Put('Z');
                } else {
                    // The sign is split off first because division and remainder of a negative
                    // number would each carry their own. -90 becomes 90 and is written as -01:30
                    // or -0130.
                    int a = v < 0 ? -v : v;
                    out.Put(v > 0 ? '+' : '-');
                    out.Number(a / 60, 2);
                    if (w != 2)
                        out.Put(':');
                    out.Number(a % 60, 2);
                }
                break;
            default:
                break;
            }
        }
        out.Put(item.literal);
    }
    return out.Length();
}

Chaine DateFmt::Write(const DateFieldMap& map) const {
    char small[256];
    size_t n = WriteTo(small, sizeof small, map);
    // A full buffer may hold cut text, so exactly 256 characters also go through the second pass.
    if (n < sizeof small)
        return Chaine(small, static_cast<int>(n));
    // Long literals: measure, then write again into a text of that size.
    size_t need = 0;
    for (int i = 0; i < m_items.GetSize(); ++i)
        need += static_cast<size_t>(m_items[i].literal.GetLength()) + 64;
    Chaine result;
    char* p = result.GetBuffer(static_cast<int>(need));
    size_t len = WriteTo(p, need, map);
    result.ReleaseBuffer(static_cast<int>(len));
    return result;
}

// Reads the items in order from the start of the text and sets one key for each. Text may remain
// after the last item: consumed says where reading stopped, and a caller that wants the whole text
// matched has to compare it with length. On failure the map is cleared and consumed is 0, so no
// partial result gets out.
bool DateFmt::ReadFrom(const char* text, int length, int& consumed, DateFieldMap& map) const {
    map.Clear();
    consumed = 0;
    int pos = 0;
    auto fail = [&] {
        map.Clear();
        consumed = 0;
        return false;
    };
    for (int i = 0; i < m_items.GetSize(); ++i) {
        const DateFmtItem& item = m_items[i];
        const char* t = text + pos;
        int left = length - pos;
        // A field needs at least one character. A leading literal is left to the comparison below,
        // which fails by itself when the text is too short.
        if (left == 0 && item.field != DTF_Literal)
            return fail();
        int32_t value = 0;
        int taken = 0;
        int w = item.width;
        switch (item.field) {
        case DTF_Literal:
            break;
        case DTF_Offset: {
            bool negative = false;
            int k = 0;
            if (left > 0 && (t[0] == 'Z' || t[0] == 'z')) {
                taken = 1;
                break;
            }
            if (k < left && (t[k] == '+' || t[k] == '-'))
                negative = t[k++] == '-';
            int hours = 0, minutes = 0;
            if (w == 2) {
                // Counted in characters with the sign: 4 or 5 are hours then two minute
                // digits, 2 or 3 a number of minutes.
                int digitsStart = k;
                while (k < left && k - digitsStart < 4 && t[k] >= '0' && t[k] <= '9')
                    ++k;
                int n = k - digitsStart;
                int chars = k;
                int number = 0;
                for (int j = digitsStart; j < k; ++j)
                    number = number * 10 + (t[j] - '0');
                if ((chars == 4 || chars == 5) && n >= 2) {
                    // +0530 has 5 characters and the number 530, which splits into 5 hours and 30
                    // minutes, so 330. -30 has 3 characters and is 30 minutes, so -30.
                    hours = number / 100, minutes = number % 100;
                } else if (chars == 2 || chars == 3) {
                    minutes = number;
                }
            } else {
                int start = k;
                while (k < left && k - start < 5 && ((t[k] >= '0' && t[k] <= '9') || t[k] == ':'))
                    ++k;
                bool afterColon = false;
                // Digits before the colon build the hours and those after it the minutes, so 05:30
                // gives 5 and 30.
                for (int j = start; j < k; ++j) {
                    if (t[j] == ':')
                        afterColon = true;
                    else if (afterColon)
                        minutes = minutes * 10 + (t[j] - '0');
                    else
                        hours = hours * 10 + (t[j] - '0');
                }
            }
            taken = k;
            // The sign applies to the whole sum, so -01:30 gives -90 and not -30.
            value = (negative ? -1 : 1) * (hours * 60 + minutes);
            break;
        }
        case DTF_Zone: {
            // The remaining text is copied so that the name search ends at length, as the caller's
            // text need not stop there.
            value = ETimeZone::ZoneNameAt(Chaine(t, left).c_str(), taken);
            if (value == 0)
                return fail();
            break;
        }
        case DTF_Month:
        case DTF_DayOfWeek:
        case DTF_AmPm:
            if (w == 5 || w == 6) {
                const PTableau<Chaine>* list = nullptr;
                if (item.field == DTF_Month)
                    list = &m_language.MonthNames(w == 5);
                else if (item.field == DTF_DayOfWeek)
                    list = &m_language.DayNames(w == 5);
                // The position in the list gives the value, counted from 1, and the first name
                // that matches wins. The value 0 means not found, which is why AM, whose value is
                // 0, is handled in its own branch. A language with empty designators can match
                // neither, so its text fails.
                if (list != nullptr) {
                    for (int k = 0; k < list->GetSize() && value == 0; ++k)
                        if (StartsNoCase(t, left, (*list)[k]))
                            value = k + 1, taken = (*list)[k].GetLength();
                    if (value == 0)
                        return fail();
                } else if (StartsNoCase(t, left, m_language.AMDesignator())) {
                    value = 0, taken = m_language.AMDesignator().GetLength();
                } else if (StartsNoCase(t, left, m_language.PMDesignator())) {
                    value = 1, taken = m_language.PMDesignator().GetLength();
                } else {
                    return fail();
                }
                break;
            }
            [[fallthrough]];
        default: {
            bool fraction = item.field == DTF_Fraction;
            bool year = item.field == DTF_Year;
            int minDigits = 0, maxDigits = 0;
            switch (w) {
            case 1:
                // A second digit is accepted just when literal text marks the end of the field, as
                // in d/M. With nothing in between, dM has to stop after one digit or the day would
                // swallow the month.
                minDigits = 1, maxDigits = year || item.literal.IsEmpty() ? 1 : 2;
                break;
            case 2:
                minDigits = 1, maxDigits = fraction ? 3 : 2;
                break;
            case 3:
                minDigits = 1, maxDigits = fraction ? 6 : 3;
                break;
            case 4:
                // A four-digit year needs at least 3 digits, so a short year such as 24 fails
                // rather than being taken for the year 24.
                minDigits = year ? 3 : 1, maxDigits = fraction ? 9 : 4;
                break;
            default:
                break;
            }
            int k = 0;
            if (item.field == DTF_Week && left > 0 && t[0] == 'W')
                k = 1;
            int start = k;
            int64_t number = 0;
            while (k < left && k - start < maxDigits && t[k] >= '0' && t[k] <= '9')
                number = number * 10 + (t[k++] - '0');
            int digits = k - start;
            if (digits < minDigits)
                return fail();
            if (fraction)
                for (int j = digits; j < 9; ++j)
                    number *= 10;
            if (year && (w != 4 || digits < 3))
                number = ExpandTwoDigitYear(static_cast<int>(number));
            value = static_cast<int32_t>(number);
            taken = k;
            break;
        }
        }
        pos += taken;
        int litLen = item.literal.GetLength();
        if (litLen > 0) {
            // Literals must match byte for byte, upper and lower case included, unlike names and
            // designators.
            if (length - pos < litLen || std::memcmp(text + pos, item.literal.c_str(), litLen) != 0)
                return fail();
            pos += litLen;
        }
        // A field that occurs twice keeps its last value. The leading literal item also sets its
        // key, so a pattern of text alone that matches leaves a map that is not empty and counts
        // as read.
        map.Set(item.field, value);
    }
    if (!map.IsEmpty())
        map.Set(DTF_Locale, m_locale);
    consumed = pos;
    return !map.IsEmpty();
}

bool DateFmt::Read(Chaine& text, DateFieldMap& map) const {
    int consumed = 0;
    if (!ReadFrom(text.c_str(), text.GetLength(), consumed, map))
        return false;
    // The part read is cut off just on success, so the caller can go on with the next pattern, or
    // try another one on the untouched text after a failure.
    text = text.Mid(consumed);
    return true;
}

bool DateFmt::SetDateFormat(int yearWidth, int monthWidth, int dayWidth, bool useSeparator,
                            int32_t locale) {
    m_items.RemoveAll();
    BindLocale(locale);
    m_fullYear = true;
    Chaine sep = useSeparator ? m_language.DateSeparator() : Chaine();
    if (monthWidth == 5 || monthWidth == 6)
        sep = " ";
    // The order comes from the locale: 0 is month, day, year; 1 is day, month, year; 2 is year,
    // month, day. Another value returns false and leaves the format without items.
    int order = m_language.DateOrder();
    DateTimeField fields[3];
    int widths[3];
    switch (order) {
    case 0:
        fields[0] = DTF_Month, fields[1] = DTF_Day, fields[2] = DTF_Year;
        widths[0] = monthWidth, widths[1] = dayWidth, widths[2] = yearWidth;
        break;
    case 1:
        fields[0] = DTF_Day, fields[1] = DTF_Month, fields[2] = DTF_Year;
        widths[0] = dayWidth, widths[1] = monthWidth, widths[2] = yearWidth;
        break;
    case 2:
        fields[0] = DTF_Year, fields[1] = DTF_Month, fields[2] = DTF_Day;
        widths[0] = yearWidth, widths[1] = monthWidth, widths[2] = dayWidth;
        break;
    default:
        return false;
    }
    for (int i = 0; i < 3; ++i)
        if (fields[i] != DTF_Day || dayWidth != 0)
            AddItem(fields[i], widths[i], sep);
    if (!m_items.IsEmpty())
        m_items.ElementAt(m_items.GetSize() - 1).literal.Empty();
    return true;
}

bool DateFmt::SetTimeFormat(int hourWidth, int minuteWidth, int secondWidth, bool useSeparator,
                            int32_t locale) {
    m_items.RemoveAll();
    BindLocale(locale);
    m_fullYear = true;
    Chaine sep = useSeparator ? m_language.TimeSeparator() : Chaine();
    AddItem(DTF_Hour, hourWidth, sep);
    AddItem(DTF_Minute, minuteWidth, sep);
    if (secondWidth != 0)
        AddItem(DTF_Second, secondWidth, sep);
    // Hours and minutes are added in every case, so a last item exists and no test is needed.
    m_items.ElementAt(m_items.GetSize() - 1).literal.Empty();
    return true;
}

void DateFmt::SetPredefinedDate(int style) {
    struct Style {
        int year, month, day;
        bool separator;
        int32_t locale;
    };
    // Each row gives the widths of year, month and day, the separator flag and the locale. Month
    // width 6 writes the name, and day width 0 drops the day.
    static const Style kStyles[10] = {
        {2, 2, 2, true, -1},    {2, 2, 2, false, -1}, {4, 2, 2, true, -1}, {4, 2, 2, false, -1},
        {4, 2, 2, false, 2047}, {4, 2, 0, false, -1}, {4, 2, 0, true, -1}, {4, 2, 2, true, 2047},
        {4, 6, 2, true, -1},    {1, 2, 2, false, -1},
    };
    if (style < 1 || style > 10) {
        // Other numbers leave a format without items, so an earlier pattern does not stay in
        // force.
        m_items.RemoveAll();
        BindLocale(kFormatLocale);
        // Style 12: the month's name alone (headings of figures by month).
        if (style == 12)
            AddItem(DTF_Month, 6, Chaine());
        return;
    }
    const Style& s = kStyles[style - 1];
    SetDateFormat(s.year, s.month, s.day, s.separator, s.locale);
}

void DateFmt::SetPredefinedTime(int style) {
    if (style < 1 || style > 4) {
        m_items.RemoveAll();
        BindLocale(kFormatLocale);
        return;
    }
    // Styles 1 and 2 show hours and minutes, 3 and 4 add the seconds, and the odd ones have
    // separators.
    SetTimeFormat(2, 2, style >= 3 ? 2 : 0, style % 2 == 1, kFormatLocale);
}

void DateFmt::SetStandard(int n) {
    static const char* const kPatterns[] = {
        "ddd, dd MMM yyyy hh:mm:ss Z", "dddd, dd-MMM-yy hh:mm:ss Z", "ddd MMM  d  hh:mm:ss yyyy",
        "yyyy-MM-dd'T'hh:mm:sszz",     "yyyyMMdd'T'hhmmssz",         "yyyy-MM-dd'T'hh:mm:ss.nnnzz",
    };
    if (n >= 4 && n <= 9) {
        // These patterns hold hh without a designator, so the hours stay on 24. Number 7 writes 5
        // May 2024, 14:05:09 at an offset of 120 minutes as 2024-05-05T14:05:09+02:00.
        Parse(Chaine(kPatterns[n - 4]), kTechnicalLocale, true);
        return;
    }
    ELanguageInfos language(static_cast<uint32_t>(kFormatLocale));
    switch (n) {
    case 0:
        // The language's own patterns are read with the basic letters, so a w or z in them stays
        // text.
        Parse(language.ShortDatePattern(), kFormatLocale, false);
        break;
    case 1:
        Parse(language.LongDatePattern(), kFormatLocale, false);
        break;
    case 2:
        Parse(language.LongDateTimePattern(), kFormatLocale, false);
        break;
    case 3:
        Parse(language.TimePattern(), kFormatLocale, false);
        break;
    default:
        m_items.RemoveAll();
        BindLocale(kFormatLocale);
        break;
    }
}
