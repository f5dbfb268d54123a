// Sort orders of a table as the index builder sees them: an index is an ordered list of
// segments, each one dictionary variable (an element of it for an array) with the bytes that
// count, its direction and its case rule. An index is stronger than another when the other's
// segments begin it (each covering no more bytes), so that walking the first serves the order
// of the second. The indexes of a file are the keys its dictionary declares and the extra keys
// its storage keeps (ExtraKeys.h); EIxBtrvFile reads them, EIxIndexer builds a missing one.
#pragma once

#include "platform/engine/KeyCodec.h"

#include <cstdint>
#include <string>
#include <vector>

class DKey;
class DRubricTable;
class DVariable;
class EDataTable;

// The longest text segment of an order the lists ask for.
inline constexpr uint32_t kListSegmentLength = 40;

struct EIxSegment {
    const DVariable* variable = nullptr;
    int element = 0; // occurrence of an array variable
    uint32_t length = 0;
    bool descending = false;
    bool noCase = false;

    // The segment of one occurrence of a variable, its length cut to `maxLength` for text.
    static EIxSegment Of(const DVariable& variable, int element, uint32_t maxLength);
    // The same by the variable's dictionary id in `table`; no variable when the table has no
    // such variable or no such occurrence.
    static EIxSegment Build(const DRubricTable& table, uint32_t variableId, int element,
                            uint32_t maxLength);
    bool IsSameAs(const EIxSegment& other) const;
    // Same variable, element, direction and case rule, covering at least the other's bytes.
    bool Serves(const EIxSegment& other) const;
};

class EIxIndex {
public:
    EIxIndex() = default;
    // The index of a dictionary key, with its key number.
    explicit EIxIndex(const DKey& key);

    int Count() const { return int(m_segments.size()); }
    const std::vector<EIxSegment>& Segments() const { return m_segments; }
    void Add(const EIxSegment& segment) { m_segments.push_back(segment); }
    // The key number that walks this order in the file, -1 while the file has none.
    int KeyNumber() const { return m_keyNumber; }
    void SetKeyNumber(int number) { m_keyNumber = number; }

    bool IsSameAs(const EIxIndex& other) const;
    bool IsStrongerThan(const EIxIndex& other) const;
    // The segments from `first` on (no key number).
    EIxIndex FromPos(int first) const;
    // The segments whose variable and element no segment of `other` has (no key number).
    EIxIndex GetSegmentsNotIn(const EIxIndex& other) const;

    // A text of the segments ("<variable id>.<element>.<length>[d][i]", joined by ';') that
    // Decode reads back against the same table; the key number is not part of it.
    std::string Encode() const;
    // False (and no segment) for a text that is not an index of `table`.
    bool Decode(const std::string& text, const DRubricTable& table);
    // The storage's description of the order: offsets and widths in the record.
    tx::engine::KeySpec ToKeySpec() const;

private:
    std::vector<EIxSegment> m_segments;
    int m_keyNumber = -1;
};

class EIxIndexSet {
public:
    void Add(const EIxIndex& index) { m_indexes.push_back(index); }
    int Count() const { return int(m_indexes.size()); }
    const std::vector<EIxIndex>& Indexes() const { return m_indexes; }
    void Clear() { m_indexes.clear(); }
    // The first index at least as strong as `wanted`, or null.
    const EIxIndex* ExistsStrongerThan(const EIxIndex& wanted) const;

private:
    std::vector<EIxIndex> m_indexes;
};

// The indexes a table's dictionary declares.
class EIxReadDico {
public:
    explicit EIxReadDico(const DRubricTable& table) : m_table(table) {}
    EIxIndex BuildIndex(const DKey& key) const { return EIxIndex(key); }
    // Every declared key's index, in key-number order.
    std::vector<EIxIndex> Keys() const;

private:
    const DRubricTable& m_table;
};

// The indexes present in an open table's file: the declared keys, then the extra keys its
// storage keeps, each with its key number.
class EIxBtrvFile {
public:
    explicit EIxBtrvFile(const EDataTable& table) : m_table(table) {}
    // False when the table is not open.
    bool Read(EIxIndexSet& set) const;

private:
    const EDataTable& m_table;
};

// The keys a table's dictionary declares, in key-number order.
inline std::vector<EIxIndex> DictionaryKeys(const DRubricTable& table) {
    return EIxReadDico(table).Keys();
}
