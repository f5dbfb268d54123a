// One numeric value that a calculation reads and writes in place: a place in a record buffer
// (a table's record, or the storage of a field-set variable it was pointed at) with its stored
// type. Record fields are unaligned little-endian values, so every access copies bytes.
#pragma once

#include "platform/dictionary/Descriptors.h"

#include <cstdint>
#include <string_view>

class EFieldSet;

class FieldRef {
public:
    FieldRef() = default;
    FieldRef(unsigned char* place, tx::dico::FieldType type) : m_place(place), m_type(type) {}

    bool IsBound() const { return m_place != nullptr; }
    // 0 when unbound; a write to an unbound reference is dropped.
    double Get() const;
    void Set(double value);
    // Points the reference at the variable numbered `number` of `fields`; false (binding kept)
    // when the set has no such variable or its type differs.
    bool Redirect(const EFieldSet& fields, uint32_t number);
    // Points the reference at the variable `name` + the digits of `index` of `fields` or, when
    // the set has none, at element `index` of the array variable `name` (index -1: the plain
    // variable `name`). False (binding kept) when neither exists.
    bool RedirectByName(const EFieldSet& fields, std::string_view name, int index);

private:
    unsigned char* m_place = nullptr;
    tx::dico::FieldType m_type = tx::dico::FieldType::Double;
};
