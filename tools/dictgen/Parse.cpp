// Reader of the dictionary sources: one statement per line, words separated by blanks, texts
// in double quotes, '#' starting a comment line.
#include "Model.h"

#include <charconv>
#include <fstream>
#include <map>

namespace dictgen {

// Reads dictionary source text line by line and appends the tables, fields, keys, links and
// precisions it finds to a shared Dictionary. Each line is cut into words, and the first word
// selects a handler that fills a model object and stores it in the table opened by the latest
// 'table' or 'structure' line, so the order of lines matters. An open block also changes how the
// field lines after it are stored. Faults are added to an error list with file and line, and
// reading goes on, so one run can report several. Two lookup tables translate type names and flag
// names.
const TypeInfo* FindType(const std::string& type) {
    // Several declared names share one storage and differ by code: long, int and bool32 are all
    // stored as a 4-byte "long", with codes 1, 22 and 6. A width of 0 leaves the size to the
    // field's own declaration.
    static const std::map<std::string, TypeInfo> types = {
        {"text", {"text", 0, 0}},        {"fixedtext", {"text", 0, 7}},
        {"othertext", {"text", 0, 9}},   {"char", {"byte", 1, 21}},
        {"sbyte", {"byte", 1, 13}},      {"byte", {"byte", 1, 14}},
        {"flag", {"flag", 1, 19}},       {"bool32", {"long", 4, 6}},
        {"short", {"short", 2, 15}},     {"ushort", {"ushort", 2, 16}},
        {"long", {"long", 4, 1}},        {"int", {"long", 4, 22}},
        {"ulong", {"ulong", 4, 18}},     {"int64", {"int64", 8, 26}},
        {"uint64", {"int64", 8, 27}},    {"float", {"float", 4, 23}},
        {"double", {"double", 8, 2}},    {"date", {"date", 4, 4}},
        {"time", {"time", 4, 5}},        {"dec32", {"long", 4, 12}},
        {"dec64", {"int64", 8, 20}},     {"currency", {"int64", 8, 29}},
        {"timestamp", {"int64", 8, 28}}, {"guid", {"bytes", 16, 30}},
        {"bytes", {"bytes", 0, -1}},     {"blob", {"blob", 8, 32}},
        {"blobtext", {"blob", 8, 33}},   {"blobrtf", {"blob", 8, 34}},
        {"image", {"blob", 8, 35}},      {"sound", {"blob", 8, 36}},
        {"video", {"blob", 8, 37}},      {"reserved", {"reserved", 0, -1}}};
    auto it = types.find(type);
    // The pointer leads into a static map that is not changed after it is built, so callers may
    // keep it.
    return it == types.end() ? nullptr : &it->second;
}

// Leaves flag untouched when the name is unknown, which lets the caller try the same word as a
// number next.
bool TableFlagByName(const std::string& name, uint32_t& flag) {
    static const std::map<std::string, uint32_t> flags = {{"parentfolder", 0x10000},
                                                          {"commonfolder", 0x20000},
                                                          {"tempcut7", 0x100000},
                                                          {"tempcut8", 0x200000}};
    auto it = flags.find(name);
    if (it == flags.end())
        return false;
    flag = it->second;
    return true;
}

namespace {

// Splits a line into words and returns false when a quote is not closed. Quotes may begin in the
// middle of a word, so header="Unit price" becomes the single word header=Unit price, and "" gives
// an empty word.
bool Tokenize(const std::string& line, std::vector<std::string>& out) {
    size_t i = 0;
    while (i < line.size()) {
        if (line[i] == ' ' || line[i] == '\t' || line[i] == '\r') {
            ++i;
            continue;
        }
        std::string token;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') {
            if (line[i] == '"') {
                ++i;
                while (i < line.size() && line[i] != '"') {
                    // Inside quotes a backslash takes the next character literally, so \" puts a
                    // quote in the text and a literal backslash is written twice. Outside quotes a
                    // backslash is an ordinary character.
                    if (line[i] == '\\' && i + 1 < line.size())
                        ++i;
                    token += line[i++];
                }
                if (i >= line.size())
                    return false;
                ++i;
            } else {
                token += line[i++];
            }
        }
        out.push_back(token);
    }
    return true;
}

// Accepts decimal or 0x hexadecimal and needs the whole word to be digits: 0x1F gives 31, while
// 12a, -1, an empty word and a value beyond 32 bits are refused.
bool ToNumber(const std::string& text, uint32_t& value) {
    int base = 10;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        base = 16;
        // from_chars does not accept a 0x prefix even in base 16, so it is skipped by hand.
        first += 2;
    }
    auto [ptr, ec] = std::from_chars(first, last, value, base);
    // Comparing ptr with last refuses trailing characters. In that case value has already received
    // the leading digits, so callers must go by the result and not by value.
    return ec == std::errc() && ptr == last && first != last;
}

