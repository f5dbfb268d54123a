// Writer of the generated sources: the constant descriptors of the whole dictionary and one
// typed record view per table. Files whose text is unchanged are left alone so that a change in
// one table does not rebuild every user of the others.
#include "Model.h"

#include "core/Cp1252.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace dictgen {

namespace {

namespace fs = std::filesystem;

// A C++ string literal of a UTF-8 text, holding its Windows-1252 bytes; octal escapes keep
// any following character from being read as part of the escape.
std::string Literal(const std::string& utf8) {
    std::string bytes;
    tx::core::Utf8ToCp1252(utf8, bytes);
    std::string out = "\"";
    for (unsigned char c : bytes) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += char(c);
        } else if (c < 0x20 || c >= 0x7F) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\%03o", c);
            out += buf;
        } else {
            out += char(c);
        }
    }
    return out + "\"";
}

std::string LiteralOrNull(const std::string& utf8) {
    return utf8.empty() ? "nullptr" : Literal(utf8);
}

bool WriteIfChanged(const fs::path& path, const std::string& text, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (in) {
        std::stringstream old;
        old << in.rdbuf();
        if (old.str() == text)
            return true;
    }
    fs::create_directories(path.parent_path());
    fs::path tmp = path;
    tmp += ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out << text;
        if (!out) {
            error = "cannot write " + tmp.string();
            return false;
        }
    }
    std::error_code ec;
    fs::rename(tmp, path, ec);
    if (ec)
        error = "cannot rename " + tmp.string();
    return !ec;
}

const char* TypeEnum(const std::string& type) {
    static const std::map<std::string, const char*> names = {
        {"text", "Text"},     {"byte", "Byte"},     {"flag", "Flag"},        {"short", "Short"},
        {"ushort", "UShort"}, {"long", "Long"},     {"ulong", "ULong"},      {"int64", "Int64"},
        {"float", "Float"},   {"double", "Double"}, {"date", "Date"},        {"time", "Time"},
        {"bytes", "Bytes"},   {"blob", "Blob"},     {"reserved", "Reserved"}};
    return names.at(type);
}

// C++ value type of a scalar field element, or nullptr for the non-scalar types.
const char* ValueType(const std::string& type) {
    static const std::map<std::string, const char*> names = {
        {"byte", "uint8_t"},    {"flag", "uint8_t"},          {"short", "int16_t"},
        {"ushort", "uint16_t"}, {"long", "int32_t"},          {"ulong", "uint32_t"},
        {"int64", "int64_t"},   {"float", "float"},           {"double", "double"},
        {"date", "EDate"},      {"time", "tx::dico::RecTime"}};
    auto it = names.find(type);
    return it == names.end() ? nullptr : it->second;
}

int FieldIndex(const Table& t, const std::string& name) {
    for (size_t i = 0; i < t.fields.size(); ++i)
        if (!t.fields[i].reserved && t.fields[i].name == name)
            return int(i);
    return -1;
}

void EmitSegments(const Table& t, const std::vector<Segment>& segs, std::ostringstream& out,
                  uint32_t& length) {
    length = 0;
    for (const Segment& s : segs) {
        int fi = FieldIndex(t, s.field);
        uint32_t width = s.width != 0 ? s.width : t.fields[size_t(fi)].width;
        length += width;
        unsigned flags = (s.descending ? 1u : 0u) | (s.noCase ? 2u : 0u);
        out << "    {" << fi << ", " << width << ", " << flags << "},\n";
    }
}

