// The locale cache: lazy loading of each group of locale texts, and the ELanguageInfos
// operations on names, designators and numbers.
#include "core/LanguageInfos.h"

#include "core/AmountInWords.h"
#include "core/Loc.h"
#include "core/LocaleData.h"
#include "core/NumberText.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstring>
#include <initializer_list>
#include <map>
#include <memory>

namespace {

constexpr uint16_t kTechnicalLangId = 0x07FF;

// Reads the leading decimal digits and stops at the first other character, so "3;0" gives 3. Text
// that starts with no digit, or a number too large for 32 bits, leaves v at 0.
uint32_t ToUnsigned(const Chaine& text) {
    uint32_t v = 0;
    const char* s = text.c_str();
    std::from_chars(s, s + text.GetLength(), v);
    return v;
}

// The first name of list equal to text (case ignored), 1-based; 0 when none.
int IndexOfName(const PTableau<Chaine>& list, const Chaine& text) {
    for (int i = 0; i < list.GetSize(); ++i)
        if (list[i].IsEqualNoCase(text))
            return i + 1;
    // Real positions start at 1, so callers such as IsDateWord can use the result directly as a
    // truth value.
    return 0;
}

bool IsWordBoundary(char c) {
    static const char kBoundaries[] = " .,;:!?*=+-%/\\()[]0123456879";
    // strchr also finds the string's own terminator, so without the first test a zero character
    // would count as a boundary. Digits are boundaries too, which lets a name be followed directly
    // by a number.
    return c != 0 && std::strchr(kBoundaries, c) != nullptr;
}

} // namespace

LanguageCache::LanguageCache(uint32_t lcid) : m_lcid(lcid) {
    // InfoNumber needs only m_lcid and takes no lock, so it can run here before any group is
    // loaded.
    m_calendar = static_cast<uint16_t>(InfoNumber(LOCALE_ICALENDARTYPE));
}

Chaine LanguageCache::GetInfo(uint32_t lctype) const {
    // The flag is dropped because the answer is text in every case; InfoNumber does the conversion
    // to a number.
    lctype &= ~LOCALE_RETURN_NUMBER;
    // The low ten bits are the primary language. Among the identifiers where they are all set
    // (1023, 2047, 3071 and so on), the range test below lets only 2047 through; the others get an
    // empty text.
    if ((LangId() & 0x3FF) == 0x3FF) {
        if (LangId() < 1024 || LangId() > 2047)
            return Chaine();
        switch (lctype) {
        case LOCALE_SSHORTDATE:
            return Chaine("yyyyMMdd");
        // Order 2 is year, month, day, which agrees with the yyyyMMdd pattern above. The two must
        // change together.
        case LOCALE_IDATE:
            return Chaine("2");
        case LOCALE_IDAYLZERO:
        case LOCALE_IMONLZERO:
            return Chaine("1");
        default:
            // What the technical locale does not define itself is answered by locale 1033, US
            // English.
            return Chaine(tx::core::LocaleInfoText(1033, lctype));
        }
    }
    return Chaine(tx::core::LocaleInfoText(m_lcid, lctype));
}

Chaine LanguageCache::GetCalendarInfo(uint32_t caltype) const {
    return Chaine(tx::core::CalendarInfoText(m_lcid, caltype));
}

// Takes no lock, so the load functions can call it while LoadOnce holds m_lock. Missing or
// non-numeric text gives 0.
uint32_t LanguageCache::InfoNumber(uint32_t lctype) const {
    return ToUnsigned(GetInfo(lctype));
}

const Chaine& LanguageCache::CountryName() {
    LoadOnce(kCountryName, [this] { m_country = GetInfo(LOCALE_SCOUNTRY); });
    return m_country;
}

const Chaine& LanguageCache::ISOLanguageName() {
    LoadOnce(kIsoLanguageName, [this] { m_iso639 = GetInfo(LOCALE_SISO639LANGNAME); });
    return m_iso639;
}

