// The custom values of downloaded orders.
#include "exchange/webshop/OxaCustomValues.h"

#include "exchange/webshop/OxaOrderRecords.h"
#include "platform/dictionary/DDico.h"
#include "platform/dictionary/FieldSet.h"
#include "platform/engine/ESchema.h"

#include <charconv>
#include <string>

namespace tx::webshop {

namespace {

using tx::dico::FieldType;

// The whole text must be a number: "12abc", "12,5", " 12", "+5" and an empty text are all refused.
// The conversion ignores the locale, so the decimal separator is always a point.
template <class Number> bool ReadNumber(const Chaine& text, Number& value) {
    const char* begin = text.c_str();
    const char* end = begin + text.GetLength();
    const auto result = std::from_chars(begin, end, value);
    return result.ec == std::errc() && result.ptr == end;
}

// When the text does not read as a number of the field's kind, nothing is written and the field
// keeps the value it had.
void AssignCustomValue(unsigned char* field, const DVariable& variable, const Chaine& value) {
    const FieldType type = variable.GetType();
    const uint32_t width = variable.GetElementWidth();
    switch (type) {
    case FieldType::Text:
        tx::dico::WriteValue(field, type, width, EVariant(value));
        return;
    case FieldType::Float:
    case FieldType::Double:
        if (double number = 0; ReadNumber(value, number))
            tx::dico::WriteValue(field, type, width, EVariant(number));
        return;
    case FieldType::Byte:
    case FieldType::Flag:
    case FieldType::Short:
    case FieldType::UShort:
    case FieldType::Long:
    case FieldType::ULong:
    case FieldType::Int64:
        // Whole numbers only: "3.0" stops at the point and is refused, as is a value beyond 64
        // bits.
        if (int64_t number = 0; ReadNumber(value, number))
            tx::dico::WriteValue(field, type, width, EVariant(number));
        return;
    default:
        return; // dates, times and raw bytes are not taken from text
    }
}

} // namespace

// Moves the reader forward, so it must be called when the reader stands on the values of the
// wanted order or line. An immediate nonzero answer gives an empty list.
CustomValues ReadCustomValues(CEOAWOrders& reader) {
    CustomValues values;
    for (;;) {
        std::vector<uint8_t> value = NewRecord(kOrderValueSize);
        if (reader.GetNextVarPerso(value.data()) != 0)
            return values;
        values.emplace_back(GetText(value.data(), customvalue::kName, customvalue::kNameWidth),
                            GetText(value.data(), customvalue::kValue, customvalue::kValueWidth));
    }
}

void AssignCustomValues(unsigned char* record, uint32_t table, const CustomValues& values) {
    const ESchema* schema = ESchema::Current();
    const DDico* dico = schema != nullptr ? schema->GetDico() : nullptr;
    const DRubricTable* rubric = dico != nullptr ? dico->GetTable(table) : nullptr;
    if (rubric == nullptr)
        return;
    // Values are applied in the order received, so when a name occurs twice the last usable value
    // wins.
    for (const auto& [name, value] : values) {
        const DVariable* variable = rubric->FindVariable(name.c_str());
        // Arrays and computed fields are skipped, and the field must end inside the record: offset
        // 100 with width 8 needs a record length of at least 108.
        if (variable != nullptr && variable->GetCount() <= 1 && !variable->IsComputed() &&
            variable->GetOffset() + variable->GetElementWidth() <= rubric->GetRecordLength())
            AssignCustomValue(record + variable->GetOffset(), *variable, value);
    }
}

} // namespace tx::webshop