// A segment word: Field, Field/width, with :desc and :nocase suffixes.
bool ParseSegment(const std::string& word, Segment& seg) {
    std::string rest = word;
    // Suffixes are peeled off from the right, so they may come in either order.
    // Name/10:desc:nocase first loses nocase, then desc, and leaves Name/10 for the width step
    // below.
    for (;;) {
        size_t colon = rest.rfind(':');
        if (colon == std::string::npos)
            break;
        std::string flag = rest.substr(colon + 1);
        if (flag == "desc")
            seg.descending = true;
        else if (flag == "nocase")
            seg.noCase = true;
        else
            return false;
        rest.resize(colon);
    }
    size_t slash = rest.find('/');
    if (slash != std::string::npos) {
        // A written width of 0 is refused because 0 in the model already means the whole field.
        if (!ToNumber(rest.substr(slash + 1), seg.width) || seg.width == 0)
            return false;
        rest.resize(slash);
    }
    seg.field = rest;
    return !rest.empty();
}

// Splits "name=value" options; returns false on an unknown option.
bool TakeOption(const std::string& word, const std::string& name, std::string& value) {
    // The name must start the word and be followed directly by '=', so count=3 matches "count"
    // with the value 3. The value may be empty.
    if (word.rfind(name + "=", 0) != 0)
        return false;
    value = word.substr(name.size() + 1);
    return true;
}

// Holds the state of one source file: the current table, the open block and the line number. The
// path, dictionary and error list are references and must outlive the parser.
class Parser {
public:
    Parser(const std::string& path, Dictionary& dico, std::vector<std::string>& errors)
        : m_path(path), m_dico(dico), m_errors(errors) {}

    void Run() {
        std::ifstream in(m_path);
        if (!in) {
            m_errors.push_back(m_path + ": cannot be read");
            return;
        }
        std::string line;
        while (std::getline(in, line)) {
            // Counted before blank and comment lines are skipped, so that error messages give the
            // real position in the file.
            ++m_lineNo;
            size_t start = line.find_first_not_of(" \t\r");
            // A '#' starts a comment only as the first character after the blanks; further along
            // the line it is ordinary text.
            if (start == std::string::npos || line[start] == '#')
                continue;
            std::vector<std::string> words;
            if (!Tokenize(line, words)) {
                Fail("unterminated text");
                continue;
            }
            // The line has at least one character that is not blank, so words holds at least one
            // entry and Statement can read w[0] without a check.
            Statement(words);
        }
        // A block still open at the end of the file is reported with the number of the last line
        // read.
        if (m_block.open)
            Fail("block not closed with 'end'");
    }

private:
    // A block of fields repeated `count` times, `stride` bytes apart, from `offset`.
    struct Block {
        bool open = false;
        uint32_t offset = 0;
        uint32_t count = 1;
        uint32_t stride = 0;
    };

    void Fail(const std::string& message) {
        m_errors.push_back(m_path + ":" + std::to_string(m_lineNo) + ": " + message);
    }

    // Same as ToNumber, but records the error itself, so callers need only stop or carry on.
    bool Number(const std::string& text, uint32_t& value) {
        if (ToNumber(text, value))
            return true;
        Fail("not a number: " + text);
        return false;
    }

    // Gives the table that statements apply to, or records an error and returns null when none has
    // been opened in this file. Handlers call it before they use m_table.
    Table* Current() {
        if (m_table == nullptr)
            Fail("statement before 'table'");
        return m_table;
    }

    // Chooses the handler by verb, in some cases together with the word count. The field, block,
    // key and link handlers check their own word counts because their length varies or they have
    // their own messages. Other two-word lines are taken as table attributes, so that test must
    // stay after the named verbs.
    void Statement(const std::vector<std::string>& w) {
        const std::string& verb = w[0];
        if (verb == "version" && w.size() == 2) {
            Number(w[1], m_dico.version);
        } else if (verb == "defaultprecision" && w.size() == 2) {
            Number(w[1], m_dico.defaultPrecision);
        } else if (verb == "precision" && w.size() == 3) {
            Precision p;
            p.name = w[1];
            if (Number(w[2], p.decimals))
                m_dico.precisions.push_back(p);
        } else if ((verb == "table" && w.size() == 3) || (verb == "structure" && w.size() == 4)) {
            NewTable(w);
        } else if (verb == "field" || verb == "reserved") {
            FieldStatement(w);
        } else if (verb == "block" || verb == "end") {
            BlockStatement(w);
        } else if (verb == "key") {
            KeyStatement(w);
        } else if (verb == "link") {
            LinkStatement(w);
        } else if (verb == "flags" && w.size() >= 2 && Current() != nullptr) {
            TableFlags(w);
        } else if (w.size() == 2 && Current() != nullptr) {
            TableAttribute(verb, w[1]);
        } else {
            Fail("unknown statement: " + verb);
        }
    }

