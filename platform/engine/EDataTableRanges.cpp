// Key ranges of a table object, given whole or segment by segment, and the counts of records in
// the table and in its range.
#include "platform/engine/EDataTable.h"

#include <algorithm>
#include <cstring>

using namespace tx::engine;

// The other range setters end here. Giving no usable bound clears the range before the key is
// checked; a refused key leaves the former range in place. A high bound given alone leaves the
// bottom open.
bool EDataTable::SetKeyRange(int key, const void* low, int lowLength, const void* high,
                             int highLength) {
    bool hasLow = low != nullptr && lowLength > 0;
    bool hasHigh = high != nullptr && highLength > 0;
    if (!hasLow && !hasHigh) {
        m_range = Range();
        m_status = kOk;
        return true;
    }
    if (!CheckKey(key))
        return false;
    const KeySpec& spec = KeyAt(key);
    Range r;
    r.active = true;
    r.key = key;
    if (hasLow) {
        r.interval.low =
            EncodeKeyImage(spec, static_cast<const unsigned char*>(low), uint32_t(lowLength));
        r.interval.hasLow = true;
    }
    // Without a high bound the range is every key that begins with the low bound.
    std::string top = hasHigh ? EncodeKeyImage(spec, static_cast<const unsigned char*>(high),
                                               uint32_t(highLength))
                              : r.interval.low;
    // The stored interval is half-open, low <= k < high, so the successor of the high image keeps
    // every key that begins with that image inside. An empty successor must leave the top open: no
    // key compares below an empty string.
    r.interval.high = PrefixSuccessor(top);
    r.interval.hasHigh = !r.interval.high.empty();
    m_range = r;
    // Walks go on in this key's order even after the range is cleared, which does not reset it.
    m_curKey = key;
    m_status = kOk;
    return true;
}

bool EDataTable::SetKeyRange(const sKeyRange& range) {
    // The record is packed: copy its lengths before taking references to them.
    int32_t lowGiven = range.lowLength, highGiven = range.highLength;
    // A length of 300 becomes 255, and -1 becomes 0, which counts as a bound not given.
    int lowLength = std::clamp(lowGiven, 0, 255);
    int highLength = std::clamp(highGiven, 0, 255);
    return SetKeyRange(range.key, range.low, lowLength, highLength > 0 ? range.high : nullptr,
                       highLength);
}

bool EDataTable::SetKeyRange(EFieldKeyRange& range) {
    std::vector<unsigned char> low(range.Min().FieldsTotalSize());
    std::vector<unsigned char> high(range.Max().FieldsTotalSize());
    int lowLength = range.Min().Export(low.data(), -1);
    int highLength = range.Max().Export(high.data(), -1);
    return SetKeyRange(range.Key().KeyID(), low.data(), lowLength, high.data(), highLength);
}

// Only collects the bounds; the range changes when ApplySegments runs. Naming another key than the
// one being collected drops what was gathered. A non-null value must supply the segment's full
// width in bytes.
void EDataTable::InitSegment(int key, int segment, const void* low, const void* high) {
    if (!CheckKey(key))
        return;
    const KeySpec& spec = KeyAt(key);
    if (m_segKey != key) {
        m_segKey = key;
        m_segLow.assign(spec.Length(), 0);
        m_segHigh.assign(spec.Length(), 0);
        m_segHasLow.assign(spec.segments.size(), false);
        m_segHasHigh.assign(spec.segments.size(), false);
    }
    if (segment < 0 || size_t(segment) >= spec.segments.size())
        return;
    uint32_t at = 0;
    // With widths 4, 2 and 8, segment 2 starts at byte 6.
    for (int i = 0; i < segment; ++i)
        at += spec.segments[size_t(i)].width;
    uint32_t width = spec.segments[size_t(segment)].width;
    m_segHasLow[size_t(segment)] = low != nullptr;
    m_segHasHigh[size_t(segment)] = high != nullptr;
    if (low != nullptr)
        std::memcpy(m_segLow.data() + at, low, width);
    if (high != nullptr)
        std::memcpy(m_segHigh.data() + at, high, width);
}

bool EDataTable::ApplySegments() {
    if (m_segKey < 0)
        return SetKeyRange(0, nullptr, 0, nullptr, 0);
    const KeySpec& spec = KeyAt(m_segKey);
    // Each bound covers its leading segments that were given.
    auto length = [&](const std::vector<bool>& given) {
        // Counting stops at the first gap: with widths 4, 2 and 8 and only segments 0 and 2 given,
        // the length is 4 and segment 2 plays no part.
        int n = 0;
        for (size_t i = 0; i < given.size() && given[i]; ++i)
            n += int(spec.segments[i].width);
        return n;
    };
    int key = m_segKey;
    int lowLength = length(m_segHasLow);
    int highLength = length(m_segHasHigh);
    // Forgotten even if the range is then refused, so the next InitSegment starts from empty
    // bounds, for the same key too.
    m_segKey = -1;
    return SetKeyRange(key, m_segLow.data(), lowLength, highLength > 0 ? m_segHigh.data() : nullptr,
                       highLength);
}

// Judges the record now in the buffer, including changes not yet written.
bool EDataTable::IsInRange() const {
    if (!m_range.active)
        return true;
    std::string k = EncodeRecordKey(KeyAt(m_range.key), m_buf);
    return (!m_range.interval.hasLow || k >= m_range.interval.low) &&
           (!m_range.interval.hasHigh || k < m_range.interval.high);
}

// Ignores the range. Zero can mean an empty table or a failure; success leaves m_status untouched.
int64_t EDataTable::GetNbDatas(bool) {
    int64_t n = 0;
    if (!IsOpen())
        return Fail(kNotOpen), 0;
    if (int status = m_table->CountAll(n); status != kOk)
        return Fail(status), 0;
    return n;
}

// The filter that walks apply is not consulted, so this can exceed the number of records a walk
// returns.
int64_t EDataTable::GetNbRangeDatas() {
    int key = m_range.active ? m_range.key : m_curKey;
    if (!CheckKey(key))
        return 0;
    int64_t n = 0;
    if (int status = m_table->Count(key, m_range.active ? m_range.interval : KeyInterval(), n);
        status != kOk)
        return Fail(status), 0;
    return n;
}
