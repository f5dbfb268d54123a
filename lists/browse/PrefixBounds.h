// The bounds of the leading segments of a restricted list's sort key: for each segment, its
// variable and the bytes of its lowest and highest value as the key's image holds them. A
// controller writes its restriction values here (a kind on both bounds, or a span of kinds);
// the range then covers the leading segments given on both bounds.
#pragma once

#include "platform/dictionary/FieldSet.h"
#include "platform/engine/EIxIndex.h"

#include <cstdint>
#include <string>
#include <vector>

class CPrefixBounds {
public:
    // The first `count` segments of `key` (fewer when the key has fewer).
    CPrefixBounds(const EIxIndex& key, int count);

    int GetCount() const { return int(m_segments.size()); }
    // Dictionary id of the variable of segment i.
    uint32_t GetSegmentAccelerator(int i) const;
    void Set(int i, const EVariant& value);
    void SetLow(int i, const EVariant& value);
    void SetHigh(int i, const EVariant& value);
    // Both bounds of the leading segments take `bytes` (a prefix given as the key's bytes).
    void SetBytes(const std::string& bytes);
    // The bounds over the leading segments given on both.
    std::string Low() const;
    std::string High() const;

private:
    struct Segment {
        EIxSegment key;
        std::string low;
        std::string high;
    };
    // The bytes of `value` as segment i holds them.
    std::string Bytes(int i, const EVariant& value) const;
    size_t GivenCount() const;

    std::vector<Segment> m_segments;
};