const PTableau<Chaine>& LanguageCache::DayNames(bool abbreviated) {
    // One flag covers both the full and the abbreviated list, so they are filled together
    // whichever one is asked for first.
    LoadOnce(kDayNames, [this] {
        // If a load throws partway, LoadOnce does not set the flag and the next call runs it
        // again; emptying the lists first keeps names from being added twice.
        m_days.RemoveAll();
        m_abbrevDays.RemoveAll();
        for (uint32_t i = 0; i < 7; ++i) {
            // The day identifiers are consecutive and start at Monday, so index 0 is Monday and
            // DayIndex gives 1 for it.
            m_days.Add(GetInfo(LOCALE_SDAYNAME1 + i));
            m_abbrevDays.Add(GetInfo(LOCALE_SABBREVDAYNAME1 + i));
        }
    });
    return abbreviated ? m_abbrevDays : m_days;
}

const PTableau<Chaine>& LanguageCache::MonthNames(bool abbreviated) {
    LoadOnce(kMonthNames, [this] {
        m_months.RemoveAll();
        m_abbrevMonths.RemoveAll();
        // Twelve consecutive identifiers are read. The thirteenth month name that some calendars
        // have is outside this run and is not loaded.
        for (uint32_t i = 0; i < 12; ++i) {
            m_months.Add(GetInfo(LOCALE_SMONTHNAME1 + i));
            m_abbrevMonths.Add(GetInfo(LOCALE_SABBREVMONTHNAME1 + i));
        }
    });
    return abbreviated ? m_abbrevMonths : m_months;
}

void LanguageCache::LoadCalendarInfo() {
    LoadOnce(kCalendar, [this] {
        m_dateOrder = InfoNumber(LOCALE_IDATE);
        m_twoDigitYearMax =
            static_cast<uint16_t>(ToUnsigned(GetCalendarInfo(CAL_ITWODIGITYEARMAX)));
        // The constructor stores 0 when the locale gives no usable calendar type; 1, the Gregorian
        // calendar, replaces it here.
        if (m_calendar == 0)
            m_calendar = 1;
        m_shortDate = GetInfo(LOCALE_SSHORTDATE);
        m_longDate = GetInfo(LOCALE_SLONGDATE);
        m_firstDayOfWeek = static_cast<uint16_t>(InfoNumber(LOCALE_IFIRSTDAYOFWEEK));
        m_firstWeekOfYear = InfoNumber(LOCALE_IFIRSTWEEKOFYEAR);
    });
}

void LanguageCache::LoadTimeFormats() {
    LoadOnce(kTimeFormats, [this] {
        m_am = GetInfo(LOCALE_S1159);
        m_pm = GetInfo(LOCALE_S2359);
        m_time = GetInfo(LOCALE_STIMEFORMAT);
        // A time pattern without seconds is already the short one. The return below leaves only
        // the lambda, so LoadOnce still marks the group as loaded.
        if (m_time.FindChar('s') < 0) {
            m_shortTime = m_time;
            return;
        }
        // Hours and minutes on the locale's clock, with the marker where the locale puts it.
        bool clock24 = InfoNumber(LOCALE_ITIME) != 0;
        Chaine sep = GetInfo(LOCALE_STIME);
        // The short pattern is built from its parts instead of being cut out of m_time. On a
        // 24-hour clock with ':' as separator, "HH:mm:ss" leads to "HH:mm".
        Chaine hm = clock24 ? Chaine("HH") + sep + "mm" : Chaine("h") + sep + "m";
        if (clock24)
            m_shortTime = hm;
        else if (InfoNumber(LOCALE_ITIMEMARKPOSN) != 0)
            m_shortTime = Chaine("tt ") + hm;
        else
            m_shortTime = hm + " tt";
    });
}

void LanguageCache::LoadDateTimeFormats() {
    // Both groups must be loaded before LoadOnce is entered below. m_lock is not recursive, so
    // calling them from inside the lambda would make the thread lock a mutex it already holds.
    LoadCalendarInfo();
    LoadTimeFormats();
    LoadOnce(kDateTimeFormats, [this] {
        m_longDateTime = m_longDate + " " + m_time;
        m_shortDateTime = m_shortDate + " " + m_time;
    });
}

