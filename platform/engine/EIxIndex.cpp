/*
 * Compares sort orders segment by segment, turns them into text and back, and lists those a
 * table's file can walk. Declared keys come in through the DKey constructor and extra keys through
 * Decode, which parses the names the storage keeps; both end in one EIxIndexSet, where
 * ExistsStrongerThan picks the first that fits. Segments point at the dictionary's variables
 * without owning them, so the dictionary table must outlive the indexes made from it.
 */
#include "platform/engine/EIxIndex.h"

#include "platform/dictionary/DRubricTable.h"
#include "platform/engine/EDataTable.h"

#include <algorithm>
#include <cstdlib>

EIxSegment EIxSegment::Of(const DVariable& variable, int element, uint32_t maxLength) {
    EIxSegment segment;
    segment.variable = &variable;
    segment.element = element;
    // A prefix of a text still sorts by its first characters, but part of a number would not, so
    // the limit binds text alone: with a limit of 40, a 60-byte text gives 40; an 8-byte number
    // stays 8 even with a limit of 4.
    segment.length = variable.GetType() == tx::dico::FieldType::Text
                         ? std::min(variable.GetElementWidth(), maxLength)
                         : variable.GetElementWidth();
    return segment;
}

EIxSegment EIxSegment::Build(const DRubricTable& table, uint32_t variableId, int element,
                             uint32_t maxLength) {
    // A count below 1 is raised to 1, so a variable that is no array is found as element 0 and
    // under no other.
    for (const auto& variable : table.GetVariables())
        if (variable->GetAccelerator() == variableId && element >= 0 &&
            element < std::max(variable->GetCount(), 1) && !variable->IsComputed())
            return Of(*variable, element, maxLength);
    return EIxSegment();
}

bool EIxSegment::IsSameAs(const EIxSegment& other) const {
    return Serves(other) && length == other.length;
}

bool EIxSegment::Serves(const EIxSegment& other) const {
    return variable == other.variable && element == other.element &&
           descending == other.descending && noCase == other.noCase && length >= other.length;
}

// The element stays 0 and the key's width is taken uncut, so a declared key can only serve orders
// on a variable's first occurrence.
EIxIndex::EIxIndex(const DKey& key) : m_keyNumber(key.GetNumber()) {
    for (const DKeySegment& s : key.GetSegments()) {
        EIxSegment segment;
        segment.variable = s.variable;
        segment.length = s.width;
        segment.descending = (s.flags & tx::dico::kSegDescending) != 0;
        segment.noCase = (s.flags & tx::dico::kSegNoCase) != 0;
        m_segments.push_back(segment);
    }
}

// Key numbers are not compared: the same segments under two keys are the same order.
bool EIxIndex::IsSameAs(const EIxIndex& other) const {
    return Count() == other.Count() &&
           std::equal(m_segments.begin(), m_segments.end(), other.m_segments.begin(),
                      [](const EIxSegment& a, const EIxSegment& b) { return a.IsSameAs(b); });
}

// The count test must come first, as std::equal walks the other's segments and would run past the
// end of a shorter list here. A(40), B(8) serves A(20) but not B(8) alone. No index serves an
// empty order.
bool EIxIndex::IsStrongerThan(const EIxIndex& other) const {
    return other.Count() > 0 && Count() >= other.Count() &&
           std::equal(other.m_segments.begin(), other.m_segments.end(), m_segments.begin(),
                      [](const EIxSegment& b, const EIxSegment& a) { return a.Serves(b); });
}

EIxIndex EIxIndex::FromPos(int first) const {
    EIxIndex part;
    for (size_t i = size_t(std::max(first, 0)); i < m_segments.size(); ++i)
        part.Add(m_segments[i]);
    return part;
}

EIxIndex EIxIndex::GetSegmentsNotIn(const EIxIndex& other) const {
    EIxIndex part;
    for (const EIxSegment& s : m_segments)
        if (std::none_of(other.m_segments.begin(), other.m_segments.end(),
                         [&](const EIxSegment& o) {
                             return o.variable == s.variable && o.element == s.element;
                         }))
            part.Add(s);
    return part;
}

