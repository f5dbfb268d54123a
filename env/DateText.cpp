// The text operations of dates, times and timestamps, through patterns.
#include "env/DateText.h"

#include "core/Loc.h"
#include "env/DateFmt.h"
#include "env/TimeZone.h"

namespace {

// The pattern of a locale text (the locale's own patterns use the basic letters).
DateFmt LocalePattern(const Chaine& pattern, const ELanguageInfos& language) {
    // Built anew on each call and bound to the language's own locale, not to the process's format
    // locale.
    DateFmt fmt;
    fmt.Parse(pattern, static_cast<int32_t>(language.GetLCID()), false);
    return fmt;
}

// Reads all of text with pattern into map.
bool ReadWhole(const DateFmt& pattern, const Chaine& text, DateFieldMap& map) {
    // Text left over after the last item counts as a failure, though map has been filled by then.
    int consumed = 0;
    return pattern.ReadFrom(text.c_str(), text.GetLength(), consumed, map) &&
           consumed == text.GetLength();
}

// A whole number of at most 10 digits with blanks around it; -1 otherwise.
long long WholeNumber(Chaine text) {
    // text is a copy, so the caller's stays untrimmed. Ten digits cannot overflow a long long.
    text.TrimLeft(' ').TrimRight(' ');
    const char* s = text.c_str();
    const char* e = s + text.GetLength();
    if (s == e || e - s > 10)
        return -1;
    long long v = 0;
    for (const char* p = s; p < e; ++p) {
        if (*p < '0' || *p > '9')
            return -1;
        v = v * 10 + (*p - '0');
    }
    return v;
}

// The empty value of each type, left behind by a text that cannot be read.
void Reset(sDate& date) {
    date.SetNull();
}
void Reset(sTime& time) {
    // Midnight stands for the empty time, so only the result of the reading tells a failure from a
    // real 00:00.
    time.Set(0, 0, 0, 0);
}
void Reset(ETimeStamp& stamp) {
    stamp.Clear();
}

// Reads all of text with pattern into value through fromFields; a text that does not match
// leaves the value empty.
template <class T>
bool ReadInto(T& value, const Chaine& text, const DateFmt& pattern,
              bool (T::*fromFields)(const DateFieldMap&)) {
    DateFieldMap map;
    if (!ReadWhole(pattern, text, map)) {
        Reset(value);
        return false;
    }
    // After a match the value and the result are what fromFields makes of them; a refusal there is
    // not followed by a Reset.
    return (value.*fromFields)(map);
}

// Reads text through parse with the pattern guessed from it; a text that shows no pattern leaves
// the value empty and is accepted only when it is empty itself.
template <class T>
bool ParseGuessed(T& value, const Chaine& text, bool (T::*parse)(const Chaine&, const DateFmt&)) {
    // The text is gone through twice: the guess finds the layout, then parse reads the values with
    // it. An empty text gives true with an empty value, so a caller that needs a real date or time
    // must test for that.
    DateFmt pattern;
    if (!pattern.GuessFromText(text)) {
        Reset(value);
        return text.IsEmpty();
    }
    return (value.*parse)(text, pattern);
}

// A lone hour from 0 to 23 is that hour; any other text is read as ParseGuessed does.
bool ParseHourOrGuessed(sTime& time, const Chaine& text,
                        bool (sTime::*parse)(const Chaine&, const DateFmt&)) {
    // GuessFromText refuses a text with a single field, so "7" is read here as 07:00:00. "24" goes
    // on to the guess and fails there, while "7:15" is recognised.
    const long long hours = WholeNumber(text);
    if (hours >= 0 && hours <= 23) {
        time.Set(static_cast<int>(hours), 0, 0, 0);
        return true;
    }
    return ParseGuessed(time, text, parse);
}

} // namespace

// ----- sDate -----

size_t FormatDateTo(char* out, size_t capacity, const sDate& date, const DateFmt& pattern) {
    if (date.IsEmpty())
        return 0;
    // Writing gives nothing when a field of the pattern is missing from the map, so the map starts
    // with all of them at 0 before the date fills it.
    DateFieldMap map = pattern.GetFields();
    date.ToFields(map);
    return pattern.WriteTo(out, capacity, map);
}

Chaine sDate::Format(const DateFmt& pattern) const {
    if (IsEmpty())
        return Chaine();
    DateFieldMap map = pattern.GetFields();
    ToFields(map);
    return pattern.Write(map);
}

bool sDate::Parse(const Chaine& text, const DateFmt& pattern) {
    return ReadInto(*this, text, pattern, &sDate::FromFields);
}

bool sDate::ParseFree(const Chaine& text) {
    return ParseGuessed(*this, text, &sDate::Parse);
}

