/*
 * Reads and writes a numeric record field as a double whatever its stored type, and can move the
 * binding to a field-set variable.
 */
#include "documents/LineField.h"

#include "platform/dictionary/FieldSet.h"

#include <cstring>

using tx::dico::FieldType;

namespace {
template <class T> T Load(const unsigned char* p) {
    T v;
    std::memcpy(&v, p, sizeof v);
    return v;
}
template <class T> void Store(unsigned char* p, T v) {
    std::memcpy(p, &v, sizeof v);
}
} // namespace

double LineField::Get() const {
    switch (m_type) {
    case FieldType::Byte:
    case FieldType::Flag:
        return double(*m_place);
    case FieldType::Float:
        return double(Load<float>(m_place));
    // Any type other than byte, flag or float is taken as an eight-byte double.
    default:
        return Load<double>(m_place);
    }
}

// A byte or flag drops the fraction: 2.9 is stored as 2.
void LineField::Set(double value) {
    switch (m_type) {
    case FieldType::Byte:
    case FieldType::Flag:
        *m_place = uint8_t(value);
        break;
    case FieldType::Float:
        Store(m_place, float(value));
        break;
    default:
        Store(m_place, value);
        break;
    }
}

bool LineField::Redirect(const EFieldSet& fields, uint32_t number) {
    const DRubricTable* table = fields.GetTable();
    if (table == nullptr)
        return false;
    for (const auto& var : table->GetVariables()) {
        if (var->GetAccelerator() != number)
            continue;
        // The first variable with the number decides; another type ends the search.
        if (var->GetType() != m_type)
            return false;
        // The field points into the set's buffer without owning it, so that buffer must outlive
        // the binding.
        m_place = fields.GetBuffer() + var->GetOffset();
        return true;
    }
    return false;
}
