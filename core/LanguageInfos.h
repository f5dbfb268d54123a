// ELanguageInfos: a locale value (an identifier and its shared cache) through which the program
// reads separators, currency names, day and month names, AM/PM designators, date and time
// pattern texts, week rules, the two-digit-year window, and the standard and boolean words.
//
// The values come from the locale table (LocaleData.h) and the string table, fetched lazily,
// once per locale and per group, into one LanguageCache that every ELanguageInfos of the same
// identifier shares. Caches live until the process ends, so an ELanguageInfos is a plain pair
// that copies freely.
#pragma once

#include "core/Chaine.h"
#include "core/Tableau.h"

#include <atomic>
#include <cstdint>
#include <mutex>

// The texts of one locale. Each group is loaded once under the lock; a loaded group is read
// afterwards without it.
class LanguageCache {
public:
    // Loaded-group flags.
    enum : uint32_t {
        kCountryName = 0x01,
        kMonthNames = 0x02,
        kDayNames = 0x04,
        kCalendar = 0x08,
        kTimeFormats = 0x10,
        kDateTimeFormats = 0x20,
        kNumberTexts = 0x40,
        kStandardWords = 0x80,
        kValidationMessages = 0x100,
        kBooleanWords = 0x200,
        kIsoLanguageName = 0x400,
    };

    explicit LanguageCache(uint32_t lcid);
    LanguageCache(const LanguageCache&) = delete;
    LanguageCache& operator=(const LanguageCache&) = delete;

    uint32_t GetLCID() const { return m_lcid; }
    uint16_t LangId() const { return static_cast<uint16_t>(m_lcid & 0xFFFF); }

    // One locale text, not cached; the technical locale 2047 answers its own values.
    Chaine GetInfo(uint32_t lctype) const;
    Chaine GetCalendarInfo(uint32_t caltype) const;

    const Chaine& CountryName();
    const Chaine& ISOLanguageName();
    const PTableau<Chaine>& DayNames(bool abbreviated);
    const PTableau<Chaine>& MonthNames(bool abbreviated);
    void LoadCalendarInfo();
    void LoadTimeFormats();
    void LoadDateTimeFormats();
    void LoadNumberFormats();
    const PTableau<Chaine>& StandardWords();
    const PTableau<Chaine>& ValidationMessages();
    void LoadBooleanWords();

    // Loaded fields (valid once their group is loaded).
    Chaine m_decimal, m_thousands, m_list, m_currency, m_currencyUnit, m_subUnitSymbol,
        m_subUnitName, m_monDecimal, m_monThousands;
    Chaine m_am, m_pm;
    Chaine m_shortDate, m_longDate, m_shortTime, m_time;
    Chaine m_shortDateTime, m_longDateTime;
    uint16_t m_calendar = 1;
    uint16_t m_firstDayOfWeek = 0;
    uint16_t m_twoDigitYearMax = 0;
    uint32_t m_firstWeekOfYear = 0;
    uint32_t m_dateOrder = 0;
    PTableau<Chaine> m_trueWords, m_falseWords;

private:
    // Runs load once for the group flag, under the lock.
    template <class F> void LoadOnce(uint32_t flag, F&& load) {
        if (m_loaded.load(std::memory_order_acquire) & flag)
            return;
        std::lock_guard<std::mutex> guard(m_lock);
        if (m_loaded.load(std::memory_order_relaxed) & flag)
            return;
        load();
        m_loaded.fetch_or(flag, std::memory_order_release);
    }
    uint32_t InfoNumber(uint32_t lctype) const;

    std::mutex m_lock;
    uint32_t m_lcid;
    Chaine m_country, m_iso639;
    PTableau<Chaine> m_standardWords, m_validationMessages;
    PTableau<Chaine> m_days, m_abbrevDays, m_months, m_abbrevMonths;
    std::atomic<uint32_t> m_loaded{0};
};

// The shared cache of a locale identifier, created on first request and kept for the process.
LanguageCache* GetLanguageCache(uint32_t lcid);

