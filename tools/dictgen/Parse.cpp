// Reader of the dictionary sources: one statement per line, words separated by blanks, texts
// in double quotes, '#' starting a comment line.
#include "Model.h"

#include <charconv>
#include <fstream>
#include <map>

namespace dictgen {

int TypeWidth(const std::string& type) {
    static const std::map<std::string, int> widths = {
        {"text", 0}, {"byte", 1},  {"flag", 1},  {"short", 2}, {"ushort", 2},
        {"long", 4}, {"ulong", 4}, {"int64", 8}, {"float", 4}, {"double", 8},
        {"date", 4}, {"time", 4},  {"bytes", 0}, {"blob", 8},  {"reserved", 0}};
    auto it = widths.find(type);
    return it == widths.end() ? -1 : it->second;
}

namespace {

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

bool ToNumber(const std::string& text, uint32_t& value) {
    int base = 10;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        base = 16;
        first += 2;
    }
    auto [ptr, ec] = std::from_chars(first, last, value, base);
    return ec == std::errc() && ptr == last && first != last;
}

// A segment word: Field, Field/width, with :desc and :nocase suffixes.
bool ParseSegment(const std::string& word, Segment& seg) {
    std::string rest = word;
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
        if (!ToNumber(rest.substr(slash + 1), seg.width) || seg.width == 0)
            return false;
        rest.resize(slash);
    }
    seg.field = rest;
    return !rest.empty();
}

// Splits "name=value" options; returns false on an unknown option.
bool TakeOption(const std::string& word, const std::string& name, std::string& value) {
    if (word.rfind(name + "=", 0) != 0)
        return false;
    value = word.substr(name.size() + 1);
    return true;
}

class Parser {
public:
    Parser(const std::string& path, Dictionary& dico, std::vector<std::string>& errors)
        : path_(path), dico_(dico), errors_(errors) {}

    void Run() {
        std::ifstream in(path_);
        if (!in) {
            errors_.push_back(path_ + ": cannot be read");
            return;
        }
        std::string line;
        while (std::getline(in, line)) {
            ++lineNo_;
            size_t start = line.find_first_not_of(" \t\r");
            if (start == std::string::npos || line[start] == '#')
                continue;
            std::vector<std::string> words;
            if (!Tokenize(line, words)) {
                Fail("unterminated text");
                continue;
            }
            Statement(words);
        }
    }

private:
    void Fail(const std::string& message) {
        errors_.push_back(path_ + ":" + std::to_string(lineNo_) + ": " + message);
    }

    bool Number(const std::string& text, uint32_t& value) {
        if (ToNumber(text, value))
            return true;
        Fail("not a number: " + text);
        return false;
    }

    Table* Current() {
        if (table_ == nullptr)
            Fail("statement before 'table'");
        return table_;
    }

    void Statement(const std::vector<std::string>& w) {
        const std::string& verb = w[0];
        if (verb == "version" && w.size() == 2) {
            Number(w[1], dico_.version);
        } else if (verb == "precision" && w.size() == 3) {
            Precision p;
            p.name = w[1];
            if (Number(w[2], p.decimals))
                dico_.precisions.push_back(p);
        } else if (verb == "table" && w.size() == 3) {
            dico_.tables.emplace_back();
            table_ = &dico_.tables.back();
            table_->source = path_;
            table_->name = w[2];
            Number(w[1], table_->number);
        } else if (verb == "field" || verb == "reserved") {
            FieldStatement(w);
        } else if (verb == "key") {
            KeyStatement(w);
        } else if (verb == "link") {
            LinkStatement(w);
        } else if (w.size() == 2 && Current() != nullptr) {
            TableAttribute(verb, w[1]);
        } else {
            Fail("unknown statement: " + verb);
        }
    }

    void TableAttribute(const std::string& verb, const std::string& value) {
        if (verb == "class")
            table_->className = value;
        else if (verb == "file")
            table_->fileName = value;
        else if (verb == "header")
            table_->header = value;
        else if (verb == "description")
            table_->description = value;
        else if (verb == "stored")
            Number(value, table_->stored);
        else if (verb == "buffer")
            Number(value, table_->buffer);
        else if (verb == "flags")
            Number(value, table_->flags);
        else
            Fail("unknown statement: " + verb);
    }

    // field <offset> <width> <type> <number> <Name> [options]
    // reserved <offset> <width>
    void FieldStatement(const std::vector<std::string>& w) {
        if (Current() == nullptr)
            return;
        Field f;
        f.line = lineNo_;
        if (w[0] == "reserved") {
            if (w.size() != 3) {
                Fail("reserved takes an offset and a width");
                return;
            }
            f.reserved = true;
            f.type = "reserved";
            if (Number(w[1], f.offset) && Number(w[2], f.width))
                table_->fields.push_back(f);
            return;
        }
        if (w.size() < 6) {
            Fail("field takes offset, width, type, number and name");
            return;
        }
        if (!Number(w[1], f.offset) || !Number(w[2], f.width) || !Number(w[4], f.number))
            return;
        f.type = w[3];
        f.name = w[5];
        for (size_t i = 6; i < w.size(); ++i) {
            std::string value;
            if (w[i] == "autoinc")
                f.autoInc = true;
            else if (w[i] == "overlap")
                f.overlap = true;
            else if (TakeOption(w[i], "count", value))
                Number(value, f.count);
            else if (TakeOption(w[i], "precision", value))
                f.precision = value;
            else if (TakeOption(w[i], "header", value))
                f.header = value;
            else if (TakeOption(w[i], "description", value))
                f.description = value;
            else
                Fail("unknown field option: " + w[i]);
        }
        table_->fields.push_back(f);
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
        k.line = lineNo_;
        size_t colon = 0;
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
        table_->keys.push_back(k);
    }

    // link <number> <Name> <target table> <target key> : source fields
    void LinkStatement(const std::vector<std::string>& w) {
        if (Current() == nullptr)
            return;
        Link l;
        l.line = lineNo_;
        size_t colon = 0;
        if (w.size() < 7 || !Segments(w, colon, l.segments) || colon != 5) {
            Fail("link takes number, name, target table, target key, ':' and fields");
            return;
        }
        l.name = w[2];
        if (Number(w[1], l.number) && Number(w[3], l.targetTable) && Number(w[4], l.targetKey))
            table_->links.push_back(l);
    }

    const std::string& path_;
    Dictionary& dico_;
    std::vector<std::string>& errors_;
    Table* table_ = nullptr;
    int lineNo_ = 0;
};

} // namespace

void ParseFile(const std::string& path, Dictionary& dico, std::vector<std::string>& errors) {
    Parser(path, dico, errors).Run();
}

} // namespace dictgen
