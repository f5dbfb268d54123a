// The locale values the program reads: our own table of what the Windows locales give for the
// locales the program is used in (separators, names, patterns, week rules). The C library's
// locales are never consulted: their texts differ (French thousands separator, Swiss
// apostrophe, two-digit-year window).
//
// Values are looked up by locale identifier (LCID, its low 16 bits the language identifier) and
// by the Windows code of the value, so code written against those codes reads here unchanged.
// Texts are Windows-1252.
#pragma once

#include <cstdint>

// Locale value codes (the Windows numbering).
constexpr uint32_t LOCALE_SCOUNTRY = 0x06;
constexpr uint32_t LOCALE_SLIST = 0x0C;
constexpr uint32_t LOCALE_SDECIMAL = 0x0E;
constexpr uint32_t LOCALE_STHOUSAND = 0x0F;
constexpr uint32_t LOCALE_SCURRENCY = 0x14;
constexpr uint32_t LOCALE_SMONDECIMALSEP = 0x16;
constexpr uint32_t LOCALE_SMONTHOUSANDSEP = 0x17;
constexpr uint32_t LOCALE_ICURRDIGITS = 0x19;
constexpr uint32_t LOCALE_SDATE = 0x1D;
constexpr uint32_t LOCALE_STIME = 0x1E;
constexpr uint32_t LOCALE_SSHORTDATE = 0x1F;
constexpr uint32_t LOCALE_SLONGDATE = 0x20;
constexpr uint32_t LOCALE_IDATE = 0x21;
constexpr uint32_t LOCALE_ITIME = 0x23;
constexpr uint32_t LOCALE_IDAYLZERO = 0x26;
constexpr uint32_t LOCALE_IMONLZERO = 0x27;
constexpr uint32_t LOCALE_S1159 = 0x28;
constexpr uint32_t LOCALE_S2359 = 0x29;
constexpr uint32_t LOCALE_SDAYNAME1 = 0x2A;         // to 0x30, Monday first
constexpr uint32_t LOCALE_SABBREVDAYNAME1 = 0x31;   // to 0x37
constexpr uint32_t LOCALE_SMONTHNAME1 = 0x38;       // to 0x43
constexpr uint32_t LOCALE_SABBREVMONTHNAME1 = 0x44; // to 0x4F
constexpr uint32_t LOCALE_SISO639LANGNAME = 0x59;
constexpr uint32_t LOCALE_STIMEFORMAT = 0x1003;
constexpr uint32_t LOCALE_ITIMEMARKPOSN = 0x1005;
constexpr uint32_t LOCALE_SYEARMONTH = 0x1006;
constexpr uint32_t LOCALE_ICALENDARTYPE = 0x1009;
constexpr uint32_t LOCALE_IOPTIONALCALENDAR = 0x100B;
constexpr uint32_t LOCALE_IFIRSTDAYOFWEEK = 0x100C;
constexpr uint32_t LOCALE_IFIRSTWEEKOFYEAR = 0x100D;
constexpr uint32_t LOCALE_RETURN_NUMBER = 0x20000000;

// Calendar value codes.
constexpr uint32_t CAL_ICALINTVALUE = 0x01;
constexpr uint32_t CAL_ITWODIGITYEARMAX = 0x30;

// Locale identifiers with a special meaning.
constexpr uint32_t LOCALE_USER_DEFAULT = 0x400;
constexpr uint32_t LOCALE_SYSTEM_DEFAULT = 0x800;

namespace tx::core {

// The locale of the machine: the language and country of LC_ALL, else LANG (fr_CH, de_DE ...),
// as a locale identifier of the table; French (France) 1036 when neither names one.
uint32_t MachineLocale();

// A locale identifier made concrete: the user and system defaults become the machine's locale,
// a language without country its main country (0x0C -> 0x040C); others pass unchanged.
uint32_t ConvertDefaultLocale(uint32_t lcid);

// The text of one locale value; the empty text when the table has no such value. A language
// the table lacks answers with the values of its main country, or of English (United States)
// when the table has nothing of that language.
const char* LocaleInfoText(uint32_t lcid, uint32_t lctype);

// The text of one calendar value: the two-digit-year maximum ("2029") and the calendar type;
// empty for anything else and for locales outside the table.
const char* CalendarInfoText(uint32_t lcid, uint32_t caltype);

// True when the table holds the language identifier itself (not through a fallback).
bool HasLocaleData(uint16_t langId);

// The kinds of pattern a locale offers a choice of.
enum class LocaleFormatKind { YearMonth, LongDate, ShortDate, Time };

// The patterns the locale offers for one kind, its current one first, ending with a null
// pointer. Languages the table lacks fall back as for LocaleInfoText; the technical languages
// (primary language 0x3FF) offer none.
const char* const* LocaleFormats(uint32_t lcid, LocaleFormatKind kind);

} // namespace tx::core
