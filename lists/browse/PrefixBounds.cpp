/*
 * Turns the restriction values of a sort key's leading segments into two byte strings, the low and
 * high ends of a range. Values pass through the dictionary's own writing of the variable's type,
 * so they have the form of the key's bytes. An empty string marks a bound not given, and Low and
 * High stop at the first segment lacking either bound.
 */
#include "lists/browse/PrefixBounds.h"

#include "platform/dictionary/DRubricTable.h"

#include <algorithm>
#include <vector>

CPrefixBounds::CPrefixBounds(const EIxIndex& key, int count) {
    // A negative count gives no segment.
    const int n = std::clamp(count, 0, key.Count());
    for (int i = 0; i < n; ++i)
        m_segments.push_back({key.Segments()[size_t(i)], {}, {}});
}

uint32_t CPrefixBounds::GetSegmentAccelerator(int i) const {
    if (i < 0 || i >= GetCount() || m_segments[size_t(i)].key.variable == nullptr)
        return 0;
    return m_segments[size_t(i)].key.variable->GetAccelerator();
}

// The callers check the index and the variable first; neither is tested here.
std::string CPrefixBounds::Bytes(int i, const EVariant& value) const {
    const EIxSegment& segment = m_segments[size_t(i)].key;
    const DVariable& variable = *segment.variable;
    std::vector<unsigned char> buffer(variable.GetElementWidth() + 1, 0);
    tx::dico::WriteValue(buffer.data(), variable.GetType(), variable.GetElementWidth(), value);
    // The shorter of the two lengths counts: a segment of 10 bytes on a variable of 20 keeps the
    // first 10.
    const size_t length = std::min<size_t>(segment.length, variable.GetElementWidth());
    return std::string(reinterpret_cast<const char*>(buffer.data()), length);
}

void CPrefixBounds::Set(int i, const EVariant& value) {
    SetLow(i, value);
    SetHigh(i, value);
}

void CPrefixBounds::SetLow(int i, const EVariant& value) {
    if (i >= 0 && i < GetCount() && m_segments[size_t(i)].key.variable != nullptr)
        m_segments[size_t(i)].low = Bytes(i, value);
}

void CPrefixBounds::SetHigh(int i, const EVariant& value) {
    if (i >= 0 && i < GetCount() && m_segments[size_t(i)].key.variable != nullptr)
        m_segments[size_t(i)].high = Bytes(i, value);
}

void CPrefixBounds::SetBytes(const std::string& bytes) {
    size_t at = 0;
    for (Segment& segment : m_segments) {
        // A segment is taken whole or not at all. With segments of 2 and 4 bytes, 5 bytes set the
        // first; the second would need 6, so it keeps the bounds it had.
        if (at + segment.key.length > bytes.size())
            break;
        segment.low = segment.high = bytes.substr(at, segment.key.length);
        at += segment.key.length;
    }
}

// Counting stops at the first gap: with segments 0 and 2 given but not 1, the answer is 1. Low and
// High both use it, so they always cover the same segments.
size_t CPrefixBounds::GivenCount() const {
    size_t n = 0;
    while (n < m_segments.size() && !m_segments[n].low.empty() && !m_segments[n].high.empty())
        ++n;
    return n;
}

std::string CPrefixBounds::Low() const {
    std::string bytes;
    for (size_t i = 0; i < GivenCount(); ++i)
        bytes += m_segments[i].low;
    return bytes;
}

std::string CPrefixBounds::High() const {
    std::string bytes;
    for (size_t i = 0; i < GivenCount(); ++i)
        bytes += m_segments[i].high;
    return bytes;
}