void LanguageCache::LoadNumberFormats() {
    LoadOnce(kNumberTexts, [this] {
        m_decimal = GetInfo(LOCALE_SDECIMAL);
        m_list = GetInfo(LOCALE_SLIST);
        m_thousands = GetInfo(LOCALE_STHOUSAND);
        // Must be read before the CurrencyWords call, which takes the symbol as an argument.
        m_currency = GetInfo(LOCALE_SCURRENCY);
        // The amounts in words name the units of French, English and German; elsewhere the
        // unit is its symbol.
        CurrencyWords(LangId(), m_currency, m_subUnitSymbol, m_currencyUnit, m_subUnitName);
        m_monDecimal = GetInfo(LOCALE_SMONDECIMALSEP);
        m_monThousands = GetInfo(LOCALE_SMONTHOUSANDSEP);
    });
}

LanguageCache* GetLanguageCache(uint32_t lcid) {
    // Never destroyed: ELanguageInfos values in statics may outlive any ordered destruction.
    static auto* caches = new std::map<uint32_t, std::unique_ptr<LanguageCache>>();
    // Kept for the whole process like the map, since a static's destructor may still ask for a
    // cache.
    static auto* lock = new std::mutex();
    std::lock_guard<std::mutex> guard(*lock);
    // Indexing creates an empty slot for a new identifier. If building the cache throws, the slot
    // stays null and the next request tries again. The caches are held by pointer, so the address
    // returned stays valid as the map grows.
    auto& slot = (*caches)[lcid];
    if (!slot)
        slot = std::make_unique<LanguageCache>(lcid);
    return slot.get();
}

ELanguageInfos::ELanguageInfos(uint32_t lcid) {
    // This branch needs a finished ELoc. ELoc's own constructor therefore passes explicit
    // identifiers to its ELanguageInfos members, and anything else that runs during that
    // construction must do the same.
    if (lcid == static_cast<uint32_t>(-1))
        lcid = ELoc::Instance().LocaleID();
    else
        lcid = tx::core::ConvertDefaultLocale(lcid);
    Bind(lcid);
}

// Packs the parts as a Windows locale identifier: primary language in bits 0 to 9, sublanguage
// from bit 10, sort order from bit 16. Primary 12 with sub 1 and sort 0 gives 1024 + 12 = 1036,
// French (France).
ELanguageInfos::ELanguageInfos(uint16_t primary, uint16_t sub, uint16_t sort) {
    uint32_t lcid =
        (static_cast<uint32_t>(sort) << 16) | (static_cast<uint32_t>(sub) << 10) | primary;
    Bind(tx::core::ConvertDefaultLocale(lcid));
}

// The identifier and the cache pointer are set together here and nowhere else, so m_cache always
// belongs to m_lcid.
void ELanguageInfos::Bind(uint32_t lcid) {
    m_lcid = lcid;
    m_cache = GetLanguageCache(lcid);
}

// Binds the identifier as given, without the ConvertDefaultLocale step of the constructors. The
// result is always true.
bool ELanguageInfos::SetLCID(uint32_t lcid) {
    if (lcid != m_lcid)
        Bind(lcid);
    return true;
}

const PTableau<Chaine>& ELanguageInfos::DayNames(bool abbreviated) const {
    return m_cache->DayNames(abbreviated);
}

const PTableau<Chaine>& ELanguageInfos::MonthNames(bool abbreviated) const {
    return m_cache->MonthNames(abbreviated);
}

int ELanguageInfos::DayIndex(const Chaine& text, bool abbreviated) const {
    return IndexOfName(DayNames(abbreviated), text);
}

int ELanguageInfos::MonthIndex(const Chaine& text, bool abbreviated) const {
    return IndexOfName(MonthNames(abbreviated), text);
}

bool ELanguageInfos::IsDateWord(const Chaine& text) const {
    // In a locale without AM/PM designators those texts are empty, and an empty text would
    // otherwise equal them and pass as a date word.
    if (text.IsEmpty())
        return false;
    if (text.IsEqualNoCase(AMDesignator()) || text.IsEqualNoCase(PMDesignator()))
        return true;
    return MonthIndex(text, false) || MonthIndex(text, true) || DayIndex(text, false) ||
           DayIndex(text, true);
}