void EmitTable(const Table& t, std::ostringstream& out) {
    const std::string id = std::to_string(t.number);
    out << "constexpr FieldDesc kFields" << id << "[] = {\n";
    for (const Field& f : t.fields) {
        uint32_t flags = (f.autoInc ? 0x1u : 0u) |
                         (f.offset >= t.stored || f.computed ? 0x2u : 0u) | (f.overlap ? 0x4u : 0u);
        out << "    {" << f.number << ", " << LiteralOrNull(f.name) << ", " << f.offset << ", "
            << f.width << ", FieldType::" << TypeEnum(f.type) << ", " << f.count << ", " << flags
            << ", " << LiteralOrNull(f.precision) << ", " << LiteralOrNull(f.header) << ", "
            << LiteralOrNull(f.description) << ", " << f.typeCode << ", " << f.stride << ", 0x"
            << std::hex << f.flags << std::dec << ", " << LiteralOrNull(f.sub) << "},\n";
    }
    out << "};\n";

    std::ostringstream segs, keys, links;
    uint16_t segIndex = 0;
    for (const Key& k : t.keys) {
        uint32_t length = 0;
        EmitSegments(t, k.segments, segs, length);
        keys << "    {" << k.number << ", " << k.accelerator << ", " << LiteralOrNull(k.name)
             << ", " << (k.unique ? 1 : 0) << ", " << segIndex << ", " << k.segments.size() << ", "
             << length << ", " << LiteralOrNull(k.header) << "},\n";
        segIndex = uint16_t(segIndex + k.segments.size());
    }
    for (const Link& l : t.links) {
        uint32_t length = 0;
        EmitSegments(t, l.segments, segs, length);
        links << "    {" << l.number << ", " << Literal(l.name) << ", " << l.targetTable << ", "
              << l.targetKey << ", " << segIndex << ", " << l.segments.size() << ", 0x" << std::hex
              << l.flags << std::dec << "},\n";
        segIndex = uint16_t(segIndex + l.segments.size());
    }
    auto array = [&](const char* type, const char* name, const std::ostringstream& body) {
        if (body.str().empty())
            return;
        out << "constexpr " << type << " " << name << id << "[] = {\n" << body.str() << "};\n";
    };
    array("SegmentDesc", "kSegments", segs);
    array("KeyDesc", "kKeys", keys);
    array("LinkDesc", "kLinks", links);
    out << "\n";
}

void EmitTableEntry(const Table& t, std::ostringstream& out) {
    const std::string id = std::to_string(t.number);
    auto ref = [&](const char* name, size_t count) {
        return count == 0 ? std::string("nullptr, 0")
                          : std::string(name) + id + ", " + std::to_string(count);
    };
    size_t segCount = 0;
    for (const Key& k : t.keys)
        segCount += k.segments.size();
    for (const Link& l : t.links)
        segCount += l.segments.size();
    out << "    {" << t.number << ", " << Literal(t.dictName) << ", " << LiteralOrNull(t.className)
        << ", " << Literal(t.fileName) << ", " << t.stored << ", " << t.buffer << ", 0x" << std::hex
        << t.flags << std::dec << ", " << LiteralOrNull(t.header) << ", "
        << LiteralOrNull(t.description) << ", " << ref("kFields", t.fields.size()) << ", "
        << ref("kSegments", segCount) << ", " << ref("kKeys", t.keys.size()) << ", "
        << ref("kLinks", t.links.size()) << "},\n";
}

// The fields with bounds, in table order; a placeholder row keeps the array non-empty.
void EmitBounds(const Dictionary& dico, std::ostringstream& out) {
    out << "constexpr FieldBoundsDesc kBounds[] = {\n";
    for (const Table& t : dico.tables)
        for (const Field& f : t.fields)
            if (!f.minimum.empty() || !f.maximum.empty())
                out << "    {" << f.number << ", " << Literal(f.minimum) << ", "
                    << Literal(f.maximum) << "},\n";
    out << "    {0, \"\", \"\"},\n};\n\n";
}

std::string DescriptorsSource(const Dictionary& dico) {
    std::ostringstream out;
    out << "// Generated by dictgen from dictionary/: do not edit.\n"
        << "#include \"platform/dictionary/Descriptors.h\"\n"
        << "#include \"platform/dictionary/FieldBounds.h\"\n\n#include <iterator>\n\n"
        << "namespace tx::dico {\nnamespace {\n\n";
    for (const Table& t : dico.tables)
        EmitTable(t, out);
    std::ostringstream tables, structures;
    for (const Table& t : dico.tables)
        EmitTableEntry(t, t.structure ? structures : tables);
    out << "constexpr TableDesc kTables[] = {\n" << tables.str() << "};\n\n";
    if (!structures.str().empty())
        out << "constexpr TableDesc kStructures[] = {\n" << structures.str() << "};\n\n";
    EmitBounds(dico, out);
    out << "constexpr PrecisionDesc kPrecisions[] = {\n";
    for (const Precision& p : dico.precisions)
        out << "    {" << Literal(p.name) << ", " << p.decimals << "},\n";
    out << "};\n\nconstexpr DictionaryDesc kDictionary = {" << dico.version
        << ", kTables, std::size(kTables), kPrecisions, std::size(kPrecisions), "
        << (structures.str().empty() ? "nullptr, 0" : "kStructures, std::size(kStructures)") << ", "
        << dico.defaultPrecision << "};\n\n"
        << "} // namespace\n\nconst DictionaryDesc& CompiledDictionary() { return kDictionary; "
           "}\n\n"
        << "const FieldBoundsDesc* FindFieldBounds(uint32_t number) {\n"
        << "    for (const FieldBoundsDesc& bounds : kBounds)\n"
        << "        if (bounds.field == number)\n"
        << "            return &bounds;\n"
        << "    return nullptr;\n}\n\n"
        << "} // namespace tx::dico\n";
    return out.str();
}

