// The locale table: what the Windows locales give for the languages and countries the program
// is used in. Texts are Windows-1252 byte strings.
#include "core/LocaleData.h"

#include <cstdlib>
#include <cstring>
#include <initializer_list>

namespace {

// Answers locale queries from constant records, without allocating or changing any state. A lookup
// reduces the identifier to its low 16 bits, FindRecord picks a record, and the value code or
// pattern kind picks a field of it. The returned pointers refer to static storage, so callers
// neither free them nor see them expire. The lookups do not resolve default identifiers such as
// 0x400, which would get the United States record, so ConvertDefaultLocale has to run first.
// Records are filled by position: a field added here needs a value at the same place in every
// record.
struct LocaleRecord {
    uint16_t langId;
    const char* country;
    const char* iso639;
    const char* decimal;
    const char* thousands;
    const char* list;
    const char* currency;
    const char* monDecimal;
    const char* monThousands;
    // The name arrays carry no terminator, so their lengths must stay 7 and 12: LocaleInfoText
    // indexes them after checking only the range of the code.
    const char* const* dayNames;     // 7, Monday first
    const char* const* abbrevDays;   // 7
    const char* const* monthNames;   // 12
    const char* const* abbrevMonths; // 12
    const char* am;
    const char* pm;
    const char* shortDate;
    const char* longDate;
    const char* timeFormat;
    const char* dateSep;
    const char* timeSep;
    // "1" is day-month-year and "0" month-day-year; it must agree with shortDate, as "dd/MM/yyyy"
    // does with "1" and "M/d/yyyy" with "0".
    const char* dateOrder;    // LOCALE_IDATE
    // "1" goes with a 24-hour timeFormat (H), "0" with a 12-hour one (h).
    const char* clock24;      // LOCALE_ITIME
    const char* markPosition; // LOCALE_ITIMEMARKPOSN
    // Counted from Monday as 0, so the "6" of the United States is Sunday.
    const char* firstDay;     // LOCALE_IFIRSTDAYOFWEEK
    // "0" makes the week holding 1 January the first one, "2" the first week with at least four
    // days in the year.
    const char* firstWeek;    // LOCALE_IFIRSTWEEKOFYEAR
    const char* dayLeadingZero;
    const char* monthLeadingZero;
    // The patterns the locale offers for each kind, its current one first; null-terminated.
    const char* const* yearMonthFormats;
    // Entry 0 here repeats longDate, and the next two lists repeat shortDate and timeFormat in the
    // same way. Change both places together: LocaleInfoText reads the single field, LocaleFormats
    // the list.
    const char* const* longDateFormats;
    const char* const* shortDateFormats;
    const char* const* timeFormats;
};

const char* const kFrenchDays[7] = {"lundi",    "mardi",  "mercredi", "jeudi",
                                    "vendredi", "samedi", "dimanche"};
const char* const kFrenchAbbrevDays[7] = {"lun.", "mar.", "mer.", "jeu.", "ven.", "sam.", "dim."};
// The last name is split into two literals because a hex escape takes in every hex digit that
// follows: in one piece, the "ce" of "cembre" would become part of \xE9. "f\xE9vrier" needs no
// split, as 'v' is not a hex digit.
const char* const kFrenchMonths[12] = {"janvier",
                                       "f\xE9vrier",
                                       "mars",
                                       "avril",
                                       "mai",
                                       "juin",
                                       "juillet",
                                       "ao\xFBt",
                                       "septembre",
                                       "octobre",
                                       "novembre",
                                       "d\xE9"
                                       "cembre"};
// Split at the end for the same reason as the full name: the 'c' after \xE9 is a hex digit.
const char* const kFrenchAbbrevMonths[12] = {"janv.",
                                             "f\xE9vr.",
                                             "mars",
                                             "avr.",
                                             "mai",
                                             "juin",
                                             "juil.",
                                             "ao\xFBt",
                                             "sept.",
                                             "oct.",
                                             "nov.",
                                             "d\xE9"
                                             "c."};

const char* const kGermanDays[7] = {"Montag",  "Dienstag", "Mittwoch", "Donnerstag",
                                    "Freitag", "Samstag",  "Sonntag"};
const char* const kGermanAbbrevDays[7] = {"Mo", "Di", "Mi", "Do", "Fr", "Sa", "So"};
const char* const kGermanMonths[12] = {"Januar",    "Februar", "M\xE4rz",  "April",
                                       "Mai",       "Juni",    "Juli",     "August",
                                       "September", "Oktober", "November", "Dezember"};
const char* const kGermanAbbrevMonths[12] = {"Jan", "Feb", "Mrz", "Apr", "Mai", "Jun",
                                             "Jul", "Aug", "Sep", "Okt", "Nov", "Dez"};

const char* const kEnglishDays[7] = {"Monday", "Tuesday",  "Wednesday", "Thursday",
                                     "Friday", "Saturday", "Sunday"};
const char* const kEnglishAbbrevDays[7] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
const char* const kEnglishMonths[12] = {"January",   "February", "March",    "April",
                                        "May",       "June",     "July",     "August",
                                        "September", "October",  "November", "December"};
const char* const kEnglishAbbrevMonths[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                              "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// Pattern lists by locale (year-month, long date, short date, time).
const char* const kYearMonth[] = {"MMMM yyyy", nullptr};
const char* const kFrFrLong[] = {"dddd d MMMM yyyy", "d MMM yy", "d MMMM yyyy", nullptr};
const char* const kFrFrShort[] = {"dd/MM/yyyy", "dd/MM/yy",   "dd.MM.yy",
                                  "dd-MM-yy",   "yyyy-MM-dd", nullptr};
// Text between single quotes in a pattern is literal: "HH' h 'mm" shows 14:05 as "14 h 05".
// Unquoted, the h would be read as an hour field.
const char* const kFrFrTime[] = {"HH:mm:ss", "HH' h 'mm", "HH.mm", nullptr};
const char* const kFrChLong[] = {"dddd, d MMMM yyyy", "d MMMM yyyy", "dddd d MMMM yyyy", nullptr};
const char* const kFrChShort[] = {"dd.MM.yyyy", "dd.MM.yy",   "dd/MM/yy",
                                  "dd-MM-yy",   "yyyy-MM-dd", nullptr};
const char* const kFrChTime[] = {"HH:mm:ss", "HH.mm' h'", "HH' h 'mm", nullptr};
const char* const kFrBeLong[] = {"dddd d MMMM yyyy", "d MMMM yyyy", "dd-MMM-yy", nullptr};
const char* const kFrBeShort[] = {"dd-MM-yy",   "dd/MM/yy",   "dd-MM-yyyy", "dd.MM.yy",
                                  "dd/MM/yyyy", "yyyy-MM-dd", nullptr};
const char* const kFrBeTime[] = {"HH:mm:ss", "H:mm:ss", "HH.mm' h'", "HH' h 'mm", nullptr};
const char* const kDeLong[] = {"dddd, d. MMMM yyyy", "d. MMMM yyyy", "d. MMM yyyy", nullptr};
// Shared by the German and the Swiss German records, like the other two kDe lists, so an edit
// changes both countries.
const char* const kDeShort[] = {"dd.MM.yyyy", "dd.MM.yy",   "d.M.yy",
                                "d.M.yyyy",   "yyyy-MM-dd", nullptr};
const char* const kDeTime[] = {"HH:mm:ss", "H:mm:ss", nullptr};
const char* const kEnUsYearMonth[] = {"MMMM, yyyy", nullptr};
const char* const kEnUsLong[] = {"dddd, MMMM dd, yyyy", "dddd, MMMM d, yyyy", "MMMM d, yyyy",
                                 "dddd, d MMMM, yyyy",  "d MMMM, yyyy",       nullptr};
const char* const kEnUsShort[] = {"M/d/yyyy", "M/d/yy",     "MM/dd/yy",  "MM/dd/yyyy",
                                  "yy/MM/dd", "yyyy-MM-dd", "dd-MMM-yy", nullptr};
// "tt" is the place of the am or pm text; the patterns with h need it to tell morning from
// afternoon, those with H do not.
const char* const kEnUsTime[] = {"h:mm:ss tt", "hh:mm:ss tt", "H:mm:ss", "HH:mm:ss", nullptr};
const char* const kEnGbLong[] = {"dd MMMM yyyy", "d MMMM yyyy", "dddd, d MMMM yyyy",
                                 "dddd d MMMM yyyy", nullptr};
const char* const kEnGbShort[] = {"dd/MM/yyyy", "dd/MM/yy",   "d/M/yy",
                                  "d.M.yy",     "yyyy-MM-dd", nullptr};
const char* const kEnGbTime[] = {"HH:mm:ss", "H:mm:ss", "hh:mm:ss tt", "h:mm:ss tt", nullptr};

// The first record of a language is its main country (the fallback of that language).
const LocaleRecord kLocales[] = {
    {1036,
     "France",
     "fr",
     ",",
     "\xA0",
     ";",
     "\x80",
     ",",
     "\xA0",
     kFrenchDays,
     kFrenchAbbrevDays,
     kFrenchMonths,
     kFrenchAbbrevMonths,
     "",
     "",
     "dd/MM/yyyy",
     "dddd d MMMM yyyy",
     "HH:mm:ss",
     "/",
     ":",
     "1",
     "1",
     "0",
     "0",
     "2",
     "1",
     "1",
     kYearMonth,
     kFrFrLong,
     kFrFrShort,
     kFrFrTime},
    {4108,
     "Suisse",
     "fr",
     ".",
     "'",
     ";",
     "fr.",
     ".",
     "'",
     kFrenchDays,
     kFrenchAbbrevDays,
     kFrenchMonths,
     kFrenchAbbrevMonths,
     "",
     "",
     "dd.MM.yyyy",
     "dddd, d MMMM yyyy",
     "HH:mm:ss",
     ".",
     ":",
     "1",
     "1",
     "0",
     "0",
     "2",
     "1",
     "1",
     kYearMonth,
     kFrChLong,
     kFrChShort,
     kFrChTime},
    {2060,
     "Belgique",
     "fr",
     ",",
     ".",
     ";",
     "\x80",
     ",",
     ".",
     kFrenchDays,
     kFrenchAbbrevDays,
     kFrenchMonths,
     kFrenchAbbrevMonths,
     "",
     "",
     "dd-MM-yy",
     "dddd d MMMM yyyy",
     "HH:mm:ss",
     "-",
     ":",
     "1",
     "1",
     "0",
     "0",
     "2",
     "1",
     "1",
     kYearMonth,
     kFrBeLong,
     kFrBeShort,
     kFrBeTime},
    {1031,
     "Deutschland",
     "de",
     ",",
     ".",
     ";",
     "\x80",
     ",",
     ".",
     kGermanDays,
     kGermanAbbrevDays,
     kGermanMonths,
     kGermanAbbrevMonths,
     "",
     "",
     "dd.MM.yyyy",
     "dddd, d. MMMM yyyy",
     "HH:mm:ss",
     ".",
     ":",
     "1",
     "1",
     "0",
     "0",
     "2",
     "1",
     "1",
     kYearMonth,
     kDeLong,
     kDeShort,
     kDeTime},
    {2055,
     "Schweiz",
     "de",
     ".",
     "'",
     ";",
     "Fr.",
     ".",
     "'",
     kGermanDays,
     kGermanAbbrevDays,
     kGermanMonths,
     kGermanAbbrevMonths,
     "",
     "",
     "dd.MM.yyyy",
     "dddd, d. MMMM yyyy",
     "HH:mm:ss",
     ".",
     ":",
     "1",
     "1",
     "0",
     "0",
     "2",
     "1",
     "1",
     kYearMonth,
     kDeLong,
     kDeShort,
     kDeTime},
    {1033,
     "United States",
     "en",
     ".",
     ",",
     ",",
     "$",
     ".",
     ",",
     kEnglishDays,
     kEnglishAbbrevDays,
     kEnglishMonths,
     kEnglishAbbrevMonths,
     "AM",
     "PM",
     "M/d/yyyy",
     "dddd, MMMM dd, yyyy",
     "h:mm:ss tt",
     "/",
     ":",
     "0",
     "0",
     "0",
     "6",
     "0",
     "0",
     "0",
     kEnUsYearMonth,
     kEnUsLong,
     kEnUsShort,
     kEnUsTime},
    {2057,
     "United Kingdom",
     "en",
     ".",
     ",",
     ",",
     "\xA3",
     ".",
     ",",
     kEnglishDays,
     kEnglishAbbrevDays,
     kEnglishMonths,
     kEnglishAbbrevMonths,
     "AM",
     "PM",
     "dd/MM/yyyy",
     "dd MMMM yyyy",
     "HH:mm:ss",
     "/",
     ":",
     "1",
     "1",
     "0",
     "0",
     "0",
     "1",
     "1",
     kYearMonth,
     kEnGbLong,
     kEnGbShort,
     kEnGbTime},
};

// Compares all 16 bits, language and country together, and leaves the fallback to the caller;
// HasLocaleData depends on that.
const LocaleRecord* FindExact(uint16_t langId) {
    for (const LocaleRecord& r : kLocales)
        if (r.langId == langId)
            return &r;
    return nullptr;
}

// Always yields a record, in three steps: the exact identifier, the first record of the same
// primary language, then English (United States). For example 0x0C0C (French, Canada) has no
// record, but its low ten bits are 0x0C, so it gets 1036, France; 0x0410 (Italian) matches nothing
// and gets 1033.
const LocaleRecord& FindRecord(uint32_t lcid) {
    // The high half of an LCID holds the sort order, which plays no part here: 0x00010407 is
    // looked up as 0x0407.
    auto langId = static_cast<uint16_t>(lcid & 0xFFFF);
    if (const LocaleRecord* r = FindExact(langId))
        return *r;
    // The low ten bits are the primary language. The first hit wins, so the order of the records
    // in kLocales decides which country stands in for a language.
    for (const LocaleRecord& r : kLocales)
        if ((r.langId & 0x3FF) == (langId & 0x3FF))
            return r;
    // Dereferenced without a test, so the 1033 record must stay in the table.
    return *FindExact(1033);
}

// Language identifier of a POSIX locale name such as "de_CH.UTF-8"; 0 when it names none of
// the table's languages.
uint16_t LangIdOfPosixName(const char* name) {
    // The shortest prefix below has two characters, so a name such as "C" can be turned down at
    // once.
    if (name == nullptr || std::strlen(name) < 2)
        return 0;
    struct Name {
        const char* prefix;
        uint16_t langId;
    };
    // Entries with a country must stay ahead of the bare languages, because the first matching
    // prefix wins: "de_CH.UTF-8" has to meet "de_CH" before "de". "de_AT" finds no country entry
    // and ends at "de", 1031.
    static const Name kNames[] = {
        {"fr_FR", 1036}, {"fr_CH", 4108}, {"fr_BE", 2060}, {"de_DE", 1031}, {"de_CH", 2055},
        {"en_US", 1033}, {"en_GB", 2057}, {"fr", 1036},    {"de", 1031},    {"en", 1033}};
    // Only the length of the prefix is compared, so an encoding or modifier after it is ignored;
    // letter case counts.
    for (const Name& n : kNames)
        if (std::strncmp(name, n.prefix, std::strlen(n.prefix)) == 0)
            return n.langId;
    return 0;
}

} // namespace

namespace tx::core {

// The environment is read again at each call, nothing is cached. A variable that names no known
// language does not end the search: with LC_ALL=C and LANG=de_DE.UTF-8 the result is 1031.
uint32_t MachineLocale() {
    for (const char* var : {"LC_ALL", "LANG"}) {
        const char* value = std::getenv(var);
        if (value != nullptr && *value != 0)
            if (uint16_t id = LangIdOfPosixName(value))
                return id;
    }
    return 1036;
}

// Works on the bits of the identifier and does not check that the result is in the table; a full
// identifier the table lacks comes back as it is, and the fallback happens later in FindRecord.
uint32_t ConvertDefaultLocale(uint32_t lcid) {
    // Has to come before the bare-language test: 0 would pass that one and turn into 0x400, which
    // is itself the user default and not a concrete locale.
    if (lcid == LOCALE_USER_DEFAULT || lcid == LOCALE_SYSTEM_DEFAULT || lcid == 0)
        return MachineLocale();
    // The six bits above the primary language are the sub-language; zero means no country was
    // given. Primary language 0x3FF is left out, so it passes unchanged and LocaleFormats can
    // still recognise it.
    if ((lcid & 0xFC00) == 0 && (lcid & 0x3FF) != 0x3FF) {
        // A bare primary language: its main country in the table, else sub-language 1.
        for (const LocaleRecord& r : kLocales)
            if ((r.langId & 0x3FF) == (lcid & 0x3FF))
                return (lcid & 0xFFFF0000) | r.langId;
        // Sub-language 1 is the value 1 shifted left by ten bits: 0x10 (Italian) becomes 0x0410.
        return lcid | 0x400;
    }
    return lcid;
}

// Stricter than the lookups: 0x0C0C gives false here although LocaleInfoText answers it with the
// values of France.
bool HasLocaleData(uint16_t langId) {
    return FindExact(langId) != nullptr;
}

// The result is never a null pointer, so a caller can walk it up to the terminator without testing
// it first.
const char* const* LocaleFormats(uint32_t lcid, LocaleFormatKind kind) {
    static const char* const kNone[] = {nullptr};
    // Tested before FindRecord, which would otherwise fall back to the United States patterns for
    // this language.
    if ((lcid & 0x3FF) == 0x3FF)
        return kNone;
    const LocaleRecord& r = FindRecord(lcid);
    switch (kind) {
    case LocaleFormatKind::YearMonth:
        return r.yearMonthFormats;
    case LocaleFormatKind::LongDate:
        return r.longDateFormats;
    case LocaleFormatKind::ShortDate:
        return r.shortDateFormats;
    case LocaleFormatKind::Time:
        return r.timeFormats;
    }
    // Reached only when kind holds a value outside the enumerators, through a cast for instance.
    return kNone;
}

// Ranges of consecutive codes are handled first by subtraction, single codes by the switch.
// Primary language 0x3FF is not refused here, unlike in LocaleFormats, and reads the United States
// record.
const char* LocaleInfoText(uint32_t lcid, uint32_t lctype) {
    const LocaleRecord& r = FindRecord(lcid);
    // The result is text even when a number is asked for; the caller converts it. Only this flag
    // is removed, so a code with another high bit set ends in the default case.
    lctype &= ~LOCALE_RETURN_NUMBER;
    // The code's distance from the first one is the index: 0x2C - 0x2A = 2, which is "mercredi"
    // for France. The range stops at 0x30, just before the abbreviated names start at 0x31.
    if (lctype >= LOCALE_SDAYNAME1 && lctype < LOCALE_SDAYNAME1 + 7)
        return r.dayNames[lctype - LOCALE_SDAYNAME1];
    if (lctype >= LOCALE_SABBREVDAYNAME1 && lctype < LOCALE_SABBREVDAYNAME1 + 7)
        return r.abbrevDays[lctype - LOCALE_SABBREVDAYNAME1];
    if (lctype >= LOCALE_SMONTHNAME1 && lctype < LOCALE_SMONTHNAME1 + 12)
        return r.monthNames[lctype - LOCALE_SMONTHNAME1];
    if (lctype >= LOCALE_SABBREVMONTHNAME1 && lctype < LOCALE_SABBREVMONTHNAME1 + 12)
        return r.abbrevMonths[lctype - LOCALE_SABBREVMONTHNAME1];
    switch (lctype) {
    case LOCALE_SCOUNTRY:
        return r.country;
    case LOCALE_SISO639LANGNAME:
        return r.iso639;
    case LOCALE_SLIST:
        return r.list;
    case LOCALE_SDECIMAL:
        return r.decimal;
    case LOCALE_STHOUSAND:
        return r.thousands;
    case LOCALE_SCURRENCY:
        return r.currency;
    case LOCALE_SMONDECIMALSEP:
        return r.monDecimal;
    case LOCALE_SMONTHOUSANDSEP:
        return r.monThousands;
    // The same for every locale, so it has no field in the record; the two calendar values below
    // are constants as well.
    case LOCALE_ICURRDIGITS:
        return "2";
    case LOCALE_SDATE:
        return r.dateSep;
    case LOCALE_STIME:
        return r.timeSep;
    case LOCALE_SSHORTDATE:
        return r.shortDate;
    case LOCALE_SLONGDATE:
        return r.longDate;
    case LOCALE_STIMEFORMAT:
        return r.timeFormat;
    case LOCALE_IDATE:
        return r.dateOrder;
    case LOCALE_ITIME:
        return r.clock24;
    case LOCALE_ITIMEMARKPOSN:
        return r.markPosition;
    case LOCALE_IDAYLZERO:
        return r.dayLeadingZero;
    case LOCALE_IMONLZERO:
        return r.monthLeadingZero;
    case LOCALE_S1159:
        return r.am;
    case LOCALE_S2359:
        return r.pm;
    case LOCALE_ICALENDARTYPE:
        return "1";
    case LOCALE_IOPTIONALCALENDAR:
        return "0";
    case LOCALE_IFIRSTDAYOFWEEK:
        return r.firstDay;
    case LOCALE_IFIRSTWEEKOFYEAR:
        return r.firstWeek;
    // Read from the head of the list, as the record keeps no separate current pattern for this
    // kind.
    case LOCALE_SYEARMONTH:
        return r.yearMonthFormats[0];
    default:
        return "";
    }
}

// Does not read the table: lcid matters only for primary language 0x3FF, and other locales share
// the same answers.
const char* CalendarInfoText(uint32_t lcid, uint32_t caltype) {
    if ((lcid & 0x3FF) == 0x3FF)
        return "";
    // Drops the top four bits, where the option flags are, so 0x20000030 is read as 0x30.
    switch (caltype & 0x0FFFFFFF) {
    case CAL_ICALINTVALUE:
        return "1";
    case CAL_ITWODIGITYEARMAX:
        // Last year of the two-digit window: 29 means 2029 and 30 means 1930.
        return "2029";
    default:
        return "";
    }
}

} // namespace tx::core
