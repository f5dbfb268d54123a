/*
 * Turns the raw bytes of bound records into display text. FieldReader resolves a "Rubric.Field"
 * name through the dictionary, takes the buffer bound under the field's table name and decodes it
 * into a Value, which FormatValue then writes as the item asks. A name, buffer or field that
 * cannot be read gives an Empty value, not an error. Buffers are looked up at each read, while
 * resolved names are cached for the reader's life.
 */
#include "platform/report/ReportData.h"

#include "core/Cp1252.h"
#include "core/LocaleData.h"
#include "core/NumberText.h"
#include "platform/dictionary/DDico.h"

#include <cstdio>
#include <cstring>

namespace tx::report {

namespace {

using tx::dico::FieldType;

// Copies the bytes because a field may lie at an offset not aligned for its type, where a direct
// cast would be undefined.
template <typename T> T Load(const unsigned char* at) {
    T value;
    std::memcpy(&value, at, sizeof value);
    return value;
}

// An index outside the array, negative ones included, reads element 0. A field that would run past
// the record's length stays Empty instead of reading beyond the buffer.
Value ReadVariable(const DVariable& v, const unsigned char* buffer, int index) {
    Value value;
    const uint32_t offset = v.GetElementOffset(index < 0 || index >= v.GetCount() ? 0 : index);
    if (offset + v.GetElementWidth() > v.GetTable().GetBufferLength())
        return value;
    const unsigned char* at = buffer + offset;
    const uint32_t width = v.GetElementWidth();
    auto number = [&](double n, bool integer) {
        value.kind = Value::Number;
        value.number = n;
        value.integer = integer;
    };
    switch (v.GetType()) {
    case FieldType::Text:
    case FieldType::Bytes: {
        // A text that fills its whole width has no terminator, so the length is bounded by the
        // width.
        const char* text = reinterpret_cast<const char*>(at);
        value.kind = Value::Text;
        value.text = tx::core::Cp1252ToUtf8(std::string_view(text, strnlen(text, width)));
        break;
    }
    case FieldType::Byte:
    case FieldType::Flag:
        number(at[0], true);
        break;
    case FieldType::Short:
        number(Load<int16_t>(at), true);
        break;
    case FieldType::UShort:
        number(Load<uint16_t>(at), true);
        break;
    case FieldType::Long:
        number(Load<int32_t>(at), true);
        break;
    case FieldType::ULong:
        number(Load<uint32_t>(at), true);
        break;
    case FieldType::Int64:
        number(double(Load<int64_t>(at)), true);
        break;
    case FieldType::Float:
        number(Load<float>(at), false);
        break;
    case FieldType::Double:
        number(Load<double>(at), false);
        break;
    case FieldType::Date:
        // Four bytes: day, month, then a two-byte year. Only a date with all three at zero is
        // Empty; a partly filled one stays a Date.
        value.day = at[0];
        value.month = at[1];
        value.year = Load<uint16_t>(at + 2);
        value.kind =
            value.year == 0 && value.month == 0 && value.day == 0 ? Value::Empty : Value::Date;
        break;
    default:
        break;
    }
    // This type code holds a signed byte: 0xFF gives -1, not the 255 read above.
    if (v.GetType() == FieldType::Byte && v.GetTypeCode() == 13)
        value.number = int8_t(at[0]);
    if (value.kind == Value::Number && !value.integer) {
        const DDico* dico = v.GetTable().GetDico();
        const Chaine precision = v.GetPrecisionName();
        // 255 stands for "no precision": the field then takes the dictionary's default, or 2
        // decimals without a dictionary.
        uint8_t decimals =
            dico != nullptr && !precision.IsEmpty() ? dico->GetPrecision(precision.c_str()) : 255;
        if (decimals == 255)
            decimals = dico != nullptr ? dico->GetDefaultPrecision() : 2;
        value.decimals = decimals;
    }
    return value;
}

} // namespace

// Numbers are compared unrounded, so 0.001 is not zero even where it prints as "0,00". A Date is
// never zero because an unset one was read as Empty.
bool Value::IsZero() const {
    switch (kind) {
    case Empty:
        return true;
    case Text:
        return text.empty();
    case Number:
        return number == 0.0;
    case Date:
        return false;
    }
    return true;
}

// Only the pointer is kept: the record must stay alive while bound, and later changes to it show
// at the next read.
void Rubrics::Bind(const std::string& name, const unsigned char* buffer) {
    if (buffer == nullptr)
        m_buffers.erase(name);
    else
        m_buffers[name] = buffer;
}

const unsigned char* Rubrics::Find(const std::string& name) const {
    const auto it = m_buffers.find(name);
    return it != m_buffers.end() ? it->second : nullptr;
}

// Misses are cached as null too, so an unknown name is searched for just once. The search converts
// the model's UTF-8 name to the dictionary's Windows-1252.
const DVariable* FieldReader::Resolve(const std::string& source) {
    const auto cached = m_resolved.find(source);
    if (cached != m_resolved.end())
        return cached->second;
    const DVariable* variable =
        m_dico != nullptr ? m_dico->FindVariable(tx::core::Utf8ToCp1252Lossy(source)) : nullptr;
    m_resolved.emplace(source, variable);
    return variable;
}

Value FieldReader::Read(const std::string& source, int index, const Rubrics& rubrics) {
    const DVariable* variable = Resolve(source);
    if (variable == nullptr)
        return Value();
    const unsigned char* buffer = rubrics.Find(variable->GetTable().GetName().c_str());
    return buffer != nullptr ? ReadVariable(*variable, buffer, index) : Value();
}

// The leading :: is needed because this function hides the global one of the same name.
std::string FormatNumber(double value, int decimals, bool grouped) {
    const Chaine plain = ::FormatNumber(value, decimals, 48, ",", false);
    return (grouped ? GroupThousands(plain, " ") : plain).c_str();
}

std::string FormatValue(const Value& value, const Item& item) {
    if (item.blankZero && value.IsZero())
        return {};
    switch (value.kind) {
    case Value::Empty:
        return {};
    case Value::Text:
        return value.text;
    case Value::Date: {
        // The month-name constants are consecutive, so month 2 takes the second name: "février
        // 2026". A month outside 1 to 12 falls through to dd/mm/yyyy.
        if (item.format == ValueFormat::Month && value.month >= 1 && value.month <= 12) {
            constexpr uint32_t kFrench = 0x040C;
            const char* month =
                tx::core::LocaleInfoText(kFrench, LOCALE_SMONTHNAME1 + value.month - 1);
            return tx::core::Cp1252ToUtf8(month) + " " + std::to_string(value.year);
        }
        char text[16];
        std::snprintf(text, sizeof text, "%02d/%02d/%04d", value.day, value.month, value.year);
        return text;
    }
    case Value::Number:
        break;
    }
    // The item's own decimals win, then 0 for integers, then the field's precision; the Integer
    // format overrides them all.
    int decimals = item.decimals >= 0 ? item.decimals : (value.integer ? 0 : value.decimals);
    if (item.format == ValueFormat::Integer)
        decimals = 0;
    // Auto groups only non-integers: 1234.57 gives "1 234,57", while an integer 1234 stays "1234"
    // unless the item asks for Amount.
    const bool grouped =
        item.format == ValueFormat::Amount || (item.format == ValueFormat::Auto && !value.integer);
    return FormatNumber(value.number, decimals, grouped);
}

} // namespace tx::report
