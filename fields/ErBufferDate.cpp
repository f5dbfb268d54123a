// Date, time and timestamp buffers (see ErBufferDate.h).
#include "fields/ErBufferDate.h"

#include "core/Loc.h"
#include "env/Date.h"
#include "env/DateFmt.h"
#include "env/Time.h"
#include "env/TimeStamp.h"
#include "env/TimeZone.h"
#include "fields/DicoBounds.h"
#include "fields/ValueText.h"

#include <cstring>

using namespace tx::fields;

namespace {

// Implements calendar fields over raw record bytes: 4 for a date, 4 for a time and 8 for a
// timestamp. Getters load a value object from those bytes, and setters, parsing and arithmetic
// build a new object and write it back through SetDate, SetTime or SetTimeStamp. CopyFrom takes
// the bytes of a same-layout buffer as they are, while Assign converts through the source's own
// getters. Timestamps hold an instant, and the local time zone comes in only when dates, times or
// text are derived from it or put into it.
bool AllZero(const void* data, size_t n) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < n; ++i)
        if (p[i] != 0)
            return false;
    return true;
}

Chaine LongDate(const sDate& d) {
    DateFmt pattern;
    pattern.SetStandard(1);
    return d.Format(pattern);
}

// The locale's short date pattern, a blank and its time pattern.
DateFmt ShortDateTime() {
    // AsChaine and SetChaine of the timestamp share this pattern, so a change here affects both
    // display and parsing. It is rebuilt on each call from the current language settings.
    const ELanguageInfos& language = ELoc::Instance().Language();
    return DateFmt(language.ShortDatePattern() + " " + language.TimePattern());
}

sDate MaxDate() {
    return sDate(kMaxDateDay, kMaxDateMonth, kMaxDateYear);
}

} // namespace

// ----- ErBufferDate -----

void ErBufferDate::CopyFrom(const ErBuffer& src) {
    // Nothing checks the type of src: it must hold 4 bytes in the sDate layout. Use Assign for
    // other types.
    std::memcpy(m_data, src.GetData(), 4);
}
void ErBufferDate::SetDate(const sDate& value) {
    Put(m_data, value);
}

void ErBufferDate::SetChaine(const Chaine& text) {
    // Parsing starts from the stored date, not from a blank one, so ParseStyle works on the
    // current value.
    sDate d = AsDate();
    d.ParseStyle(text, -1);
    SetDate(d);
}

void ErBufferDate::SetInt64(int64_t value) {
    sDate d;
    // The number is a day count in the numbering that AsInt64 returns through DateEnJulien.
    d.JulienEnDate(static_cast<int32_t>(value));
    SetDate(d);
}

void ErBufferDate::SetMax() {
    SetDate(MaxDate());
}
void ErBufferDate::SetMin() {
    SetDate(sDate());
}
int64_t ErBufferDate::AsInt64() const {
    return AsDate().DateEnJulien();
}
sDate ErBufferDate::AsDate() const {
    return Load<sDate>(m_data);
}
Chaine ErBufferDate::AsChaine() const {
    return AsDate().FormatStyle(3);
}

Chaine ErBufferDate::Format(int width, int, int options) const {
    return CutUnlessZero(options & kFormatInWords ? LongDate(AsDate()) : AsChaine(), width);
}

Chaine ErBufferDate::Sample(int width, int, int options) const {
    return CutUnlessZero(
        options & kFormatInWords ? LongDate(sDate(99, 9, 9999)) : Chaine("99/99/9999"), width);
}

bool ErBufferDate::IsEqual(const ErBuffer& o) const {
    // The other side is converted with AsDate first, so what is compared is always two dates,
    // whatever the type of the other buffer.
    return AsDate().OrderKey() == o.AsDate().OrderKey();
}
bool ErBufferDate::IsLessOrEqual(const ErBuffer& o) const {
    return AsDate().OrderKey() <= o.AsDate().OrderKey();
}
bool ErBufferDate::IsGreaterOrEqual(const ErBuffer& o) const {
    return AsDate().OrderKey() >= o.AsDate().OrderKey();
}

