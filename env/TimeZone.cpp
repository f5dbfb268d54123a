// Time zones: the zone table, the yearly transition cache, offsets and their texts, and the
// machine's zone through the C library.
#include "env/TimeZone.h"

#include "env/Calendar.h"

#include <cstdlib>
#include <cstring>
#include <ctime>

using namespace tx::env;

namespace {

// Converts between local clock values and UTC, in one of two ways. A zone taken from the table or
// from given rules computes its two yearly transitions in BuildYear, keeps them in a year cache
// sorted by time and guarded by a mutex, and compares clock values with them. A zone marked
// m_local asks the C library for the offset at a Unix second instead. Biases are added to local
// time to give UTC, so they have the opposite sign of a printed offset; the setters, the
// formatter, the parser and the field exchange all turn the sign at their boundary.
struct Rule {
    uint8_t month;     // 0: no daylight saving
    uint8_t week;      // 1-4, 5 the last
    uint8_t dayOfWeek; // 0 = Sunday
    uint8_t hour;
};

// Biases are in minutes and positive west of Greenwich: EST has 300 because UTC is local time plus
// five hours. The start rule is read on the standard clock and the end rule on the daylight clock,
// which is why ECT starts at 2 and ends at 3 for one and the same UTC hour.
struct ZoneRow {
    int id;
    const char* name;
    int bias;
    int daylightBias;
    Rule daylightStart;
    Rule daylightEnd;
};

constexpr Rule kNone{0, 0, 0, 0};
// kFri and kLast share the value 5 but belong to different fields of a rule, the weekday and the
// week.
constexpr uint8_t kSun = 0, kWed = 3, kFri = 5, kLast = 5;

// Searched in this order, by identifier and by name.
const ZoneRow kZones[] = {
    {20, "ACT", -570, 0, kNone, kNone},
    {31, "AGT", 180, 0, kNone, kNone},
    {21, "AET", -600, -60, {10, kLast, kSun, 2}, {3, kLast, kSun, 2}},
    {11, "ART", -120, -60, {5, 1, kFri, 2}, {9, kLast, kWed, 2}},
    {26, "AST", 540, -60, {4, 1, kSun, 2}, {10, kLast, kSun, 2}},
    {32, "BET", 180, -60, {10, 3, kSun, 2}, {2, 2, kSun, 2}},
    {8, "BST", 0, -60, {3, kLast, kSun, 1}, {10, kLast, kSun, 2}},
    {33, "CAT", 60, 0, kNone, kNone},
    {18, "CCT", -480, 0, kNone, kNone},
    {30, "CNT", 210, -60, {4, 1, kSun, 2}, {10, kLast, kSun, 2}},
    {4, "CST", 360, -60, {4, 1, kSun, 2}, {10, kLast, kSun, 2}},
    {12, "EAT", -240, 0, kNone, kNone},
    {9, "ECT", -60, -60, {3, kLast, kSun, 2}, {10, kLast, kSun, 3}},
    {10, "EET", -120, -60, {3, kLast, kSun, 2}, {10, kLast, kSun, 3}},
    {5, "EST", 300, -60, {4, 1, kSun, 2}, {10, kLast, kSun, 2}},
    {16, "HST", 600, 0, kNone, kNone},
    {28, "IET", 300, 0, kNone, kNone},
    {25, "IST", -330, 0, kNone, kNone},
    {19, "JST", -540, 0, kNone, kNone},
    {2, "GMT", 0, 0, kNone, kNone},
    {13, "MET", -180, -60, {4, 1, kSun, 3}, {10, 1, kSun, 4}},
    {24, "MIT", 660, 0, kNone, kNone},
    {6, "MST", 420, -60, {4, 1, kSun, 2}, {10, kLast, kSun, 2}},
    {23, "NST", -720, -60, {10, 1, kSun, 2}, {3, 3, kSun, 2}},
    {14, "NET", -240, 0, kNone, kNone},
    {15, "PLT", -300, 0, kNone, kNone},
    {27, "PNT", 540, 0, kNone, kNone},
    {7, "PST", 480, -60, {4, 1, kSun, 2}, {10, kLast, kSun, 2}},
    {29, "PRT", 240, 0, kNone, kNone},
    {22, "SST", -660, 0, kNone, kNone},
    {3, "UTC", 0, 0, kNone, kNone},
    {17, "VST", -420, 0, kNone, kNone},
};

// Keeps the yearly rule in the Windows form: wDay carries the week number 1 to 5, not a day of the
// month. Month 0 passes through and marks a zone without daylight saving.
SystemTime RuleTime(const Rule& r) {
    SystemTime st;
    st.wMonth = r.month;
    st.wDay = r.week;
    st.wDayOfWeek = r.dayOfWeek;
    st.wHour = r.hour;
    return st;
}

ETimeStamp Minutes(int64_t m) {
    return ETimeStamp::FromUnit(ETimeStamp::Minute, m);
}

// 0 = Sunday.
int SundayWeekday(int64_t dayNumber) {
    // Day 0 is a Monday, hence the + 1. The second modulo keeps days before it in range: day -2
    // gives -1, then 6, a Saturday.
    return static_cast<int>(((dayNumber + 1) % 7 + 7) % 7);
}

// Day number of the rule's day in year y: the n-th weekday of the month, 5 the last one.
int64_t RuleDay(const SystemTime& rule, int y) {
    int week = rule.wDay;
    if (week >= 5) {
        // Steps back from the month's end. For the last Sunday of October 2024, the 31st is a
        // Thursday (4), so 4 days are taken off and the result is the 27th.
        int64_t last = DayNumber(y, rule.wMonth, DaysInMonth(rule.wMonth, y));
        return last - (SundayWeekday(last) - rule.wDayOfWeek + 7) % 7;
    }
    int64_t first = DayNumber(y, rule.wMonth, 1);
    // Steps forward to the first matching weekday, then by whole weeks. For the third Sunday of
    // March 2024, the 1st is a Friday (5), so 2 days lead to the 3rd and 14 more to the 17th.
    return first + (rule.wDayOfWeek - SundayWeekday(first) + 7) % 7 + 7 * (week - 1);
}

// The result is a clock reading, not a UTC instant; BuildYear decides whether it belongs to the
// standard or the daylight clock.
ETimeStamp RuleInstant(const SystemTime& rule, int y) {
    return ETimeStamp(RuleDay(rule, y) * ETimeStamp::kTicksPerDay +
                      rule.wHour * ETimeStamp::TicksOf(ETimeStamp::Hour) +
                      rule.wMinute * ETimeStamp::TicksOf(ETimeStamp::Minute) +
                      rule.wSecond * ETimeStamp::kTicksPerSecond +
                      rule.wMilliseconds * ETimeStamp::TicksOf(ETimeStamp::Millisecond));
}

// The machine's zone at a Unix second: offset east of UTC in seconds and daylight flag.
struct LocalOffset {
    long gmtoff;
    bool dst;
};

LocalOffset MachineOffset(int64_t unixSeconds) {
    std::time_t t = static_cast<std::time_t>(unixSeconds);
    std::tm tm{};
    // A second the C library cannot break down counts as UTC without daylight saving.
    if (localtime_r(&t, &tm) == nullptr)
        return {0, false};
    // A negative tm_isdst means that the library does not know, and is taken as no daylight
    // saving.
    return {tm.tm_gmtoff, tm.tm_isdst > 0};
}

int64_t ToUnixSeconds(ETimeStamp t) {
    int64_t v = t.Value() - ETimeStamp::UnixEpoch().Value();
    int64_t q = v / ETimeStamp::kTicksPerSecond;
    // Rounds down, not towards zero: one tick before the Unix epoch must give second -1, as second
    // 0 already lies after it.
    return (v % ETimeStamp::kTicksPerSecond < 0) ? q - 1 : q;
}

ETimeStamp Seconds(int64_t s) {
    return ETimeStamp(s * ETimeStamp::kTicksPerSecond);
}

const ZoneRow* FindRow(int id) {
    for (const ZoneRow& row : kZones)
        if (row.id == id)
            return &row;
    return nullptr;
}

} // namespace

