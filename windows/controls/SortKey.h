// Sort keys: an ordered list of segments, each one dictionary variable (an element of it for an
// array) with the bytes that count, its direction and its case rule. A key is stronger than
// another when the other's segments begin it (each covering no more bytes), so that walking
// the first serves the order of the second. The dictionary's keys of a table are the keys its
// data file holds.
#pragma once

#include "core/Chaine.h"

#include <cstdint>
#include <vector>

class DKey;
class DRubricTable;
class DVariable;

struct SortSegment {
    const DVariable* variable = nullptr;
    int element = 0; // occurrence of an array variable
    uint32_t length = 0;
    bool descending = false;
    bool noCase = false;

    // The segment of one occurrence of a variable, its length cut to `maxLength`.
    static SortSegment Of(const DVariable& variable, int element, uint32_t maxLength);
    bool IsSameAs(const SortSegment& other) const;
    // Same variable, element, direction and case rule, covering at least the other's bytes.
    bool Serves(const SortSegment& other) const;
};

class SortKey {
public:
    SortKey() = default;
    explicit SortKey(const DKey& key);

    int Count() const { return int(m_segments.size()); }
    const std::vector<SortSegment>& Segments() const { return m_segments; }
    void Add(const SortSegment& segment) { m_segments.push_back(segment); }
    // The dictionary key number this order is, -1 for an order no key declares.
    int KeyNumber() const { return m_keyNumber; }
    void SetKeyNumber(int number) { m_keyNumber = number; }

    bool IsSameAs(const SortKey& other) const;
    bool IsStrongerThan(const SortKey& other) const;

private:
    std::vector<SortSegment> m_segments;
    int m_keyNumber = -1;
};

// The keys a table's dictionary declares, in key-number order.
std::vector<SortKey> DictionaryKeys(const DRubricTable& table);