bool ErBufferDate::Add(const ErBuffer& operand) {
    sDate d = AsDate();
    // The operand is read as a whole number of days through its AsInt64.
    d.AddDays(operand.AsInt64());
    SetDate(d);
    return true;
}

bool ErBufferDate::Subtract(const ErBuffer& operand) {
    sDate d = AsDate();
    d.AddDays(-operand.AsInt64());
    SetDate(d);
    return true;
}

bool ErBufferDate::IsEmpty() const {
    // Four zero bytes mean "no date", so emptiness is tested on the raw storage without loading a
    // date.
    return AllZero(m_data, 4);
}

int16_t ErBufferDate::ResultType(char op, const ErBuffer& operand, int&) const {
    // Two dates can be subtracted, giving a day count as an Int32, but not added. With any other
    // operand type, '+' and '-' keep a date. The size argument is not touched.
    const bool date = operand.Type() == kTypeDate;
    if (op == '+')
        return date ? kNoResultType : kTypeDate;
    if (op == '-')
        return date ? kTypeInt32 : kTypeDate;
    return kNoResultType;
}

// ----- ErBufferTime -----

void ErBufferTime::CopyFrom(const ErBuffer& src) {
    std::memcpy(m_data, src.GetData(), 4);
}
void ErBufferTime::SetTime(const sTime& value) {
    Put(m_data, value);
}

void ErBufferTime::SetChaine(const Chaine& text) {
    sTime t = AsTime();
    t.ParseStyle(text, -1);
    SetTime(t);
}

void ErBufferTime::SetInt64(int64_t value) {
    SetTime(TimeFromSeconds(static_cast<uint32_t>(value)));
}

void ErBufferTime::SetMax() {
    sTime t;
    t.Set(kMaxTimeHours, kMaxTimeMinutes, kMaxTimeSeconds, kMaxTimeHundredths);
    SetTime(t);
}

void ErBufferTime::SetMin() {
    SetTime(sTime());
}

int64_t ErBufferTime::AsInt64() const {
    const sTime t = AsTime();
    // Seconds since midnight, with hundredths dropped: 01:02:03 gives (1 * 60 + 2) * 60 + 3 =
    // 3723.
    return (t.hours * 60 + t.minutes) * 60 + t.seconds;
}

sTime ErBufferTime::AsTime() const {
    return Load<sTime>(m_data);
}
Chaine ErBufferTime::AsChaine() const {
    return AsTime().FormatStyle(3);
}
Chaine ErBufferTime::Format(int width, int, int) const {
    return CutUnlessZero(AsChaine(), width);
}
Chaine ErBufferTime::Sample(int width, int, int) const {
    return CutToWidth(Chaine("99:99"), width);
}

bool ErBufferTime::IsEqual(const ErBuffer& o) const {
    // The lowest eight bits of each key are shifted out, so times that differ only there compare
    // as equal.
    return (AsTime().OrderKey() >> 8) == (o.AsTime().OrderKey() >> 8);
}
bool ErBufferTime::IsLessOrEqual(const ErBuffer& o) const {
    return AsTime().OrderKey() <= o.AsTime().OrderKey();
}
bool ErBufferTime::IsGreaterOrEqual(const ErBuffer& o) const {
    return AsTime().OrderKey() >= o.AsTime().OrderKey();
}

void ErBufferTime::MoveBy(int64_t seconds) {
    constexpr int64_t kDay = 86400;
    // The inner remainder keeps the sum small, and adding kDay before the last one turns a
    // negative result positive. From 10 seconds, moving by -20 gives -10, then 86390, which is
    // 23:59:50; from 86390, moving by 20 gives 10.
    const int64_t total = ((AsInt64() + seconds % kDay) % kDay + kDay) % kDay;
    sTime t = TimeFromSeconds(static_cast<uint64_t>(total));
    // The second count carries no hundredths, so they are taken from the stored time, which must
    // happen before SetTime overwrites it.
    t.hundredths = AsTime().hundredths;
    SetTime(t);
}

bool ErBufferTime::Add(const ErBuffer& operand) {
    MoveBy(operand.AsInt64());
    return true;
}

bool ErBufferTime::Subtract(const ErBuffer& operand) {
    // Reducing to less than a day before negating avoids overflow for the smallest 64-bit value
    // and does not change the wrapped result.
    MoveBy(-(operand.AsInt64() % 86400));
    return true;
}