ETimeZone::ETimeZone(const ETimeZone& other) {
    *this = other;
}

// Written by hand because a mutex cannot be copied. Only the cache is covered by the locks; the
// other fields are copied without one, so neither zone may be reconfigured on another thread
// meanwhile.
ETimeZone& ETimeZone::operator=(const ETimeZone& other) {
    if (this == &other)
        return *this;
    m_id = other.m_id;
    m_name = other.m_name;
    m_bias = other.m_bias;
    m_standardBias = other.m_standardBias;
    m_daylightBias = other.m_daylightBias;
    m_standardDate = other.m_standardDate;
    m_daylightDate = other.m_daylightDate;
    m_local = other.m_local;
    // Takes both locks together, which avoids a deadlock when two threads assign two zones to each
    // other.
    std::scoped_lock guard(m_cacheLock, other.m_cacheLock);
    m_cacheCount = other.m_cacheCount;
    for (int i = 0; i < m_cacheCount; ++i)
        m_cache[i] = other.m_cache[i];
    return *this;
}

const ETimeZone& ETimeZone::UTC() {
    static const ETimeZone zone;
    return zone;
}

// Built on the first call and then shared, so the biases stay those found at that moment.
const ETimeZone& ETimeZone::Local() {
    static const ETimeZone zone{LocalTag{}};
    return zone;
}

