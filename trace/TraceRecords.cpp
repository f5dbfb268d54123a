// Line fields of the trace records.
#include "trace/TraceRecords.h"

#include "env/DateFmt.h"

#include <cstring>

namespace tx::trace {
namespace {

// Turns trace records into the ordered fields of a line and back. GetFields appends to the
// caller's array, while SetFields checks the exact number of fields before anything is read by
// index. Times pass through a DateFieldMap in both directions, under the same pattern for writing
// and reading. Scope lines share positions 1 to 3 and the last one, so their classes add only what
// lies between.
constexpr char kBeginTag[] = "BEGIN";
constexpr char kCommentTag[] = "RUN";

Chaine Number(int32_t value) {
    return Chaine().SetLong(value);
}

// The records' two patterns are parsed once; any other is parsed for the call.
template <class Use> auto WithPattern(const char* pattern, Use use) {
    // Each callable type instantiates this template anew, so the formatter and the parser each
    // hold their own pair, built on first use.
    static const DateFmt time(kTimePattern, DateFmt::kTechnicalLocale);
    static const DateFmt dateTime(kDateTimePattern, DateFmt::kTechnicalLocale);
    if (std::strcmp(pattern, kTimePattern) == 0)
        return use(time);
    if (std::strcmp(pattern, kDateTimePattern) == 0)
        return use(dateTime);
    return use(DateFmt(pattern, DateFmt::kTechnicalLocale));
}

} // namespace

Chaine FormatSystemTime(const SystemTime& time, const char* pattern) {
    DateFieldMap map;
    map.Set(DTF_Day, time.wDay);
    map.Set(DTF_Month, time.wMonth);
    map.Set(DTF_Year, time.wYear);
    map.Set(DTF_DayOfWeek, time.wDayOfWeek);
    map.Set(DTF_Hour, time.wHour);
    map.Set(DTF_Minute, time.wMinute);
    map.Set(DTF_Second, time.wSecond);
    // The fraction counts a millisecond as 1000000: 250 ms becomes 250000000, and even 999 ms fits
    // an int32_t.
    map.Set(DTF_Fraction, time.wMilliseconds * 1000000);
    return WithPattern(pattern, [&map](const DateFmt& format) { return format.Write(map); });
}

void ParseSystemTime(const Chaine& text, const char* pattern, SystemTime& time) {
    Chaine rest = text;
    DateFieldMap map;
    // A failed read returns before the first copy, so time keeps its earlier value whole.
    if (!WithPattern(pattern, [&](const DateFmt& format) { return format.Read(rest, map); }))
        return;
    const auto copy = [&map](DateTimeField field, uint16_t& member, int32_t divisor = 1) {
        if (map.Has(field))
            member = static_cast<uint16_t>(map.Get(field) / divisor);
    };
    copy(DTF_Day, time.wDay);
    copy(DTF_Month, time.wMonth);
    copy(DTF_Year, time.wYear);
    copy(DTF_DayOfWeek, time.wDayOfWeek);
    copy(DTF_Hour, time.wHour);
    copy(DTF_Minute, time.wMinute);
    copy(DTF_Second, time.wSecond);
    copy(DTF_Fraction, time.wMilliseconds, 1000000);
}

void TraceBase::AddLeadFields(PTableau<Chaine>& fields, const char* tag,
                              const char* pattern) const {
    fields.Add(tag);
    fields.Add(FormatSystemTime(m_time, pattern));
}

void TraceBase::AddScopeFields(PTableau<Chaine>& fields, const char* tag, int16_t depth) const {
    AddLeadFields(fields, tag, kTimePattern);
    fields.Add(Number(m_threadId));
    fields.Add(Number(depth));
}

// Indexes without checking, so callers must have verified the count. The text is field 4 of a
// begin or comment line, but field 5 of an end line.
void TraceBase::ReadScopeFields(const PTableau<Chaine>& fields, int16_t& depth) {
    ParseSystemTime(fields[1], kTimePattern, m_time);
    m_threadId = fields[2].ToInt();
    depth = static_cast<int16_t>(fields[3].ToInt());
    m_text = fields[fields.GetSize() - 1];
}

bool TraceBegin::GetFields(PTableau<Chaine>& fields) const {
    // TraceComment inherits this method, so the kind set at construction picks the tag.
    AddScopeFields(fields, m_kind == kTraceComment ? kCommentTag : kBeginTag, m_depth);
    fields.Add(m_text);
    return true;
}

bool TraceBegin::SetFields(const PTableau<Chaine>& fields) {
    // Only the count is tested, not the tag in field 0: begin and comment lines both have five
    // fields, so the count cannot tell them apart.
    if (fields.GetSize() != 5)
        return false;
    ReadScopeFields(fields, m_depth);
    return true;
}

bool TraceEnd::GetFields(PTableau<Chaine>& fields) const {
    AddScopeFields(fields, "END", m_depth);
    // The elapsed time goes before the text because ReadScopeFields takes the last field as the
    // text.
    fields.Add(Number(m_elapsed));
    fields.Add(m_text);
    return true;
}

bool TraceEnd::SetFields(const PTableau<Chaine>& fields) {
    if (fields.GetSize() != 6)
        return false;
    ReadScopeFields(fields, m_depth);
    m_elapsed = fields[4].ToInt();
    return true;
}

bool TraceHeader::GetFields(PTableau<Chaine>& fields) const {
    AddLeadFields(fields, "##", kDateTimePattern);
    fields.Add(m_text);
    return true;
}

bool TraceHeader::SetFields(const PTableau<Chaine>& fields) {
    if (fields.GetSize() != 3)
        return false;
    ParseSystemTime(fields[1], kDateTimePattern, m_time);
    m_text = fields[2];
    return true;
}

} // namespace tx::trace
