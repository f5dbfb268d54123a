/*
 * Builds sort keys from dictionary variables and declared keys, and compares them so that a
 * control can tell whether one index also gives another's order. Comparison goes segment by
 * segment: IsSameAs wants equal lengths, while IsStrongerThan goes through Serves and accepts
 * longer ones. The key number plays no part in either.
 */
#include "windows/controls/SortKey.h"

#include "platform/dictionary/DRubricTable.h"

#include <algorithm>

// Only text is cut: with maxLength 40 a 60-wide text gives 40, while other types keep their full
// width even above the limit.
SortSegment SortSegment::Of(const DVariable& variable, int element, uint32_t maxLength) {
    SortSegment segment;
    segment.variable = &variable;
    segment.element = element;
    segment.length = variable.GetType() == tx::dico::FieldType::Text
                         ? std::min(variable.GetElementWidth(), maxLength)
                         : variable.GetElementWidth();
    return segment;
}

bool SortSegment::IsSameAs(const SortSegment& other) const {
    return Serves(other) && length == other.length;
}

bool SortSegment::Serves(const SortSegment& other) const {
    return variable == other.variable && element == other.element &&
           descending == other.descending && noCase == other.noCase && length >= other.length;
}

SortKey::SortKey(const DKey& key) : m_keyNumber(key.GetNumber()) {
    for (const DKeySegment& s : key.GetSegments()) {
        SortSegment segment;
        segment.variable = s.variable;
        segment.length = s.width;
        segment.descending = (s.flags & tx::dico::kSegDescending) != 0;
        segment.noCase = (s.flags & tx::dico::kSegNoCase) != 0;
        m_segments.push_back(segment);
    }
}

bool SortKey::IsSameAs(const SortKey& other) const {
    return Count() == other.Count() &&
           std::equal(m_segments.begin(), m_segments.end(), other.m_segments.begin(),
                      [](const SortSegment& a, const SortSegment& b) { return a.IsSameAs(b); });
}

// An empty `other` is refused, as it would otherwise begin every key. The counts are compared
// first because std::equal reads as many segments here as `other` has.
bool SortKey::IsStrongerThan(const SortKey& other) const {
    return other.Count() > 0 && Count() >= other.Count() &&
           std::equal(other.m_segments.begin(), other.m_segments.end(), m_segments.begin(),
                      [](const SortSegment& b, const SortSegment& a) { return a.Serves(b); });
}

std::vector<SortKey> DictionaryKeys(const DRubricTable& table) {
    std::vector<SortKey> keys;
    for (const auto& key : table.GetKeys())
        keys.emplace_back(*key);
    // Equal numbers keep the table's order; a first-match search of the result meets the lowest
    // number first.
    std::stable_sort(keys.begin(), keys.end(),
                     [](const SortKey& a, const SortKey& b) { return a.KeyNumber() < b.KeyNumber(); });
    return keys;
}