void ETimeZone::ClearCache() const {
    std::lock_guard<std::mutex> guard(m_cacheLock);
    m_cacheCount = 0;
}

bool ETimeZone::LoadLocal() {
    // The standard offset is the one outside daylight saving in this year's January or July.
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    int year = tm.tm_year + 1900;
    int64_t unixDay = DayNumber(1970, 1, 1);
    LocalOffset jan = MachineOffset((DayNumber(year, 1, 15) - unixDay) * 86400);
    LocalOffset jul = MachineOffset((DayNumber(year, 7, 15) - unixDay) * 86400);
    // South of the equator January is the daylight month, so July supplies the standard offset
    // there; otherwise January does.
    LocalOffset standard = jan.dst && !jul.dst ? jul : jan;
    LocalOffset daylight = jan.dst ? jan : jul.dst ? jul : standard;
    m_id = 1;
    m_name = "Local";
    // tm_gmtoff counts east as positive, a bias the reverse. With 3600 in January and 7200 in
    // July, both the bias and the daylight bias become minus one hour.
    m_bias = Seconds(-standard.gmtoff);
    m_standardBias = ETimeStamp();
    m_daylightBias = Seconds(-(daylight.gmtoff - standard.gmtoff));
    m_standardDate = SystemTime();
    m_daylightDate = SystemTime();
    m_local = true;
    ClearCache();
    return true;
}

// An unknown identifier returns false and leaves the zone as it was; through the constructor that
// means the default zone with a zero bias.
bool ETimeZone::SetFromId(int id) {
    const ZoneRow* row = FindRow(id);
    if (row == nullptr)
        return false;
    m_id = row->id;
    m_name = row->name;
    m_bias = Minutes(row->bias);
    m_standardBias = ETimeStamp();
    m_daylightBias = Minutes(row->daylightBias);
    // The names cross over: the standard date is when standard time returns, thus the end of
    // daylight saving.
    m_standardDate = RuleTime(row->daylightEnd);
    m_daylightDate = RuleTime(row->daylightStart);
    m_local = false;
    // Cached years were computed from the former rules and would give wrong transitions for the
    // new ones.
    ClearCache();
    return true;
}

void ETimeZone::SetFixed(ETimeStamp bias, const Chaine& name) {
    m_id = 0;
    m_name = name;
    m_bias = bias;
    m_standardBias = ETimeStamp();
    m_daylightBias = ETimeStamp();
    m_standardDate = SystemTime();
    m_daylightDate = SystemTime();
    m_local = false;
}

void ETimeZone::SetFromInformation(const TimeZoneInformation& info) {
    m_id = 0;
    m_name.Empty();
    m_bias = Minutes(info.Bias);
    m_standardBias = Minutes(info.StandardBias);
    m_daylightBias = Minutes(info.DaylightBias);
    m_standardDate = info.StandardDate;
    m_daylightDate = info.DaylightDate;
    m_local = false;
    ClearCache();
}

// Gives each transition on both clocks, so that a caller can compare a time on whichever clock it
// holds. daylightInside tells whether the span between the two transitions is daylight time
// (north) or standard time (south).
ETimeZone::CacheYear ETimeZone::BuildYear(int year) const {
    CacheYear c;
    c.start = ETimeStamp(DayNumber(year, 1, 1) * ETimeStamp::kTicksPerDay);
    c.nextStart = ETimeStamp(DayNumber(year + 1, 1, 1) * ETimeStamp::kTicksPerDay);
    if (m_standardDate.wMonth == 0)
        return c;
    int64_t b = m_daylightBias.Value();
    if (m_daylightDate.wMonth < m_standardDate.wMonth) {
        // North: the year's first transition starts daylight saving, given on standard time.
        c.daylightInside = true;
        c.firstStandard = RuleInstant(m_daylightDate, year);
        // The daylight bias is negative, so subtracting it moves forward: for ECT the March change
        // is 02:00 standard and 03:00 daylight, the October one 03:00 daylight and 02:00 standard.
        c.firstDaylight = ETimeStamp(c.firstStandard.Value() - b);
        c.secondDaylight = RuleInstant(m_standardDate, year);
        c.secondStandard = ETimeStamp(c.secondDaylight.Value() + b);
    } else {
        // South: it ends daylight saving, given on daylight time.
        c.firstDaylight = RuleInstant(m_standardDate, year);
        c.firstStandard = ETimeStamp(c.firstDaylight.Value() + b);
        c.secondStandard = RuleInstant(m_daylightDate, year);
        c.secondDaylight = ETimeStamp(c.secondStandard.Value() - b);
    }
    return c;
}

