// Custom field definitions and the stored form of their values.
#include "platform/dictionary/CustomFields.h"

#include <algorithm>
#include <cstring>

namespace tx::dico {

// DDico::SetCustomFields refuses a whole list when one code fails here. A new type needs its case
// in CustomStorage as well, where an unlisted code falls back to text.
bool IsCustomType(int16_t typeCode) {
    switch (typeCode) {
    case kCustomText:
    case kCustomInteger:
    case kCustomNumber:
    case kCustomDate:
    case kCustomTime:
    case kCustomYesNo:
        return true;
    default:
        return false;
    }
}

FieldType CustomStorage(int16_t typeCode) {
    switch (typeCode) {
    case kCustomInteger:
        return FieldType::Long;
    case kCustomNumber:
        return FieldType::Double;
    case kCustomDate:
        return FieldType::Date;
    case kCustomTime:
        return FieldType::Time;
    case kCustomYesNo:
        return FieldType::Flag;
    default:
        return FieldType::Text;
    }
}

uint32_t CustomWidth(const CustomFieldDef& def) {
    switch (CustomStorage(def.typeCode)) {
    case FieldType::Double:
        return 8;
    case FieldType::Flag:
        return 1;
    case FieldType::Text:
        // The length is brought into 1 to 250 before the terminator's byte is added: 0 gives 2
        // bytes, 20 gives 21, 300 gives 251.
        return std::clamp<uint32_t>(def.length, 1, kCustomTextMax) + 1;
    default:
        // Integers, dates and times take four bytes each.
        return 4;
    }
}

namespace {

// Entry header: number (4 bytes), storage type (1), width (2), little-endian.
constexpr size_t kCustomEntryHead = 7;

// Bytes are placed by shifts, so the stored form does not depend on the machine's byte order:
// number 0x70000001 starts 01 00 00 70. The type is stored as its numeric value, so renumbering
// FieldType would stop existing entries from matching.
void PutCustomHead(std::string& out, const CustomSlot& slot, uint32_t width) {
    const unsigned char head[kCustomEntryHead] = {
        uint8_t(slot.number),       uint8_t(slot.number >> 8), uint8_t(slot.number >> 16),
        uint8_t(slot.number >> 24), uint8_t(slot.type),        uint8_t(width),
        uint8_t(width >> 8)};
    out.append(reinterpret_cast<const char*>(head), kCustomEntryHead);
}

} // namespace

std::string EncodeCustomValues(const std::vector<CustomSlot>& slots, const unsigned char* record) {
    std::string out;
    for (const CustomSlot& slot : slots) {
        const unsigned char* value = record + slot.offset;
        // A text is kept up to its terminator only.
        const uint32_t width =
            slot.type == FieldType::Text
                ? uint32_t(strnlen(reinterpret_cast<const char*>(value), slot.width))
                : slot.width;
        // The header carries the stored width, not the slot's: "abc" in a 21-byte slot makes an
        // entry of 7 + 3 bytes. An empty text still gets its header, with width 0, so decoding
        // clears the field.
        PutCustomHead(out, slot, width);
        out.append(reinterpret_cast<const char*>(value), width);
    }
    return out;
}

void DecodeCustomValues(const std::vector<CustomSlot>& slots, std::string_view stored,
                        unsigned char* record) {
    size_t at = 0;
    while (at + kCustomEntryHead <= stored.size()) {
        const auto* head = reinterpret_cast<const unsigned char*>(stored.data() + at);
        const uint32_t number = uint32_t(head[0]) | uint32_t(head[1]) << 8 |
                                uint32_t(head[2]) << 16 | uint32_t(head[3]) << 24;
        const auto type = FieldType(head[4]);
        const size_t width = size_t(head[5]) | size_t(head[6]) << 8;
        at += kCustomEntryHead;
        // The loop's condition keeps `at` within the size, so this subtraction cannot wrap.
        if (width > stored.size() - at)
            return; // a damaged tail: what was read so far stands
        const char* value = stored.data() + at;
        at += width;
        // Matching goes by number and type, so slots may come in another order than the entries.
        // An entry without a match is passed over, `at` being already beyond it.
        for (const CustomSlot& slot : slots) {
            if (slot.number != number || slot.type != type)
                continue;
            unsigned char* place = record + slot.offset;
            // Clearing first gives a text its terminator, as at most width - 1 bytes are copied
            // over it. A value of another type whose stored width differs from the slot's is not
            // copied and stays zero.
            std::memset(place, 0, slot.width);
            if (type == FieldType::Text)
                std::memcpy(place, value, std::min<size_t>(width, slot.width - 1));
            else if (width == slot.width)
                std::memcpy(place, value, width);
        }
    }
}

} // namespace tx::dico
