// One numeric field the line calculator reads and writes: a place in a record buffer (the line
// itself, or the storage of a field-set variable it was redirected to) with its stored type.
// Record fields are unaligned little-endian values, so every access copies bytes.
#pragma once

#include "platform/dictionary/Descriptors.h"

#include <cstdint>

class EFieldSet;

class LineField {
public:
    LineField() = default;
    LineField(unsigned char* place, tx::dico::FieldType type) : m_place(place), m_type(type) {}

    double Get() const;
    void Set(double value);
    // Points the field at the variable numbered `number` of `fields`; false (binding kept) when
    // the set has no such variable or its type differs.
    bool Redirect(const EFieldSet& fields, uint32_t number);

private:
    unsigned char* m_place = nullptr;
    tx::dico::FieldType m_type = tx::dico::FieldType::Double;
};
