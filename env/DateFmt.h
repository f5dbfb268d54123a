// DateFmt: the pattern through which every date, time and timestamp is written and read. A
// pattern is an ordered list of items, each naming a field with a width and carrying the
// literal text that follows it ("dd/MM/yyyy" is day 2 "/", month 2 "/", year 4). Writing fills
// each item from a field map; reading takes each item from the front of the text into a map.
// Names, designators, separators and the two-digit-year window come from the pattern's locale.
#pragma once

#include "core/Chaine.h"
#include "core/LanguageInfos.h"
#include "core/Tableau.h"
#include "env/DateFields.h"

#include <cstddef>
#include <cstdint>

struct DateFmtItem {
    DateTimeField field = DTF_Literal;
    int32_t width = 0;
    Chaine literal; // the text that follows the field
};

class DateFmt {
public:
    // Locale identifiers: -1 the process's format locale, 1024 the user's, 2048 the system's,
    // 2047 the technical locale (year, month, day; English names).
    static constexpr int32_t kFormatLocale = -1;
    static constexpr int32_t kTechnicalLocale = 2047;

    DateFmt();
    // Parses pattern with the extended letters.
    explicit DateFmt(const Chaine& pattern, int32_t locale = kFormatLocale);

    // Replaces the items; false for a pattern that gives no item (an empty text).
    bool Parse(const Chaine& pattern, int32_t locale, bool extendedLetters);
    Chaine ToPattern() const;

    // Reads the items from the front of text into map; text keeps what follows the last item.
    // On failure the map is emptied, text is left as it was and the result is false.
    bool Read(Chaine& text, DateFieldMap& map) const;
    // The same on a byte range; consumed receives how many bytes the items took.
    bool ReadFrom(const char* text, int length, int& consumed, DateFieldMap& map) const;
    // The text of the map; empty when a field of the pattern is missing from it.
    Chaine Write(const DateFieldMap& map) const;
    // The same into a buffer without allocating; returns the length (at most capacity bytes
    // are written; 0 when the text is empty).
    size_t WriteTo(char* out, size_t capacity, const DateFieldMap& map) const;
    // Every field of the items, with value 0.
    DateFieldMap GetFields() const;

    int32_t GetLocale() const { return m_locale; }
    void SetLocale(int32_t locale);
    const ELanguageInfos& Language() const { return m_language; }

    bool SetDateFormat(int yearWidth, int monthWidth, int dayWidth, bool useSeparator,
                       int32_t locale);
    bool SetTimeFormat(int hourWidth, int minuteWidth, int secondWidth, bool useSeparator,
                       int32_t locale);
    void SetPredefinedDate(int style);
    void SetPredefinedTime(int style);
    // 0-3 the language's short date, long date, long date and time, and time patterns; 4 RFC
    // 1123; 5 RFC 850; 6 the asctime layout; 7 ISO 8601 extended; 8 ISO 8601 basic; 9 ISO 8601
    // with milliseconds.
    void SetStandard(int n);
    // Builds the pattern a text written in an unknown layout follows; false when the text is
    // not recognised as a date or time (the pattern is then empty).
    bool GuessFromText(const Chaine& text);

    // The whole year of a year written with two digits, in the locale's two-digit-year window
    // (2029 where the locale has none: "28" is 2028, "29" is 1929).
    int ExpandTwoDigitYear(int twoDigits) const;

    int GetSize() const { return m_items.GetSize(); }
    const DateFmtItem& GetItem(int i) const { return m_items[i]; }
    void AddItem(DateTimeField field, int32_t width, const Chaine& literal);
    void Clear() { m_items.RemoveAll(); }

private:
    void BindLocale(int32_t locale);
    int TwoDigitYearMax() const;

    PTableau<DateFmtItem> m_items;
    int32_t m_locale = kFormatLocale;
    ELanguageInfos m_language;
    bool m_fullYear = true;
};
