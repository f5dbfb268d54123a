// Dictionary-bound fields (see ErFieldTable.h). The dictionary places computed fields in the
// computed part of the record buffer, so every value lives at the record address plus its
// offset, save long fields (below); the dictionary keeps no default values, so InitValue gives
// the empty value.
#include "fields/ErFieldTable.h"

#include "platform/dictionary/DDico.h"
#include "platform/dictionary/DRubricTable.h"
#include "platform/engine/EDataTable.h"

int16_t ErTypeOfField(tx::dico::FieldType type) {
    using tx::dico::FieldType;
    switch (type) {
    case FieldType::Text:
        return 0;
    case FieldType::Byte:
        return 14;
    case FieldType::Flag:
        return 19;
    case FieldType::Short:
        return 15;
    case FieldType::UShort:
        return 16;
    case FieldType::Long:
        return 1;
    case FieldType::ULong:
        return 18;
    case FieldType::Int64:
        return 26;
    case FieldType::Float:
        return 23;
    case FieldType::Double:
        return 2;
    case FieldType::Date:
        return 4;
    case FieldType::Time:
        return 5;
    case FieldType::Blob:
        return 32;
    case FieldType::Bytes:
    case FieldType::Reserved:
        break;
    }
    return -1;
}

ErFieldTable::ErFieldTable(const ErFieldTable& other)
    : ErField(other), m_dicoRecord(other.m_dicoRecord), m_item(other.m_item),
      m_offset(other.m_offset), m_element(other.m_element), m_computed(other.m_computed),
      m_variable(other.m_variable) {
    SetRecord(other.m_record);
}

void ErFieldTable::InitValue() {
    Clear();
}

std::unique_ptr<ErField> ErFieldTable::Clone() const {
    return std::make_unique<ErFieldTable>(*this);
}

std::unique_ptr<ErField> ErFieldTable::CloneDetached() const {
    auto copy = std::make_unique<ErFieldRefLocal>();
    const ErBuffer* buffer = GetBuffer();
    copy->SetType(buffer->Type(), buffer->GetSize(), buffer->IsUpperCase());
    copy->SetName(GetName());
    copy->SetLabel(GetLabel());
    return copy;
}

const DDicoBase* ErFieldTable::GetDicoRecord() const {
    return m_dicoRecord;
}

void ErFieldTable::SetRecord(void* record) {
    m_record = record;
    if (record == nullptr)
        m_buffer->SetData(nullptr);
    else if (IsLongField())
        m_buffer->SetData(LongFieldValue(record));
    else
        m_buffer->SetData(static_cast<unsigned char*>(record) + m_offset);
}

bool ErFieldTable::IsLongField() const {
    return m_item != nullptr && m_item->GetType() == tx::dico::FieldType::Blob;
}

// A long field's slot in the record holds only its flags and size: the value itself is the one
// the table object holding the record keeps. A record no table object holds (a copy) has no
// value there: the field then has one of its own, empty until written, that is never saved.
EBlobValue* ErFieldTable::LongFieldValue(void* record) {
    if (EData* data = EData::FromBuffer(record))
        if (EBlobValue* value = data->GetBlobAt(m_offset))
            return value;
    m_unheld = EBlobValue();
    return &m_unheld;
}

Chaine ErFieldTable::GetLabel() const {
    return m_item != nullptr ? m_item->GetHeader() : Chaine();
}

namespace {

// The decimals of the variable's named precision, or -1 when it has none.
int PrecisionOf(const DVariable* variable) {
    if (variable == nullptr || variable->GetTable().GetDico() == nullptr)
        return -1;
    const Chaine name = variable->GetPrecisionName();
    if (name.IsEmpty())
        return -1;
    const uint8_t decimals = variable->GetTable().GetDico()->GetPrecision(name);
    return decimals == 255 ? -1 : decimals;
}

} // namespace

Chaine& ErFieldTable::GetMask(Chaine& out, int size, int precision, int options) const {
    return ErField::GetMask(out, size, precision < 0 ? PrecisionOf(m_item) : precision, options);
}

Chaine& ErFieldTable::GetText(Chaine& out, int size, int precision, int options) const {
    return ErField::GetText(out, size, precision < 0 ? PrecisionOf(m_item) : precision, options);
}

void ErFieldTable::Bind(const DVariable& variable, int size, void* record, int index) {
    m_item = &variable;
    m_element = static_cast<uint16_t>(index);
    SetType(ErTypeOfField(variable.GetType()), size, false);
    m_offset = variable.GetElementOffset(index);
    m_dicoRecord = &variable.GetTable();
    SetId(index == 0 ? static_cast<int32_t>(variable.GetAccelerator()) : 0);
    if (record != nullptr)
        SetRecord(record);
}

bool ErFieldTable::BindVariable(const DDicoBase* item, void* record) {
    const auto* variable = dynamic_cast<const DVariable*>(item);
    if (variable == nullptr)
        return false;
    m_variable = true;
    m_computed = variable->IsComputed();
    SetName(variable->GetName());
    const int count = variable->GetCount() > 0 ? variable->GetCount() : 1;
    Bind(*variable, static_cast<int>(variable->GetWidth()) / count, record, 0);
    return true;
}

bool ErFieldTable::BindSegment(const DKeySegment& segment, void* record) {
    if (segment.variable == nullptr)
        return false;
    m_variable = false;
    m_computed = false;
    SetName(segment.variable->GetName());
    Bind(*segment.variable, static_cast<int>(segment.width), record, 0);
    return true;
}

bool ErFieldTable::BindElement(const DVariable& variable, int index, void* record, bool bracket) {
    Chaine name;
    name.Format(bracket ? "%s[%d]" : "%s%d", variable.GetName().c_str(), index);
    SetName(name);
    m_variable = true;
    m_computed = variable.IsComputed();
    const int count = variable.GetCount() > 0 ? variable.GetCount() : 1;
    Bind(variable, static_cast<int>(variable.GetWidth()) / count, record, index);
    return true;
}