bool sDate::ParseLocal(const Chaine& text) {
    const ELanguageInfos& language = ELoc::Instance().Language();
    // The guess runs only when the text does not fit the locale's short date as a whole, so the
    // locale's reading wins for a text that suits both.
    return Parse(text, LocalePattern(language.ShortDatePattern(), language)) || ParseFree(text);
}

// Differs from Format only in filling the map through ToBasicFields; ParseWith is its counterpart
// for reading.
Chaine sDate::FormatWith(const DateFmt& pattern) const {
    if (IsEmpty())
        return Chaine();
    DateFieldMap map = pattern.GetFields();
    ToBasicFields(map);
    return pattern.Write(map);
}

bool sDate::ParseWith(const Chaine& text, const DateFmt& pattern) {
    return ReadInto(*this, text, pattern, &sDate::FromBasicFields);
}

bool sDate::ParseFreeText(const Chaine& text) {
    return ParseGuessed(*this, text, &sDate::ParseWith);
}

Chaine sDate::FormatStyle(int style) const {
    DateFmt pattern;
    pattern.SetPredefinedDate(style);
    return FormatWith(pattern);
}

// Style -1 asks for a guessed layout. Style 0 gives false and leaves the date as it was, unlike a
// text that does not match, which empties it.
bool sDate::ParseStyle(const Chaine& text, int style) {
    if (style == -1)
        return ParseFreeText(text);
    if (style == 0)
        return false;
    DateFmt pattern;
    pattern.SetPredefinedDate(style);
    return ParseWith(text, pattern);
}

Chaine sDate::ToText(bool longForm) const {
    DateFmt pattern;
    if (longForm)
        pattern.SetStandard(1);
    else
        pattern.SetPredefinedDate(9);
    return FormatWith(pattern);
}

Chaine sDate::DateToString(int style) const {
    // Indexed by style. The zeros at 3, 4 and 5 are not used, as those styles build their own
    // pattern below.
    static const int kPredefined[9] = {1, 3, 7, 0, 0, 0, 2, 10, 5};
    // The day, month and year in figures, as the messages and logs write a date.
    constexpr int kDayMonthYearFigures = 229;
    // Has to come before the range check, which would turn 229 away.
    if (style == kDayMonthYearFigures)
        style = 1;
    if (style < 0 || style > 8)
        return Chaine();
    DateFmt pattern;
    if (style == 3) {
        Chaine sep = ELoc::Instance().Language().DateSeparator();
        // The quotes keep the separator as literal text: with "/" the pattern is MM'/'yyyy.
        pattern.Parse(Chaine("MM'") + sep + "'yyyy", DateFmt::kFormatLocale, true);
    } else if (style == 4) {
        pattern.Parse(Chaine("MMMM yy"), DateFmt::kFormatLocale, true);
    } else if (style == 5) {
        pattern.Parse(Chaine("MMMM yyyy"), DateFmt::kFormatLocale, true);
    } else {
        pattern.SetPredefinedDate(kPredefined[style]);
    }
    return FormatWith(pattern);
}

// ----- sTime -----

Chaine sTime::Format(const DateFmt& pattern) const {
    // There is no test for an empty time as there is in sDate: midnight is written like any other
    // time.
    DateFieldMap map = pattern.GetFields();
    ToFields(map);
    return pattern.Write(map);
}

bool sTime::Parse(const Chaine& text, const DateFmt& pattern) {
    return ReadInto(*this, text, pattern, &sTime::FromFields);
}

bool sTime::ParseFree(const Chaine& text) {
    return ParseHourOrGuessed(*this, text, &sTime::Parse);
}

bool sTime::ParseLocal(const Chaine& text) {
    const ELanguageInfos& language = ELoc::Instance().Language();
    // The fallback also takes a lone hour, so "7" is accepted where the locale's pattern does not
    // fit it.
    return Parse(text, LocalePattern(language.TimePattern(), language)) || ParseFree(text);
}

// The basic fields of a time are its fields.
Chaine sTime::FormatWith(const DateFmt& pattern) const {
    return Format(pattern);
}

bool sTime::ParseWith(const Chaine& text, const DateFmt& pattern) {
    // Read cuts what it takes off the front, hence the copy. What remains in rest is ignored, so
    // with HH:mm the text "10:30 x" is read as 10:30, where Parse would refuse it.
    Chaine rest = text;
    DateFieldMap map;
    if (!pattern.Read(rest, map)) {
        Reset(*this);
        return false;
    }
    return FromBasicFields(map);
}

Chaine sTime::FormatStyle(int style) const {
    DateFmt pattern;
    pattern.SetPredefinedTime(style);
    return FormatWith(pattern);
}

bool sTime::ParseFreeText(const Chaine& text) {
    return ParseHourOrGuessed(*this, text, &sTime::ParseWith);
}