    // table <number> <Name> | structure <number> <ViewName> "<dictionary name>"
    void NewTable(const std::vector<std::string>& w) {
        if (m_block.open)
            Fail("block not closed with 'end'");
        // The block is dropped after the error, so its offset and repeat count do not leak into
        // the fields of the new table.
        m_block = Block();
        m_dico.tables.emplace_back();
        // Adding a table can move the vector's elements, so the pointer is taken again after each
        // addition. Nothing else may add tables while this parser is using it.
        m_table = &m_dico.tables.back();
        m_table->source = m_path;
        m_table->name = w[2];
        m_table->structure = w[0] == "structure";
        m_table->dictName = m_table->structure ? w[3] : w[2];
        // The table is kept even if its number is bad, so the lines that follow still have a table
        // to go to and are checked too.
        Number(w[1], m_table->number);
    }

    void TableAttribute(const std::string& verb, const std::string& value) {
        if (verb == "class")
            m_table->className = value;
        else if (verb == "file")
            m_table->fileName = value;
        else if (verb == "header")
            m_table->header = value;
        else if (verb == "description")
            m_table->description = value;
        else if (verb == "stored")
            Number(value, m_table->stored);
        else if (verb == "buffer")
            Number(value, m_table->buffer);
        else if (verb == "length") {
            // 'length' is the short form for a record whose stored part and buffer have the same
            // size.
            Number(value, m_table->stored);
            m_table->buffer = m_table->stored;
        } else
            Fail("unknown statement: " + verb);
    }

    // flags <number or flag name>...
    void TableFlags(const std::vector<std::string>& w) {
        for (size_t i = 1; i < w.size(); ++i) {
            uint32_t flag = 0;
            // Each word is tried as a name first and then as a number, and the results are
            // combined: "parentfolder 0x1" gives 0x10001.
            if (TableFlagByName(w[i], flag) || Number(w[i], flag))
                m_table->flags |= flag;
        }
    }

    // block <offset> <count> <stride> ... end
    void BlockStatement(const std::vector<std::string>& w) {
        if (Current() == nullptr)
            return;
        if (w[0] == "end") {
            if (!m_block.open || w.size() != 1)
                Fail("'end' without a block");
            // The block is closed even when the 'end' line is faulty, so later fields are read
            // with plain offsets again.
            m_block = Block();
            return;
        }
        if (m_block.open || w.size() != 4) {
            Fail("block takes an offset, a count and a stride, and does not nest");
            return;
        }
        // The block opens only once all three numbers are read. Until then AddField ignores
        // whatever was stored in m_block.
        if (Number(w[1], m_block.offset) && Number(w[2], m_block.count) &&
            Number(w[3], m_block.stride))
            m_block.open = true;
    }

    // field <offset> <width> <type> <number> <Name> [options]
    // reserved <offset> <width>
    // Inside a block the offset is counted from the block's start and the field repeats with it.
    void FieldStatement(const std::vector<std::string>& w) {
        if (Current() == nullptr)
            return;
        Field f;
        f.line = m_lineNo;
        if (w[0] == "reserved") {
            if (w.size() != 3) {
                Fail("reserved takes an offset and a width");
                return;
            }
            // A reserved range has no name, number or type code, but it goes through AddField like
            // a field and so repeats inside a block.
            f.reserved = true;
            f.type = "reserved";
            if (Number(w[1], f.offset) && Number(w[2], f.width))
                AddField(f);
            return;
        }
        if (w.size() < 6) {
            Fail("field takes offset, width, type, number and name");
            return;
        }
        if (!Number(w[1], f.offset) || !Number(w[2], f.width) || !Number(w[4], f.number))
            return;
        const TypeInfo* type = FindType(w[3]);
        if (type == nullptr) {
            Fail("unknown type: " + w[3]);
            return;
        }
        f.type = type->storage;
        // The width fixed by the type is kept beside the declared one and is not compared with it
        // here.
        f.typeWidth = uint32_t(type->width);
        f.typeCode = type->code;
        f.name = w[5];
        // Options must be read before AddField, which uses the count and stride they set.
        for (size_t i = 6; i < w.size(); ++i)
            FieldOption(w[i], f);
        AddField(f);
    }