Chaine ELanguageInfos::LeadingDateWord(const Chaine& text) const {
    // Full names come before abbreviated ones because the first match is returned. In "January 5",
    // "Jan" would also be accepted, as the text ends in a digit, and would cut the word short.
    // Within each length months come before days, so a text that fits both is read as a month.
    const PTableau<Chaine>* lists[] = {&MonthNames(false), &DayNames(false), &MonthNames(true),
                                       &DayNames(true)};
    int length = text.GetLength();
    auto wins = [&](const Chaine& word) {
        int n = word.GetLength();
        // An empty word (a locale without designators) would match every text.
        if (n == 0 || n > length || !text.StartsWithNoCase(word))
            return false;
        // The length test comes first, so GetAt(n) is never asked for a position past the end of
        // the text.
        return n == length || IsWordBoundary(text.GetAt(n)) ||
               IsWordBoundary(text.GetAt(length - 1));
    };
    for (const PTableau<Chaine>* list : lists)
        for (int i = 0; i < list->GetSize(); ++i)
            if (wins((*list)[i]))
                return text.Left((*list)[i].GetLength());
    for (const Chaine* designator : {&AMDesignator(), &PMDesignator()})
        if (wins(*designator))
            return text.Left(designator->GetLength());
    return Chaine();
}

// Loads the group before handing out the cache, so the separator accessors can read its fields
// without taking the lock again.
const LanguageCache& ELanguageInfos::NumberTexts() const {
    m_cache->LoadNumberFormats();
    return *m_cache;
}

Chaine ELanguageInfos::FormatNumber(double value, int decimals, bool blankIfZero) const {
    // Only values below -1 are replaced; -1 itself is passed on to the global FormatNumber. The
    // digit count is looked up on each such call, not cached.
    if (decimals < -1)
        decimals = static_cast<int>(ToUnsigned(GetLocaleInfo(LOCALE_ICURRDIGITS)));
    const Chaine& sep = DecimalSeparator();
    return ::FormatNumber(value, decimals, 32, std::string_view(sep.c_str(), sep.GetLength()),
                          blankIfZero);
}

Chaine ELanguageInfos::FormatAmount(double value, int decimals) const {
    const Chaine plain = FormatNumber(value, decimals, false);
    const char* text = plain.c_str();
    // The sign is set aside so that it does not count as a digit in the grouping.
    const int sign = text[0] == '-' ? 1 : 0;
    int digits = 0;
    while (text[sign + digits] >= '0' && text[sign + digits] <= '9')
        ++digits;
    // A scientific fallback is left as it is.
    const char next = text[sign + digits];
    if (next == 'E' || next == 'e' || next == '+')
        return plain;
    Chaine out(text, sign);
    for (int i = 0; i < digits; ++i) {
        // A separator goes in where a multiple of three digits remains. For "1234,57" digits is 4,
        // so only i = 1 qualifies and the result is "1", separator, "234,57". The i > 0 test stops
        // "123456" from starting with a separator.
        if (i > 0 && (digits - i) % 3 == 0)
            out += ThousandsSeparator();
        out += text[sign + i];
    }
    // The decimal separator and the decimals are copied unchanged and are never grouped.
    return out + Chaine(text + sign + digits);
}

Chaine ELanguageInfos::FormatInteger(long long value) const {
    // With 0 decimals there is no separator to write, so this path does not load the number texts.
    return ::FormatNumber(static_cast<double>(value), 0, 32, std::string_view(), false);
}

bool ELanguageInfos::ParseDouble(const Chaine& text, double& out) const {
    const Chaine& sep = DecimalSeparator();
    const Chaine& thousands = ThousandsSeparator();
    const char* end = nullptr;
    // Only the first character of the thousands separator is passed on, or 0 when the locale has
    // none.
    double v = ParseNumberWith(text.c_str(), sep.c_str(),
                               thousands.IsEmpty() ? 0 : thousands.GetAt(0), &end);
    // Text left over after the number makes the whole parse fail, and out keeps its old value.
    if (end != text.c_str() + text.GetLength())
        return false;
    out = v;
    return true;
}

bool ELanguageInfos::ParseInteger(const Chaine& text, int& out) const {
    // Base 10: blanks around, an optional sign, then digits only.
    Chaine trimmed = text;
    trimmed.TrimLeft(' ').TrimRight(' ');
    const char* s = trimmed.c_str();
    const char* e = s + trimmed.GetLength();
    // Either sign moves s forward, but only '-' makes negative true: "+5" and "-5" both leave s at
    // the 5.
    bool negative = s < e && (*s == '-' || *s == '+') && *s++ == '-';
    // Empty text, blanks alone and a lone sign all end here.
    if (s == e)
        return false;
    long long v = 0;
    for (const char* p = s; p < e; ++p) {
        if (*p < '0' || *p > '9')
            return false;
        // The cap keeps v * 10 from overflowing however many digits follow. It lies far above the
        // int range, so the clamp below still gives the right limit: "99999999999" ends as
        // INT_MAX.
        v = std::min<long long>(v * 10 + (*p - '0'), 1LL << 40);
    }
    v = negative ? -v : v;
    out = static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX));
    return true;
}

