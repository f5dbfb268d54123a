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
    EVariant(int64_t v) : value_(v) {}
    EVariant(int v) : value_(int64_t(v)) {}
    EVariant(double v) : value_(v) {}
    EVariant(const Chaine& v) : value_(v) {}
    EVariant(const char* v) : value_(Chaine(v)) {}

    bool IsEmpty() const { return value_.index() == 0; }
    int64_t GetLong() const;
    double GetDouble() const;
    Chaine GetText() const;

private:
    std::variant<std::monostate, int64_t, double, Chaine> value_;
};

namespace tx::dico {
// Reads or writes `width` bytes of a field of `type` at `p`; dates and times travel as their
// four bytes read as one little-endian number.
EVariant ReadValue(const unsigned char* p, FieldType type, uint32_t width);
void WriteValue(unsigned char* p, FieldType type, uint32_t width, const EVariant& value);
} // namespace tx::dico

class EField {
public:
    EField(const DVariable* variable, unsigned char* record) : var_(variable), rec_(record) {}
    const DVariable& Variable() const { return *var_; }
    EVariant GetValue() const;
    void SetValue(const EVariant& value);

private:
    const DVariable* var_;
    unsigned char* rec_;
};

class EFieldSet {
public:
    // Binds the set to a table's fields over `buffer` (of the table's buffer length).
    bool Attach(const DRubricTable* table, void* buffer);
    const DRubricTable* GetTable() const { return table_; }
    unsigned char* GetBuffer() const { return buffer_; }
    int GetCount() const;
    EField operator[](int index) const;
    // The field with this name; check with Has first.
    EField Field(const char* name) const;
    bool Has(const char* name) const;
    // Copies every field of `other` that has a field of the same name and type here.
    EFieldSet& operator<<=(const EFieldSet& other);

private:
    const DRubricTable* table_ = nullptr;
    unsigned char* buffer_ = nullptr;
};

class EFieldKey {
public:
    bool Attach(const DKey* key, EFieldSet* fields, bool);
    int16_t KeyID() const { return key_ != nullptr ? int16_t(key_->GetNumber()) : int16_t(-1); }
    const DKey* Desc() const { return key_; }
    EFieldSet* Fields() const { return fields_; }

private:
    const DKey* key_ = nullptr;
    EFieldSet* fields_ = nullptr;
};

// One segment value of a key, held in record layout.
class ESegment {
public:
    explicit ESegment(const DKeySegment& seg) : seg_(seg), bytes_(seg.width, 0) {}
    const Chaine& Name() const { return seg_.variable->GetName(); }
    uint32_t Size() const { return seg_.width; }
    void SetValue(const EVariant& value);
    EVariant GetValue() const;
    const std::vector<unsigned char>& Bytes() const { return bytes_; }

private:
    DKeySegment seg_;
    std::vector<unsigned char> bytes_;
};

class ESegmentSet {
public:
    void Init(const DKey& key);
    int GetCount() const { return int(segments_.size()); }
    ESegment& At(int i) { return segments_[size_t(i)]; }
    // Writes the segment values back to back in key order; `max` < 0 means no limit. Returns
    // the bytes written.
    int Export(void* buffer, int max) const;
    uint32_t FieldsTotalSize() const;

private:
    std::vector<ESegment> segments_;
};

class EFieldKeyRange {
public:
    explicit EFieldKeyRange(EFieldKey& key);
    virtual ~EFieldKeyRange() = default;
    ESegmentSet& Min() { return min_; }
    ESegmentSet& Max() { return max_; }
    EFieldKey& Key() { return key_; }

private:
    EFieldKey& key_;
    ESegmentSet min_;
    ESegmentSet max_;
};