// Reader and writer of one field; an array field takes the element's index, which must lie in
// [0, count).
void EmitAccessors(const Field& f, std::ostringstream& out) {
    const std::string off = std::to_string(f.offset);
    const std::string width = std::to_string(f.ElementWidth());
    const bool array = f.count > 1;
    out << "    static constexpr uint32_t k" << f.name << "Offset = " << off << ";\n";
    out << "    static constexpr uint32_t k" << f.name << "Width = " << width << ";\n";
    std::string at = off, param, paramComma;
    if (array) {
        out << "    static constexpr int k" << f.name << "Count = " << f.count << ";\n"
            << "    static constexpr uint32_t k" << f.name << "Stride = " << f.Step() << ";\n";
        at = "Element(" + off + ", " + std::to_string(f.Step()) + ", " + std::to_string(f.count) +
             ", i)";
        param = "int i";
        paramComma = "int i, ";
    }
    if (f.type == "text") {
        out << "    std::string_view " << f.name << "(" << param << ") const { return Text(" << at
            << ", " << width << "); }\n"
            << "    void Set" << f.name << "(" << paramComma << "std::string_view v) { PutText("
            << at << ", " << width << ", v); }\n";
    } else if (f.type == "bytes") {
        out << "    unsigned char* " << f.name << "(" << param << ") const { return At(" << at
            << "); }\n";
    } else if (const char* vt = ValueType(f.type)) {
        out << "    " << vt << " " << f.name << "(" << param << ") const { return Get<" << vt
            << ">(" << at << "); }\n"
            << "    void Set" << f.name << "(" << paramComma << vt << " v) { Put<" << vt << ">("
            << at << ", v); }\n";
    }
}

std::string ViewHeader(const Table& t) {
    bool hasDate = false;
    for (const Field& f : t.fields)
        hasDate = hasDate || f.type == "date";
    std::ostringstream out;
    out << "// Generated by dictgen from " << fs::path(t.source).filename().string()
        << ": do not edit.\n// Typed view over a record of "
        << (t.structure ? "structure " : "table ") << t.number << " (" << t.dictName
        << ").\n#pragma once\n\n#include \"platform/dictionary/RecordView.h\"\n";
    if (hasDate)
        out << "#include \"platform/engine/EDate.h\"\n";
    out << "\nnamespace tx::rec {\n\nclass " << t.name << " : public tx::dico::RecordView {\n"
        << "public:\n    static constexpr uint32_t kTable = " << t.number << ";\n"
        << "    static constexpr const char* kName = " << Literal(t.dictName) << ";\n"
        << "    static constexpr uint32_t kStoredLength = " << t.stored << ";\n"
        << "    static constexpr uint32_t kBufferLength = " << t.buffer << ";\n"
        << "    using RecordView::RecordView;\n\n";
    for (const Field& f : t.fields)
        if (!f.reserved)
            EmitAccessors(f, out);
    out << "};\n\n} // namespace tx::rec\n";
    return out.str();
}

} // namespace

bool Emit(const Dictionary& dico, const std::string& outDir, std::string& error) {
    fs::path root = fs::path(outDir) / "dictionary";
    if (!WriteIfChanged(root / "CompiledDictionary.cpp", DescriptorsSource(dico), error))
        return false;
    for (const Table& t : dico.tables)
        if (!WriteIfChanged(root / "rec" / (t.name + ".h"), ViewHeader(t), error))
            return false;
    return true;
}

} // namespace dictgen