bool ErBufferTime::IsEmpty() const {
    return AllZero(m_data, 4);
}

int16_t ErBufferTime::ResultType(char op, const ErBuffer&, int&) const {
    return op == '+' || op == '-' ? kTypeTime : kNoResultType;
}

// ----- ErBufferTimeStamp -----

void ErBufferTimeStamp::CopyFrom(const ErBuffer& src) {
    std::memcpy(m_data, src.GetData(), 8);
}
void ErBufferTimeStamp::SetTimeStamp(const ETimeStamp& value) {
    Put(m_data, value.Value());
}

void ErBufferTimeStamp::Assign(const ErBuffer& src) {
    ETimeStamp ts;
    // Dates and times are handled apart because each fills only half of a timestamp; the other
    // half is a default sTime or sDate. Every other type supplies a full timestamp itself.
    if (src.Type() == kTypeDate)
        ts.Set(src.AsDate(), sTime(), ETimeZone::Local());
    else if (src.Type() == kTypeTime)
        ts.Set(sDate(), src.AsTime(), ETimeZone::Local());
    else
        ts = src.AsTimeStamp();
    SetTimeStamp(ts);
}

void ErBufferTimeStamp::SetDate(const sDate& value) {
    ETimeStamp ts;
    ts.Set(value, sTime(), ETimeZone::Local());
    SetTimeStamp(ts);
}

void ErBufferTimeStamp::SetChaine(const Chaine& text) {
    ETimeStamp ts;
    // The locale's pattern is tried first, and free parsing runs only when that fails. The result
    // is stored either way.
    if (!ts.Parse(text, ShortDateTime()))
        ts.ParseFree(text);
    SetTimeStamp(ts);
}

void ErBufferTimeStamp::SetInt64(int64_t value) {
    ETimeStamp ts;
    ts.FromUnixTime(static_cast<int32_t>(value));
    SetTimeStamp(ts);
}

void ErBufferTimeStamp::SetMax() {
    // Goes through SetDate, so the maximum is the last allowed date with a default time, read in
    // the local zone.
    SetDate(MaxDate());
}
void ErBufferTimeStamp::SetMin() {
    SetTimeStamp(ETimeStamp());
}
int64_t ErBufferTimeStamp::AsInt64() const {
    return static_cast<int32_t>(AsTimeStamp().ToUnixTime());
}
ETimeStamp ErBufferTimeStamp::AsTimeStamp() const {
    return ETimeStamp(Load<int64_t>(m_data));
}
sDate ErBufferTimeStamp::AsDate() const {
    return AsTimeStamp().GetDate(ETimeZone::Local());
}
sTime ErBufferTimeStamp::AsTime() const {
    return AsTimeStamp().GetTime(ETimeZone::Local());
}

Chaine ErBufferTimeStamp::AsChaine() const {
    return AsTimeStamp().Format(ShortDateTime(), ETimeZone::Local());
}

Chaine ErBufferTimeStamp::Format(int width, int, int) const {
    return CutUnlessZero(AsChaine(), width);
}

Chaine ErBufferTimeStamp::Sample(int width, int, int) const {
    return CutToWidth(Chaine("99/99/9999 99:99"), width);
}

bool ErBufferTimeStamp::IsEmpty() const {
    return AsTimeStamp().IsNull();
}

int ErBufferTimeStamp::Compare(const ErBuffer& other) const {
    if (other.Type() == kTypeTimeStamp) {
        const ETimeStamp a = AsTimeStamp(), b = other.AsTimeStamp();
        // Built from operator< alone; the result is -1, 0 or 1.
        return a < b ? -1 : b < a ? 1 : 0;
    }
    // The time of day plays no part here: a timestamp at 14:30 local time equals a date buffer
    // holding that same day.
    return AsDate().Compare(other.AsDate());
}

void ErBufferDate::Assign(const ErBuffer& src) {
    // Converts through the source's AsDate, so unlike CopyFrom it accepts buffers with another
    // storage layout.
    SetDate(src.AsDate());
}
void ErBufferTime::Assign(const ErBuffer& src) {
    SetTime(src.AsTime());
}