// Returns a copy, because a later insertion on another thread may shift the entries once the lock
// is released.
ETimeZone::CacheYear ETimeZone::GetCacheYear(ETimeStamp t) const {
    std::lock_guard<std::mutex> guard(m_cacheLock);
    // The entry with the smallest key (start of the following year) not below t.
    int lo = 0, hi = m_cacheCount;
    while (lo < hi) {
        int mid = (lo + hi) / 2;
        if (m_cache[mid].nextStart.Value() < t.Value())
            lo = mid + 1;
        else
            hi = mid;
    }
    if (lo < m_cacheCount && m_cache[lo].start.Value() <= t.Value())
        return m_cache[lo];
    int64_t days = t.Value() / ETimeStamp::kTicksPerDay;
    // Division truncates towards zero, so a negative time within a day needs one day less to land
    // on the right date.
    if (t.Value() % ETimeStamp::kTicksPerDay < 0)
        --days;
    int year = 0, dayOfYear = 0;
    YearAndDayOfYear(days, year, dayOfYear);
    CacheYear c = BuildYear(year);
    // The new entry goes in at lo, which keeps the order the binary search relies on. Once the
    // cache is full, further years are computed again on each call and not stored.
    if (m_cacheCount < kMaxCacheYears) {
        for (int i = m_cacheCount; i > lo; --i)
            m_cache[i] = m_cache[i - 1];
        m_cache[lo] = c;
        ++m_cacheCount;
    }
    return c;
}

int ETimeZone::CachedYears() const {
    std::lock_guard<std::mutex> guard(m_cacheLock);
    return m_cacheCount;
}

bool ETimeZone::IsDaylightTime(ETimeStamp t) const {
    if (t.IsNull() || !HasDaylight())
        return false;
    if (m_local)
        return MachineOffset(ToUnixSeconds(t + m_bias)).dst;
    CacheYear c = GetCacheYear(t);
    bool inside = t.Value() >= c.firstStandard.Value() && t.Value() < c.secondStandard.Value();
    // In the south the span between the transitions is standard time, so a time outside it is the
    // daylight one.
    return inside == c.daylightInside;
}

ETimeStamp ETimeZone::LocalUtcToLocal(ETimeStamp utc) const {
    return Seconds(MachineOffset(ToUnixSeconds(utc)).gmtoff);
}

ETimeStamp ETimeZone::LocalLocalToUtc(ETimeStamp local) const {
    // The offsets in force around this wall-clock time; one that maps back to it is the answer,
    // daylight time when it occurs twice, standard time when it does not occur.
    int64_t wall = ToUnixSeconds(local);
    // The wall time is used as if it were UTC, which is off by the zone's offset; looking a day to
    // each side catches the offsets before and after a nearby change.
    LocalOffset candidates[3] = {MachineOffset(wall - 86400), MachineOffset(wall),
                                 MachineOffset(wall + 86400)};
    const LocalOffset* chosen = nullptr;
    const LocalOffset* standard = &candidates[1];
    for (const LocalOffset& c : candidates) {
        if (!c.dst)
            standard = &c;
        LocalOffset back = MachineOffset(wall - c.gmtoff);
        // In Paris, 02:30 on the spring change day fits neither offset: +1 h leads to a UTC time
        // where +2 h holds, and +2 h to one where +1 h holds. In autumn both fit and daylight time
        // wins.
        if (back.gmtoff == c.gmtoff && (chosen == nullptr || (c.dst && !chosen->dst)))
            chosen = &c;
    }
    if (chosen == nullptr)
        chosen = standard;
    return Seconds(-chosen->gmtoff);
}

ETimeStamp ETimeZone::GetLocalToUtcOffset(ETimeStamp local) const {
    if (m_local)
        return LocalLocalToUtc(local);
    if (!HasDaylight())
        return m_bias;
    CacheYear c = GetCacheYear(local);
    // Compares on the daylight clock. A reading in the repeated hour therefore counts as daylight
    // time, and one in the skipped hour as standard time, as in LocalLocalToUtc.
    bool inside =
        local.Value() >= c.firstDaylight.Value() && local.Value() < c.secondDaylight.Value();
    return inside == c.daylightInside ? m_bias + m_daylightBias : m_bias;
}

