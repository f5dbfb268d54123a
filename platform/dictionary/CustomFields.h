// The fields a dossier adds to its own tables (custom fields): their definitions, the bytes
// each takes in a record and where their values lie. A table's custom fields follow its
// compiled record buffer, one after the other in definition order; their values are stored
// apart from the fixed record (see the engine's custom value store), tagged by field number,
// so adding or removing a field never moves or loses the other data of a record.
#pragma once

#include "core/Chaine.h"
#include "platform/dictionary/Descriptors.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tx::dico {

// Value type codes a custom field may have.
inline constexpr int16_t kCustomText = 0;
inline constexpr int16_t kCustomInteger = 1;
inline constexpr int16_t kCustomNumber = 2;
inline constexpr int16_t kCustomDate = 4;
inline constexpr int16_t kCustomTime = 5;
inline constexpr int16_t kCustomYesNo = 19;

// Numbers of custom fields start here, far above any number of the compiled dictionary.
inline constexpr uint32_t kFirstCustomNumber = 0x70000000;
// Longest text a custom text field holds (its terminator not counted).
inline constexpr uint32_t kCustomTextMax = 250;

struct CustomFieldDef {
    uint32_t number = 0; // given once, never reused in the dossier
    int16_t typeCode = kCustomText;
    uint32_t length = 0; // characters of a text field; ignored for the other types
    Chaine label;
    Chaine minimum; // bounds of a number, as texts; empty for none
    Chaine maximum;
};

bool IsCustomType(int16_t typeCode);
// How the value of a custom field of that type lies in the record, and its width in bytes.
FieldType CustomStorage(int16_t typeCode);
uint32_t CustomWidth(const CustomFieldDef& def);

// The values of a table's custom fields in a record, as stored: for each field its number,
// storage type, width and bytes. Decoding puts each stored value whose field still exists with
// the same storage type at the field's place (a longer text is cut at the field's width);
// fields without a stored value are left as they are.
struct CustomSlot {
    uint32_t number;
    FieldType type;
    uint32_t offset;
    uint32_t width;
};
std::string EncodeCustomValues(const std::vector<CustomSlot>& slots, const unsigned char* record);
void DecodeCustomValues(const std::vector<CustomSlot>& slots, std::string_view stored,
                        unsigned char* record);

} // namespace tx::dico
