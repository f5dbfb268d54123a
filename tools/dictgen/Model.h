// The dictionary as the generator reads it from the sources: tables with their fields, keys and
// links, the named precisions and the dictionary version. Texts are kept in UTF-8 here and
// converted to Windows-1252 when written out.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace dictgen {

struct Field {
    uint32_t offset = 0;
    uint32_t width = 0;     // bytes of all elements together (element width times count)
    std::string type;       // the layout type the descriptors know (text, long, double ...)
    uint32_t typeWidth = 0; // bytes of one element that the type fixes, 0 when free
    int typeCode = -1;      // value type code of the field's typed buffer
    uint32_t number = 0;
    std::string name;
    uint32_t count = 1;
    uint32_t stride = 0; // distance between two elements; 0 when they follow each other
    uint32_t flags = 0;  // the program's own variable flags (upper case, list column ...)
    bool autoInc = false;
    bool overlap = false;
    bool computed = false; // filled after each read although it lies in the stored part
    bool reserved = false;
    std::string precision;
    std::string header;
    std::string description;
    std::string sub; // the sub-record of a structure the field belongs to ("sArticle"), or none
    std::string minimum, maximum; // the values allowed, in the field's text form; empty: none
    int line = 0;

    uint32_t ElementWidth() const { return width / (count != 0 ? count : 1); }
    uint32_t Step() const { return stride != 0 ? stride : ElementWidth(); }
    uint32_t ElementOffset(uint32_t i) const { return offset + i * Step(); }
    // One past the last byte of the last element.
    uint32_t End() const { return ElementOffset(count - 1) + ElementWidth(); }
};

struct Segment {
    std::string field;
    uint32_t width = 0; // 0: the whole field
    bool descending = false;
    bool noCase = false;
};

struct Key {
    uint32_t number = 0;
    uint32_t accelerator = 0;
    std::string name;
    std::string header;
    bool unique = false;
    uint32_t declaredLength = 0; // 0: not declared
    std::vector<Segment> segments;
    int line = 0;
};

struct Link {
    uint32_t number = 0;
    std::string name;
    uint32_t targetTable = 0;
    uint32_t targetKey = 0;
    uint32_t flags = 0;
    std::vector<Segment> segments;
    int line = 0;
};

struct Table {
    std::string source;
    uint32_t number = 0;
    std::string name;       // the view class name, an identifier
    std::string dictName;   // the name the program looks the rubric up by (defaults to name)
    bool structure = false; // a record layout with no file (print options, ranges ...)
    std::string className;
    std::string fileName;
    std::string header;
    std::string description;
    uint32_t stored = 0;
    uint32_t buffer = 0;
    uint32_t flags = 0;
    std::vector<Field> fields;
    std::vector<Key> keys;
    std::vector<Link> links;
};

struct Precision {
    std::string name;
    uint32_t decimals = 0;
};

struct Dictionary {
    uint32_t version = 0;
    uint32_t defaultPrecision = 2; // decimals of a precision that a dossier leaves undefined
    std::vector<Precision> precisions;
    std::vector<Table> tables; // tables and structures, in number order once read
};

// Element width, stride and type code of the declared type names.
struct TypeInfo {
    std::string storage; // the layout type the descriptors know
    int width;           // bytes of one element, 0 when the declaration gives it
    int code;            // value type code
};
// Nullptr for an unknown type name.
const TypeInfo* FindType(const std::string& type);

// The dictionary flags that the sources may name instead of giving a number.
bool TableFlagByName(const std::string& name, uint32_t& flag);

// Reads one source file into `dico`; appends "file:line: message" texts to `errors`.
void ParseFile(const std::string& path, Dictionary& dico, std::vector<std::string>& errors);

// Checks the whole dictionary; appends every fault found to `errors`.
void Validate(const Dictionary& dico, std::vector<std::string>& errors);

// Writes the descriptors source and one record view header per table under `outDir`.
bool Emit(const Dictionary& dico, const std::string& outDir, std::string& error);

} // namespace dictgen