class ELanguageInfos {
public:
    // LOCALE_USER_DEFAULT and LOCALE_SYSTEM_DEFAULT stand for the machine's locale, -1 for the
    // process's format locale; other values are made concrete (a bare language gets its main
    // country).
    explicit ELanguageInfos(uint32_t lcid = static_cast<uint32_t>(-1));
    ELanguageInfos(uint16_t primary, uint16_t sub, uint16_t sort);

    uint32_t GetLCID() const { return m_lcid; }
    uint16_t LangId() const { return static_cast<uint16_t>(m_lcid & 0xFFFF); }
    bool SetLCID(uint32_t lcid);
    LanguageCache* Cache() const { return m_cache; }

    Chaine GetLocaleInfo(uint32_t lctype) const { return m_cache->GetInfo(lctype); }
    const Chaine& ISOLanguageName() const { return m_cache->ISOLanguageName(); }
    const Chaine& CountryName() const { return m_cache->CountryName(); }
    const PTableau<Chaine>& DayNames(bool abbreviated) const;
    const PTableau<Chaine>& MonthNames(bool abbreviated) const;

    // 1-based position of the first name equal to text without regard to case; 0 when none.
    int DayIndex(const Chaine& text, bool abbreviated) const;
    int MonthIndex(const Chaine& text, bool abbreviated) const;
    // A designator, month name or day name (full or abbreviated), case ignored.
    bool IsDateWord(const Chaine& text) const;
    // The date word text begins with (as written in text); empty when none.
    Chaine LeadingDateWord(const Chaine& text) const;

    // Numbers: decimals below -1 take the locale's currency digits.
    Chaine FormatNumber(double value, int decimals, bool blankIfZero) const;
    Chaine FormatInteger(long long value) const;
    // An amount as the locale writes it: FormatNumber with the integer digits grouped by three
    // with the thousands separator ("1 234,57" in French, "1'234.57" in Swiss German).
    Chaine FormatAmount(double value, int decimals) const;
    // True only when the whole text is a number.
    bool ParseDouble(const Chaine& text, double& out) const;
    bool ParseInteger(const Chaine& text, int& out) const;

    const Chaine& ShortDatePattern() const;
    const Chaine& LongDatePattern() const;
    const Chaine& TimePattern() const;
    const Chaine& ShortTimeFormatText() const;
    const Chaine& ShortDateTimePattern() const;
    const Chaine& LongDateTimePattern() const;
    int DateOrder() const;
    int TwoDigitYearMax() const;
    const Chaine& AMDesignator() const;
    const Chaine& PMDesignator() const;
    int FirstDayOfWeek() const;
    int FirstWeekOfYear() const;
    Chaine DateSeparator() const { return GetLocaleInfo(0x1D); }
    Chaine TimeSeparator() const { return GetLocaleInfo(0x1E); }

    // The patterns the locale offers: the year-month, long and short date patterns selected by
    // the flags, in that order, and the time patterns; each kind's current pattern first.
    PTableau<Chaine> EnumDateFormats(bool yearMonth, bool longDate, bool shortDate) const;
    PTableau<Chaine> EnumTimeFormats() const;

    // An amount in words in this locale's language (see AmountInWords.h).
    Chaine AmountInWords(double value, int decimals, int mode, const Chaine& unitText, int formA,
                         int formB) const;

    // The number texts group (separators and currency names) after loading it.
    const LanguageCache& NumberTexts() const;
    const Chaine& DecimalSeparator() const { return NumberTexts().m_decimal; }
    const Chaine& ThousandsSeparator() const { return NumberTexts().m_thousands; }

    // Standard words (OK, Cancel, Yes, No ... in the locale's language), validation messages and
    // boolean words.
    Chaine StandardWord(int index) const;
    bool IsStandardWord(const Chaine& text) const;
    int IndexOfStandardWord(const Chaine& text) const;
    Chaine YesNoWord(bool flag) const;
    // The message at index; an index outside the list gives the empty text.
    Chaine ValidationMessage(int index) const;
    // True when text is a true or false word, with the value in out (left alone otherwise).
    bool ParseBool(const Chaine& text, bool& out) const;

private:
    void Bind(uint32_t lcid);

    uint32_t m_lcid = 0;
    LanguageCache* m_cache = nullptr;
};