namespace {

void AddFormats(PTableau<Chaine>& list, uint32_t lcid, tx::core::LocaleFormatKind kind) {
    // The pattern list has no count; a null pointer marks its end.
    for (const char* const* f = tx::core::LocaleFormats(lcid, kind); *f != nullptr; ++f)
        list.Add(Chaine(*f));
}

} // namespace

PTableau<Chaine> ELanguageInfos::EnumDateFormats(bool yearMonth, bool longDate,
                                                 bool shortDate) const {
    using tx::core::LocaleFormatKind;
    // The list is built anew for the caller on each call. A pattern that belongs to two selected
    // kinds is added once for each.
    PTableau<Chaine> list;
    if (yearMonth)
        AddFormats(list, m_lcid, LocaleFormatKind::YearMonth);
    if (longDate)
        AddFormats(list, m_lcid, LocaleFormatKind::LongDate);
    if (shortDate)
        AddFormats(list, m_lcid, LocaleFormatKind::ShortDate);
    return list;
}

PTableau<Chaine> ELanguageInfos::EnumTimeFormats() const {
    PTableau<Chaine> list;
    AddFormats(list, m_lcid, tx::core::LocaleFormatKind::Time);
    return list;
}

Chaine ELanguageInfos::AmountInWords(double value, int decimals, int mode, const Chaine& unitText,
                                     int formA, int formB) const {
    return ::AmountInWords(LangId(), value, decimals, mode, unitText, formA, formB);
}

// Like the other pattern and week getters below, this loads its group before reading the field.
// The reference stays valid for the life of the process, because caches are never destroyed and a
// loaded group is not written again.
const Chaine& ELanguageInfos::ShortDatePattern() const {
    m_cache->LoadCalendarInfo();
    return m_cache->m_shortDate;
}

const Chaine& ELanguageInfos::LongDatePattern() const {
    m_cache->LoadCalendarInfo();
    return m_cache->m_longDate;
}

const Chaine& ELanguageInfos::TimePattern() const {
    m_cache->LoadTimeFormats();
    return m_cache->m_time;
}

const Chaine& ELanguageInfos::ShortTimeFormatText() const {
    m_cache->LoadTimeFormats();
    return m_cache->m_shortTime;
}

const Chaine& ELanguageInfos::ShortDateTimePattern() const {
    // This also loads the calendar and time groups, since the combined pattern is the short date,
    // a space and the full time pattern.
    m_cache->LoadDateTimeFormats();
    return m_cache->m_shortDateTime;
}

const Chaine& ELanguageInfos::LongDateTimePattern() const {
    m_cache->LoadDateTimeFormats();
    return m_cache->m_longDateTime;
}

int ELanguageInfos::DateOrder() const {
    m_cache->LoadCalendarInfo();
    return static_cast<int>(m_cache->m_dateOrder);
}

int ELanguageInfos::TwoDigitYearMax() const {
    m_cache->LoadCalendarInfo();
    return m_cache->m_twoDigitYearMax;
}

// May be empty for a locale without designators, so code that compares text with it must handle
// that case first, as IsDateWord and LeadingDateWord do.
const Chaine& ELanguageInfos::AMDesignator() const {
    m_cache->LoadTimeFormats();
    return m_cache->m_am;
}

const Chaine& ELanguageInfos::PMDesignator() const {
    m_cache->LoadTimeFormats();
    return m_cache->m_pm;
}

// Counts from 0 for Monday, as Windows does, while DayIndex gives 1 for Monday.
int ELanguageInfos::FirstDayOfWeek() const {
    m_cache->LoadCalendarInfo();
    return m_cache->m_firstDayOfWeek;
}

int ELanguageInfos::FirstWeekOfYear() const {
    m_cache->LoadCalendarInfo();
    return static_cast<int>(m_cache->m_firstWeekOfYear);
}
