/*
 * Lets a calculation read and write one stored number as a double, whatever its type in the
 * record. The reference holds only an address and a type, so the buffer must outlive it. The
 * redirect methods look a variable up in a field set's table and move the address into that set's
 * buffer; later reads and writes then go there.
 */
#include "platform/dictionary/FieldRef.h"

#include "platform/dictionary/FieldSet.h"

#include <cstring>
#include <string>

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

double FieldRef::Get() const {
    if (m_place == nullptr)
        return 0.0;
    switch (m_type) {
    case FieldType::Byte:
    case FieldType::Flag:
        return double(*m_place);
    case FieldType::Short:
        return double(Load<int16_t>(m_place));
    case FieldType::Long:
        return double(Load<int32_t>(m_place));
    case FieldType::Float:
        return double(Load<float>(m_place));
    // Types not listed above are read as an eight-byte double, so a reference must not be bound to
    // a narrower field of such a type.
    default:
        return Load<double>(m_place);
    }
}

void FieldRef::Set(double value) {
    if (m_place == nullptr)
        return;
    // Storing into a whole-number type cuts the fraction (2.9 is kept as 2), and the whole part
    // must fit that type.
    switch (m_type) {
    case FieldType::Byte:
    case FieldType::Flag:
        *m_place = uint8_t(value);
        break;
    case FieldType::Short:
        Store(m_place, int16_t(value));
        break;
    case FieldType::Long:
        Store(m_place, int32_t(value));
        break;
    case FieldType::Float:
        Store(m_place, float(value));
        break;
    default:
        Store(m_place, value);
        break;
    }
}

bool FieldRef::Redirect(const EFieldSet& fields, uint32_t number) {
    const DRubricTable* table = fields.GetTable();
    if (table == nullptr)
        return false;
    for (const auto& var : table->GetVariables()) {
        if (var->GetAccelerator() != number)
            continue;
        // The stored type stays as it was, so a variable of another type would have its bytes
        // misread.
        if (var->GetType() != m_type)
            return false;
        m_place = fields.GetBuffer() + var->GetOffset();
        return true;
    }
    return false;
}

// Unlike Redirect, this takes over the type of the variable found. For "Taux" and 2 it looks first
// for a plain "Taux2", then for element 2, counted from 0, of the array "Taux".
bool FieldRef::RedirectByName(const EFieldSet& fields, std::string_view name, int index) {
    const DRubricTable* table = fields.GetTable();
    if (table == nullptr)
        return false;
    const std::string numbered =
        index >= 0 ? std::string(name) + std::to_string(index) : std::string(name);
    const DVariable* array = nullptr;
    for (const auto& var : table->GetVariables()) {
        const std::string_view varName(var->GetName().c_str(), size_t(var->GetName().GetLength()));
        if (varName == numbered && var->GetCount() <= 1) {
            m_place = fields.GetBuffer() + var->GetOffset();
            m_type = var->GetType();
            return true;
        }
        // The array is only remembered, because a numbered variable further on still takes
        // precedence.
        if (index >= 0 && varName == name && var->GetCount() > index)
            array = var.get();
    }
    if (array == nullptr)
        return false;
    m_place = fields.GetBuffer() + array->GetElementOffset(index);
    m_type = array->GetType();
    return true;
}