    void FieldOption(const std::string& word, Field& f) {
        std::string value;
        uint32_t number = 0;
        if (word == "autoinc")
            f.autoInc = true;
        else if (word == "overlap")
            f.overlap = true;
        else if (word == "computed")
            f.computed = true;
        else if (TakeOption(word, "count", value))
            Number(value, f.count);
        else if (TakeOption(word, "stride", value))
            Number(value, f.stride);
        else if (TakeOption(word, "code", value) && Number(value, number))
            f.typeCode = int(number);
        else if (TakeOption(word, "flags", value))
            Number(value, f.flags);
        else if (TakeOption(word, "precision", value))
            f.precision = value;
        else if (TakeOption(word, "header", value))
            f.header = value;
        else if (TakeOption(word, "description", value))
            f.description = value;
        else if (TakeOption(word, "sub", value))
            f.sub = value;
        else if (TakeOption(word, "min", value))
            f.minimum = value;
        else if (TakeOption(word, "max", value))
            f.maximum = value;
        else
            Fail("unknown field option: " + word);
    }

    // The declared width is one element's; the model keeps the bytes of all elements.
    void AddField(Field f) {
        if (m_block.open) {
            if (f.count != 1 || f.stride != 0)
                Fail("a field of a block takes its count and stride from the block");
            f.offset += m_block.offset;
            f.count = m_block.count;
            // A block that occurs once has no second element, so no stride is kept.
            f.stride = m_block.count > 1 ? m_block.stride : 0;
        }
        // Elements that touch each other are stored with stride 0, the model's form for that case.
        // The test must come before the multiplication below, while width is still that of one
        // element.
        if (f.stride != 0 && f.stride == f.width)
            f.stride = 0;
        f.width *= f.count;
        m_table->fields.push_back(f);
    }

    // The words after ':' are segments; returns false when there is no ':'.
    bool Segments(const std::vector<std::string>& w, size_t& colon, std::vector<Segment>& segs) {
        for (colon = 1; colon < w.size() && w[colon] != ":"; ++colon) {
        }
        if (colon == w.size()) {
            Fail("missing ':' before the segments");
            return false;
        }
        for (size_t i = colon + 1; i < w.size(); ++i) {
            Segment s;
            if (!ParseSegment(w[i], s)) {
                Fail("bad segment: " + w[i]);
                return false;
            }
            segs.push_back(s);
        }
        return true;
    }

    // key <n> [unique] [number=N] [name=X] [header=T] [length=L] : segments
    void KeyStatement(const std::vector<std::string>& w) {
        if (Current() == nullptr || w.size() < 2)
            return;
        Key k;
        k.line = m_lineNo;
        size_t colon = 0;
        // Segments also finds the colon, so it has to run before the options are read.
        if (!Number(w[1], k.number) || !Segments(w, colon, k.segments))
            return;
        for (size_t i = 2; i < colon; ++i) {
            std::string value;
            if (w[i] == "unique")
                k.unique = true;
            else if (TakeOption(w[i], "number", value))
                Number(value, k.accelerator);
            else if (TakeOption(w[i], "name", value))
                k.name = value;
            else if (TakeOption(w[i], "header", value))
                k.header = value;
            else if (TakeOption(w[i], "length", value))
                Number(value, k.declaredLength);
            else
                Fail("unknown key option: " + w[i]);
        }
        // A key with a bad option is still stored; the recorded error is what marks the input as
        // faulty.
        m_table->keys.push_back(k);
    }

    // link <number> <Name> <target table> <target key> [hidden] [flags=F] : source fields
    void LinkStatement(const std::vector<std::string>& w) {
        if (Current() == nullptr)
            return;
        Link l;
        l.line = m_lineNo;
        size_t colon = 0;
        // The four fixed words take indexes 1 to 4, so the ':' can come at index 5 at the
        // earliest. An earlier one means that a fixed word is missing.
        if (w.size() < 7 || !Segments(w, colon, l.segments) || colon < 5) {
            Fail("link takes number, name, target table, target key, ':' and fields");
            return;
        }
        l.name = w[2];
        for (size_t i = 5; i < colon; ++i) {
            std::string value;
            if (w[i] == "hidden")
                l.flags |= 0x4000;
            else if (TakeOption(w[i], "flags", value))
                Number(value, l.flags);
            else
                Fail("unknown link option: " + w[i]);
        }
        // The link is stored only if all three numbers are valid, and the first bad one ends the
        // checks.
        if (Number(w[1], l.number) && Number(w[3], l.targetTable) && Number(w[4], l.targetKey))
            m_table->links.push_back(l);
    }

    const std::string& m_path;
    Dictionary& m_dico;
    std::vector<std::string>& m_errors;
    // Points into m_dico.tables and is not owned; null until the file's first 'table' or
    // 'structure' line.
    Table* m_table = nullptr;
    Block m_block;
    int m_lineNo = 0;
};

} // namespace

void ParseFile(const std::string& path, Dictionary& dico, std::vector<std::string>& errors) {
    // Each file gets a fresh parser, so no table or block carries over from one file to the next,
    // while dico and errors keep growing across calls.
    Parser(path, dico, errors).Run();
}

} // namespace dictgen
