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
    uint32_t width = 0;
    std::string type;
    uint32_t number = 0;
    std::string name;
    uint32_t count = 1;
    bool autoInc = false;
    bool overlap = false;
    bool reserved = false;
    std::string precision;
    std::string header;
    std::string description;
    int line = 0;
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
    std::vector<Segment> segments;
    int line = 0;
};

struct Table {
    std::string source;
    uint32_t number = 0;
    std::string name;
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
    std::vector<Precision> precisions;
    std::vector<Table> tables;
};

// Byte width of one element of a field type, 0 for the types whose width is free (text, bytes,
// reserved), -1 for an unknown type name.
int TypeWidth(const std::string& type);

// Reads one source file into `dico`; appends "file:line: message" texts to `errors`.
void ParseFile(const std::string& path, Dictionary& dico, std::vector<std::string>& errors);

// Checks the whole dictionary; appends every fault found to `errors`.
void Validate(const Dictionary& dico, std::vector<std::string>& errors);

// Writes the descriptors source and one record view header per table under `outDir`.
bool Emit(const Dictionary& dico, const std::string& outDir, std::string& error);

} // namespace dictgen