ETimeStamp ETimeZone::GetUtcToLocalOffset(ETimeStamp utc) const {
    if (m_local)
        return LocalUtcToLocal(utc);
    ETimeStamp offset = m_bias.Negate();
    // IsDaylightTime wants the standard clock, which is UTC minus the bias. For ECT in summer the
    // offset is 60 minutes plus 60, thus 120.
    if (HasDaylight() && IsDaylightTime(utc - m_bias))
        offset -= m_daylightBias;
    return offset;
}

Chaine ETimeZone::FormatOffset(ETimeStamp t) const {
    int64_t minutes = GetUtcToLocalOffset(t).Value() / ETimeStamp::TicksOf(ETimeStamp::Minute);
    if (minutes == 0)
        return Chaine("Z");
    // The sign belongs to the whole offset (-00:30 keeps its minus).
    char buf[16];
    int64_t a = minutes < 0 ? -minutes : minutes;
    // A bias of -570 minutes prints as +09:30. The hours are cut to two digits to keep the width.
    std::snprintf(buf, sizeof buf, "%c%02d:%02d", minutes < 0 ? '-' : '+',
                  static_cast<int>(a / 60 % 100), static_cast<int>(a % 60));
    return Chaine(buf);
}

// The former rules and bias are dropped before the text is examined, so a text without a colon
// returns false and leaves a zero offset.
bool ETimeZone::ParseOffset(const Chaine& text) {
    m_standardDate = SystemTime();
    m_daylightDate = SystemTime();
    m_daylightBias = ETimeStamp();
    m_local = false;
    ClearCache();
    m_bias = ETimeStamp();
    if (text.EqualsNoCase("Z"))
        return true;
    int colon = text.FindChar(':');
    if (colon < 0)
        return false;
    const char* s = text.c_str();
    bool negative = false;
    int i = 0;
    while (s[i] == ' ')
        ++i;
    if (s[i] == '+' || s[i] == '-')
        negative = s[i++] == '-';
    long hours = std::strtol(std::string(s + i, s + colon).c_str(), nullptr, 10);
    long minutes = std::strtol(s + colon + 1, nullptr, 10);
    if (hours < 0)
        hours = -hours;
    // The remainders bound absurd numbers, so the conversion to ticks starts from a small value.
    int64_t offset = (hours % 100000) * 60 + minutes % 100000;
    // A text offset is local minus UTC and the bias its opposite: +02:00 becomes -120 minutes.
    m_bias = Minutes(negative ? offset : -offset);
    return true;
}

void ETimeZone::ToFields(DateFieldMap& map, ETimeStamp t) const {
    map.Fill(DTF_Zone, m_id);
    if (map.Has(DTF_Offset))
        map.Fill(DTF_Offset, GetUtcToLocalOffset(t).RoundToUnit(ETimeStamp::Minute));
}

bool ETimeZone::FromFields(const DateFieldMap& map) {
    // An explicit offset wins over a zone identifier. It gives a nameless fixed zone with
    // identifier 0; with neither field present the machine's zone is loaded.
    if (map.Has(DTF_Offset)) {
        SetFixed(Minutes(-static_cast<int64_t>(map.Get(DTF_Offset))), Chaine());
        return true;
    }
    if (map.Has(DTF_Zone))
        return SetFromId(map.Get(DTF_Zone));
    return LoadLocal();
}

int ETimeZone::ZoneNameAt(const char* text, int& length) {
    for (const ZoneRow& row : kZones) {
        size_t n = std::strlen(row.name);
        // Case matters and only the beginning has to match: EST5 gives identifier 5 and length 3.
        // A text shorter than the name ends the comparison at its zero byte.
        if (std::strncmp(text, row.name, n) == 0) {
            length = static_cast<int>(n);
            return row.id;
        }
    }
    length = 0;
    // No table row has identifier 0, so it can stand for no match.
    return 0;
}

// Removes the recognised name from the front of the text, and leaves the text alone when there is
// none.
int ETimeZone::ReadZoneName(Chaine& text) {
    int length = 0;
    int id = ZoneNameAt(text.c_str(), length);
    if (id != 0)
        text = text.Mid(length);
    return id;
}

// The whole text must equal the name, unlike in ZoneNameAt.
int ETimeZone::FindZoneName(const Chaine& text) {
    for (const ZoneRow& row : kZones)
        if (text == row.name)
            return row.id;
    return 0;
}

const char* ETimeZone::ZoneName(int id) {
    const ZoneRow* row = FindRow(id);
    return row ? row->name : nullptr;
}
