// Compiled descriptors of the data dictionary: plain constant tables that the dictionary
// generator writes from the sources under dictionary/ and that the run-time dictionary reads.
// They hold no pointer to anything but other constant tables and string literals.
#pragma once

#include <cstddef>
#include <cstdint>

namespace tx::dico {

// How the bytes of a field are laid out in the record. Integers are little-endian.
enum class FieldType : uint8_t {
    Text = 1, // zero-terminated, width includes the terminator
    Byte,     // unsigned 8-bit
    Flag,     // a byte 0 or 1
    Short,    // signed 16-bit
    UShort,   // unsigned 16-bit
    Long,     // signed 32-bit
    ULong,    // unsigned 32-bit
    Int64,    // signed 64-bit
    Float,    // 32-bit floating point
    Double,   // 64-bit floating point
    Date,     // day, month, 16-bit year
    Time,     // hundredths, seconds, minutes, hours
    Bytes,    // raw bytes compared as unsigned bytes
    Blob,     // 8-byte slot (flags, size); the data lives apart from the record
    Reserved, // bytes of the layout whose meaning is not known; kept as they are
};

// Field flags.
inline constexpr uint32_t kFieldAutoInc = 0x1; // inserted as 0, receives the largest value + 1
// Filled after each read: lies after the stored part, or inside it where an old layout
// interleaves computed and stored fields.
inline constexpr uint32_t kFieldComputed = 0x2;
inline constexpr uint32_t kFieldOverlap = 0x4; // may share bytes with another field
inline constexpr uint32_t kFieldCustom = 0x8;  // added by the dossier's own dictionary

// Variable options (the program's own flags of a field).
inline constexpr uint32_t kOptionUpperCase = 0x800; // typed and kept in capitals (codes)

// Key flags.
inline constexpr uint32_t kKeyUnique = 0x1;

// Segment flags.
inline constexpr uint8_t kSegDescending = 0x1;
inline constexpr uint8_t kSegNoCase = 0x2;

// Entry kinds, as the dictionary reports them.
inline constexpr int kKindTable = 1;
inline constexpr int kKindStructure = 2; // a record layout with no file: options, ranges ...
inline constexpr int kKindKey = 10;
inline constexpr int kKindLink = 11;
inline constexpr int kKindVariable = 12;

// Table flags.
inline constexpr uint32_t kTableParentFolder = 0x10000; // file one folder above the dictionary
inline constexpr uint32_t kTableCommonFolder = 0x20000; // file in the common data folder
inline constexpr uint32_t kTableTempCut7 = 0x100000;    // temporary copy named on 7 characters
inline constexpr uint32_t kTableTempCut8 = 0x200000;    // temporary copy named on 8 characters

// Link flags.
inline constexpr uint32_t kLinkHidden = 0x4000;

struct FieldDesc {
    uint32_t number;
    const char* name;
    uint32_t offset;
    uint32_t width; // bytes of all elements together
    FieldType type;
    uint16_t count; // elements of an array field (1 for a plain field)
    uint32_t flags;
    const char* precision; // named precision ("Prix", "Montant", ...) or nullptr
    const char* header;
    const char* description;
    int16_t typeCode = -1;     // value type code of the field's typed buffer, -1 raw bytes
    uint16_t stride = 0;       // distance between two elements; 0 when they follow each other
    uint32_t options = 0;      // the program's own variable flags (upper case, list column ...)
    const char* sub = nullptr; // the sub-record of a structure the field belongs to, or nullptr
};

struct SegmentDesc {
    uint16_t field; // index in the table's fields
    uint16_t width; // bytes of the field that the segment covers, from its start
    uint8_t flags;
};

struct KeyDesc {
    uint16_t number;
    uint32_t accelerator; // dictionary number of the key
    const char* name;
    uint32_t flags;
    uint16_t firstSegment; // index in the table's segments
    uint16_t segmentCount;
    uint16_t length; // sum of the segment widths
    const char* header;
};

struct LinkDesc {
    uint32_t number;
    const char* name;
    uint32_t targetTable;
    uint16_t targetKey;
    uint16_t firstSegment; // source fields, as segments of this table, in the target key's order
    uint16_t segmentCount;
    uint32_t flags = 0;
};

struct TableDesc {
    uint32_t number;
    const char* name;
    const char* className;
    const char* fileName;
    uint32_t storedLength;
    uint32_t bufferLength;
    uint32_t flags;
    const char* header;
    const char* description;
    const FieldDesc* fields;
    uint16_t fieldCount;
    const SegmentDesc* segments;
    uint16_t segmentCount;
    const KeyDesc* keys;
    uint16_t keyCount;
    const LinkDesc* links;
    uint16_t linkCount;
};

struct PrecisionDesc {
    const char* name;
    uint8_t decimals;
};

struct DictionaryDesc {
    uint32_t version;
    const TableDesc* tables;
    size_t tableCount;
    const PrecisionDesc* precisions;
    size_t precisionCount;
    // Structures: record layouts bound by name (print options, key ranges, filters); their
    // name is the one the program looks them up by.
    const TableDesc* structures = nullptr;
    size_t structureCount = 0;
    uint8_t defaultPrecision = 2; // decimals of a precision left undefined (255)
};

// The dictionary compiled into the program (generated).
const DictionaryDesc& CompiledDictionary();

} // namespace tx::dico