std::string EIxIndex::Encode() const {
    std::string text;
    for (const EIxSegment& s : m_segments) {
        if (!text.empty())
            text += ';';
        text += std::to_string(s.variable != nullptr ? s.variable->GetAccelerator() : 0) + '.' +
                std::to_string(s.element) + '.' + std::to_string(s.length);
        // The flags must be written in this order, because Decode looks for 'd' before 'i':
        // variable 12, element 0, 40 bytes with both flags is "12.0.40di".
        if (s.descending)
            text += 'd';
        if (s.noCase)
            text += 'i';
    }
    return text;
}

// All or nothing: a bad segment drops those already read. The key number is reset to -1 even on
// success, so the caller sets it afterwards. An empty text ends as false.
bool EIxIndex::Decode(const std::string& text, const DRubricTable& table) {
    m_segments.clear();
    m_keyNumber = -1;
    const char* p = text.c_str();
    while (*p != '\0') {
        char* end = nullptr;
        const unsigned long id = std::strtoul(p, &end, 10);
        if (end == p || *end != '.')
            return m_segments.clear(), false;
        p = end + 1;
        const long element = std::strtol(p, &end, 10);
        if (end == p || *end != '.' || element < 0 || element > 0xFFFF)
            return m_segments.clear(), false;
        p = end + 1;
        const unsigned long length = std::strtoul(p, &end, 10);
        if (end == p)
            return m_segments.clear(), false;
        p = end;
        // The stored length serves as the limit and must come back unchanged. "12.0.40" against a
        // text that is now 30 bytes wide yields 30 and is refused, since the key's stored values
        // were cut by another layout.
        EIxSegment segment = EIxSegment::Build(table, uint32_t(id), int(element), uint32_t(length));
        segment.descending = *p == 'd' && (++p, true);
        segment.noCase = *p == 'i' && (++p, true);
        if (segment.variable == nullptr || segment.length != length || length == 0 ||
            (*p != ';' && *p != '\0'))
            return m_segments.clear(), false;
        if (*p == ';')
            ++p;
        m_segments.push_back(segment);
    }
    return !m_segments.empty();
}

tx::engine::KeySpec EIxIndex::ToKeySpec() const {
    tx::engine::KeySpec spec;
    for (const EIxSegment& s : m_segments) {
        uint8_t flags = 0;
        if (s.descending)
            flags |= tx::dico::kSegDescending;
        if (s.noCase)
            flags |= tx::dico::kSegNoCase;
        // The variable is followed without a test, so each segment needs one before this is
        // called.
        spec.segments.push_back(
            {s.variable->GetElementOffset(s.element), s.length, s.variable->GetType(), flags});
    }
    return spec;
}

const EIxIndex* EIxIndexSet::ExistsStrongerThan(const EIxIndex& wanted) const {
    for (const EIxIndex& index : m_indexes)
        if (index.IsStrongerThan(wanted))
            return &index;
    return nullptr;
}

std::vector<EIxIndex> EIxReadDico::Keys() const {
    std::vector<EIxIndex> keys;
    for (const auto& key : m_table.GetKeys())
        keys.emplace_back(*key);
    // The sort is stable, so keys that share a number keep the dictionary's order.
    std::stable_sort(keys.begin(), keys.end(), [](const EIxIndex& a, const EIxIndex& b) {
        return a.KeyNumber() < b.KeyNumber();
    });
    return keys;
}

bool EIxBtrvFile::Read(EIxIndexSet& set) const {
    set.Clear();
    const DRubricTable* table = m_table.GetRubric();
    if (!m_table.IsOpen() || table == nullptr)
        return false;
    for (const EIxIndex& key : EIxReadDico(*table).Keys())
        set.Add(key);
    // Extra keys are numbered after the declared ones: 5 keys of which 2 are extra leave 3
    // declared, and the extras take numbers 3 and 4.
    const int declared = m_table.GetKeyCount() - int(m_table.GetExtraKeyNames().size());
    int number = declared;
    for (const std::string& name : m_table.GetExtraKeyNames()) {
        EIxIndex index;
        // An order this dictionary cannot read back (a variable gone) is not offered.
        if (index.Decode(name, *table)) {
            index.SetKeyNumber(number);
            set.Add(index);
        }
        // The number advances for an unreadable name too; otherwise the extras after it would be
        // walked by the wrong key.
        ++number;
    }
    return true;
}