bool sTime::ParseStyle(const Chaine& text, int style) {
    // Only -1 is special here; 0 goes to SetPredefinedTime like other styles, unlike in
    // sDate::ParseStyle.
    if (style == -1)
        return ParseFreeText(text);
    DateFmt pattern;
    pattern.SetPredefinedTime(style);
    return ParseWith(text, pattern);
}

// ----- ETimeStamp -----

Chaine ETimeStamp::Format(const DateFmt& pattern, const ETimeZone& zone) const {
    if (IsNull())
        return Chaine();
    DateFieldMap map = pattern.GetFields();
    ToFields(map, zone);
    return pattern.Write(map);
}

Chaine ETimeStamp::ToIsoText(const ETimeZone& zone) const {
    DateFmt pattern;
    pattern.SetStandard(7);
    return Format(pattern, zone);
}

bool ETimeStamp::Parse(const Chaine& text, const DateFmt& pattern) {
    DateFieldMap map;
    // FromFields can refuse a map that was read in full. The stamp is cleared in that case too,
    // which ReadInto would not do.
    if (!ReadWhole(pattern, text, map) || !FromFields(map)) {
        Clear();
        return false;
    }
    return true;
}

bool ETimeStamp::ParseFree(const Chaine& text) {
    return ParseGuessed(*this, text, &ETimeStamp::Parse);
}

bool ETimeStamp::ParseLocal(const Chaine& text) {
    const ELanguageInfos& language = ELoc::Instance().Language();
    // Tries the long date and time pattern, whereas FormatTimeStamp and ParseTimeStamp use the
    // short one. A text in another layout is left to the guess.
    return Parse(text, LocalePattern(language.LongDateTimePattern(), language)) || ParseFree(text);
}

// ----- Locale forwarders -----

Chaine FormatDate(const ELanguageInfos& language, const sDate& date) {
    return date.Format(LocalePattern(language.ShortDatePattern(), language));
}

Chaine FormatTime(const ELanguageInfos& language, const sTime& time) {
    return time.Format(LocalePattern(language.TimePattern(), language));
}

Chaine FormatTimeStamp(const ELanguageInfos& language, const ETimeStamp& stamp) {
    return stamp.Format(LocalePattern(language.ShortDateTimePattern(), language),
                        ETimeZone::Local());
}

bool ParseDate(const ELanguageInfos& language, const Chaine& text, sDate& out) {
    // The same pattern as FormatDate writes with, and no guess when the text does not fit, unlike
    // sDate::ParseLocal.
    return out.Parse(text, LocalePattern(language.ShortDatePattern(), language));
}

bool ParseTime(const ELanguageInfos& language, const Chaine& text, sTime& out) {
    return out.Parse(text, LocalePattern(language.TimePattern(), language));
}

bool ParseTimeStamp(const ELanguageInfos& language, const Chaine& text, ETimeStamp& out) {
    // Read in the Local zone unless the text names its own.
    return ReadInto(out, text, LocalePattern(language.ShortDateTimePattern(), language),
                    &ETimeStamp::FromFields);
}

bool IsDateText(const Chaine& text) {
    sDate d;
    // An empty text passes as well, because ParseFree accepts it and leaves the date null.
    return d.ParseFree(text);
}

bool IsTimeText(const Chaine& text) {
    sTime t;
    // Passes an empty text and a lone number from 0 to 23 too.
    return t.ParseFree(text);
}

// The kind of a is looked for first, as number, date, time, then yes or no, and b must be of that
// kind; otherwise the two are compared as plain text. Numbers come first because "7" also passes
// as a time.
int CompareSmart(const Chaine& a, const Chaine& b) {
    auto sign = [](auto x, auto y) { return x < y ? -1 : x > y ? 1 : 0; };
    if (a.IsNumber()) {
        if (!b.IsNumber())
            return a.Compare(b);
        // "9" comes before "10" here, while a comparison by characters would put it after.
        return sign(a.ToDouble(), b.ToDouble());
    }
    if (IsDateText(a)) {
        if (!IsDateText(b))
            return a.Compare(b);
        sDate x, y;
        // The results need no check: ParseLocal ends in the same ParseFree that has just accepted
        // both texts in IsDateText.
        x.ParseLocal(a);
        y.ParseLocal(b);
        return sign(x.OrderKey(), y.OrderKey());
    }
    if (IsTimeText(a)) {
        if (!IsTimeText(b))
            return a.Compare(b);
        sTime x, y;
        x.ParseLocal(a);
        y.ParseLocal(b);
        return sign(x.OrderKey(), y.OrderKey());
    }
    if (IsYesNoText(a)) {
        if (!IsYesNoText(b))
            return a.Compare(b);
        // false is less than true, so a no comes before a yes, and two texts with the same answer
        // are equal however they are written.
        return sign(IsYesText(a), IsYesText(b));
    }
    return a.Compare(b);
}
