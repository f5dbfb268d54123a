// The field rules of the exchanged documents file. Texts travel as UTF-8 of their Windows-1252
// bytes, numbers in the shortest form that reads back to the same value, dates and times as the
// number of their four bytes, raw byte fields in hexadecimal, long fields as text. A zero or
// empty value is not written. Reading never writes past a field: a text longer than its field is
// cut, a number that does not read leaves the field as it was.
#include "exchange/intercompany/EToEFields.h"

#include "core/Cp1252.h"
#include "core/HexDigits.h"
#include "platform/dictionary/DRubricTable.h"
#include "platform/dictionary/FieldSet.h"
#include "platform/engine/EDataTable.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <string>

namespace tx::exchange {

namespace {

using tx::dico::FieldType;

// The dictionary type code of the variables that never travel.
constexpr int kTypeCodeNonEchange = 21;

// Used by both the writer and the reader, so an element naming a computed, reserved or
// excluded-code variable is ignored on reading too, and a file cannot set one.
bool TravelsInFile(const DVariable& variable) {
    const FieldType type = variable.GetType();
    return !variable.IsComputed() && type != FieldType::Reserved &&
           variable.GetTypeCode() != kTypeCodeNonEchange;
}

// Two digits per byte, high half first: bytes 00 12 give "0012". The digits are built even while
// only zeros have been seen, because leading zero bytes count as soon as a later byte is not zero;
// a field of zeros alone gives an empty text and so no element.
std::string HexOf(const unsigned char* p, uint32_t width) {
    std::string out;
    bool any = false;
    for (uint32_t i = 0; i < width; ++i) {
        any = any || p[i] != 0;
        out += tx::core::HexDigitChar(p[i] >> 4, true);
        out += tx::core::HexDigitChar(p[i], true);
    }
    return any ? out : std::string();
}

// The whole field is cleared first, so a short text leaves zeros behind it. An odd last digit is
// dropped: "121" into 4 bytes gives 12 00 00 00.
void BytesFromHex(const std::string& text, unsigned char* p, uint32_t width) {
    std::memset(p, 0, width);
    for (uint32_t i = 0; i < width && 2 * i + 1 < text.size(); ++i) {
        const int high = tx::core::HexDigitValue(text[2 * i]);
        const int low = tx::core::HexDigitValue(text[2 * i + 1]);
        // A pair that is not hexadecimal ends the reading: the bytes before it stay as read, the
        // rest stay zero.
        if (high < 0 || low < 0)
            return;
        p[i] = static_cast<unsigned char>(high * 16 + low);
    }
}

// The text form of one element of a field; empty for an empty value.
std::string ElementText(const DVariable& variable, const unsigned char* p, EDataTable* blobs) {
    const FieldType type = variable.GetType();
    const uint32_t width = variable.GetElementWidth();
    switch (type) {
    case FieldType::Text:
        // The length is bounded by the width because a text that fills its field may have no
        // closing zero.
        return tx::core::Cp1252ToUtf8(
            std::string_view(reinterpret_cast<const char*>(p), strnlen((const char*)p, width)));
    case FieldType::Bytes:
        return HexOf(p, width);
    case FieldType::Blob: {
        // A long field's value is not taken from the record bytes but looked up in the table
        // object by the field's offset. Without a table object it counts as empty.
        const EBlobValue* blob =
            blobs != nullptr ? blobs->GetBlobAt(variable.GetOffset()) : nullptr;
        if (blob == nullptr || blob->GetSize() == 0 || blob->GetData() == nullptr)
            return std::string();
        return tx::core::Cp1252ToUtf8(std::string_view(blob->GetData(), blob->GetSize()));
    }
    case FieldType::Float:
    case FieldType::Double: {
        const double value = tx::dico::ReadValue(p, type, width).GetDouble();
        if (value == 0)
            return std::string();
        // The longest shortest-form double has 24 characters, as in "-2.2250738585072014e-308", so
        // 32 always suffice. to_chars writes no closing zero, hence the string built from the end
        // pointer.
        char buffer[32];
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
        return std::string(buffer, result.ptr);
    }
    default: {
        const int64_t value = tx::dico::ReadValue(p, type, width).GetLong();
        // Zero gives no element, and a missing element leaves the field alone on reading: the zero
        // comes back only if the receiving record already held it.
        return value == 0 ? std::string() : std::to_string(value);
    }
    }
}

void SetElementText(const DVariable& variable, unsigned char* p, const std::string& text,
                    EDataTable* blobs) {
    const FieldType type = variable.GetType();
    const uint32_t width = variable.GetElementWidth();
    switch (type) {
    case FieldType::Text: {
        const std::string bytes = tx::core::Utf8ToCp1252Lossy(text);
        // Clearing first removes the tail of a longer old text, and copying at most width - 1
        // bytes keeps a closing zero: "ABCDEFG" into 5 bytes gives "ABCD" and a zero. The cut is
        // made after the conversion, at one byte per character, so no character is split.
        std::memset(p, 0, width);
        std::memcpy(p, bytes.data(), std::min<size_t>(bytes.size(), width - 1));
        return;
    }
    case FieldType::Bytes:
        BytesFromHex(text, p, width);
        return;
    case FieldType::Blob:
        // Without a table object there is nowhere to put a long text, and it is dropped. The value
        // is marked modified only when Set accepted the bytes.
        if (EBlobValue* blob =
                blobs != nullptr ? blobs->GetBlobAt(variable.GetOffset()) : nullptr) {
            const std::string bytes = tx::core::Utf8ToCp1252Lossy(text);
            if (blob->Set(bytes.data(), uint32_t(bytes.size())))
                blob->SetModified();
        }
        return;
    case FieldType::Float:
    case FieldType::Double: {
        double value = 0;
        // from_chars ignores the user's locale, like to_chars on the writing side, so the decimal
        // sign is a point on both ends. It needs a number at the very start: an empty text fails
        // and keeps the old value, while "12.5x" reads as 12.5.
        const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
        if (result.ec == std::errc())
            tx::dico::WriteValue(p, type, width, EVariant(value));
        return;
    }
    default: {
        int64_t value = 0;
        const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
        if (result.ec == std::errc())
            tx::dico::WriteValue(p, type, width, EVariant(value));
        return;
    }
    }
}

// Line breaks, tabs and runs of spaces are what an XML tool may normalize; the attribute set for
// them asks that they be kept.
bool NeedsPreserve(const std::string& text) {
    return text.find('\n') != std::string::npos || text.find("  ") != std::string::npos ||
           text.find('\t') != std::string::npos;
}

} // namespace

void WriteFieldsToXml(const unsigned char* record, const DRubricTable& rubric,
                      tx::xml::XmlNode& element, const std::set<uint32_t>& exclusions,
                      EDataTable* blobs) {
    for (const auto& variable : rubric.GetVariables()) {
        if (!TravelsInFile(*variable) || exclusions.count(variable->GetAccelerator()) != 0)
            continue;
        // Writer and reader must derive the element name in the same way, or the field would not
        // be found again.
        const std::string base = tx::xml::ValidName(variable->GetName().c_str());
        if (variable->GetCount() <= 1) {
            const std::string text = ElementText(*variable, record + variable->GetOffset(), blobs);
            if (text.empty())
                continue;
            // An element already there is reused, so that writing again replaces the text instead
            // of adding a second element of the same name.
            tx::xml::XmlNode* field = element.FindChild(base);
            if (field == nullptr)
                field = &element.AddChild(base);
            const FieldType type = variable->GetType();
            if ((type == FieldType::Text || type == FieldType::Blob) && NeedsPreserve(text))
                field->SetAttribute("xml:space", "preserve");
            field->SetText(text);
            continue;
        }
        // Empty elements are skipped, so each item carries its own index: values 5, 0, 7 give two
        // items, with idx 0 and 2. The group is made at the first non-empty value, so an array of
        // empty values leaves no trace.
        for (int i = 0; i < variable->GetCount(); ++i) {
            const std::string text =
                ElementText(*variable, record + variable->GetElementOffset(i), blobs);
            if (text.empty())
                continue;
            tx::xml::XmlNode* group = element.FindChild("TAB" + base);
            if (group == nullptr)
                group = &element.AddChild("TAB" + base);
            tx::xml::XmlNode& item = group->AddChild(base);
            item.SetAttribute("idx", std::to_string(i));
            item.SetText(text);
        }
    }
}

void ReadFieldsFromXml(const tx::xml::XmlNode& element, unsigned char* record,
                       const DRubricTable& rubric, EDataTable* blobs) {
    for (const auto& variable : rubric.GetVariables()) {
        if (!TravelsInFile(*variable))
            continue;
        const std::string base = tx::xml::ValidName(variable->GetName().c_str());
        if (variable->GetCount() <= 1) {
            if (const tx::xml::XmlNode* field = element.FindChild(base))
                SetElementText(*variable, record + variable->GetOffset(), field->Text(), blobs);
            continue;
        }
        const tx::xml::XmlNode* group = element.FindChild("TAB" + base);
        if (group == nullptr)
            continue;
        for (const auto& item : group->Children()) {
            if (item->Name() != base)
                continue;
            const std::string idx = item->Attribute("idx").value_or("");
            // A missing or unreadable idx leaves -1, which the range check refuses, as it does an
            // index equal to the count. This check is what keeps a file from writing outside the
            // array; array elements without an item keep their value.
            int64_t index = -1;
            std::from_chars(idx.data(), idx.data() + idx.size(), index);
            if (index >= 0 && index < variable->GetCount())
                SetElementText(*variable, record + variable->GetElementOffset(int(index)),
                               item->Text(), blobs);
        }
    }
}

} // namespace tx::exchange
