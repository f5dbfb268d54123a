// Typed access to the fields and keys of a record: a field set over one record buffer, keys
// bound to it, and key ranges whose bounds are built segment by segment and exported as key
// images in record layout (what the engine's key ranges take).
#pragma once

#include "platform/dictionary/DRubricTable.h"

#include <cstdint>
#include <variant>
#include <vector>

// A value of any field type: none, an integer, a floating-point number or a text.
class EVariant {
public:
    EVariant() = default;
    EVariant(int64_t v) : m_value(v) {}
    EVariant(int v) : m_value(int64_t(v)) {}
    EVariant(double v) : m_value(v) {}
    EVariant(const Chaine& v) : m_value(v) {}
    EVariant(const char* v) : m_value(Chaine(v)) {}

    bool IsEmpty() const { return m_value.index() == 0; }
    int64_t GetLong() const;
    double GetDouble() const;
    Chaine GetText() const;

private:
    std::variant<std::monostate, int64_t, double, Chaine> m_value;
};

namespace tx::dico {
// Reads or writes `width` bytes of a field of `type` at `p`; dates and times travel as their
// four bytes read as one little-endian number.
EVariant ReadValue(const unsigned char* p, FieldType type, uint32_t width);
void WriteValue(unsigned char* p, FieldType type, uint32_t width, const EVariant& value);
} // namespace tx::dico

class EField {
public:
    EField(const DVariable* variable, unsigned char* record) : m_var(variable), m_rec(record) {}
    // A field over no variable (a name or number the record does not have) reads as no value
    // and ignores what is written to it.
    bool IsValid() const { return m_var != nullptr && m_rec != nullptr; }
    const DVariable& Variable() const { return *m_var; }
    EVariant GetValue() const;
    void SetValue(const EVariant& value);

private:
    const DVariable* m_var;
    unsigned char* m_rec;
};

class EFieldSet {
public:
    // Binds the set to a table's fields over `buffer` (of the table's buffer length).
    bool Attach(const DRubricTable* table, void* buffer);
    const DRubricTable* GetTable() const { return m_table; }
    unsigned char* GetBuffer() const { return m_buffer; }
    int GetCount() const;
    EField operator[](int index) const;
    // The field with this name; check with Has first.
    EField Field(const char* name) const;
    // The field with this dictionary number; not valid when the table has none.
    EField FieldByNumber(uint32_t number) const;
    bool Has(const char* name) const;
    // Copies every field of `other` that has a field of the same name and type here.
    EFieldSet& operator<<=(const EFieldSet& other);

private:
    const DRubricTable* m_table = nullptr;
    unsigned char* m_buffer = nullptr;
};

class EFieldKey {
public:
    bool Attach(const DKey* key, EFieldSet* fields, bool);
    int16_t KeyID() const { return m_key != nullptr ? int16_t(m_key->GetNumber()) : int16_t(-1); }
    const DKey* Desc() const { return m_key; }
    EFieldSet* Fields() const { return m_fields; }

private:
    const DKey* m_key = nullptr;
    EFieldSet* m_fields = nullptr;
};

// One segment value of a key, held in record layout.
class ESegment {
public:
    explicit ESegment(const DKeySegment& seg) : m_seg(seg), m_bytes(seg.width, 0) {}
    const Chaine& Name() const { return m_seg.variable->GetName(); }
    uint32_t Size() const { return m_seg.width; }
    void SetValue(const EVariant& value);
    EVariant GetValue() const;
    const std::vector<unsigned char>& Bytes() const { return m_bytes; }

private:
    DKeySegment m_seg;
    std::vector<unsigned char> m_bytes;
};

class ESegmentSet {
public:
    void Init(const DKey& key);
    int GetCount() const { return int(m_segments.size()); }
    ESegment& At(int i) { return m_segments[size_t(i)]; }
    // Writes the segment values back to back in key order; `max` < 0 means no limit. Returns
    // the bytes written.
    int Export(void* buffer, int max) const;
    uint32_t FieldsTotalSize() const;

private:
    std::vector<ESegment> m_segments;
};

class EFieldKeyRange {
public:
    explicit EFieldKeyRange(EFieldKey& key);
    virtual ~EFieldKeyRange() = default;
    ESegmentSet& Min() { return m_min; }
    ESegmentSet& Max() { return m_max; }
    EFieldKey& Key() { return m_key; }

private:
    EFieldKey& m_key;
    ESegmentSet m_min;
    ESegmentSet m_max;
};
