// Checks of the dictionary sources before anything is generated: every rule here guards an
// offset or a key that records already stored on disk depend on.
#include "Model.h"

#include <map>
#include <set>

namespace dictgen {

namespace {

bool IsIdentifier(const std::string& name) {
    if (name.empty() || (name[0] >= '0' && name[0] <= '9'))
        return false;
    for (char c : name) {
        bool ok =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
        if (!ok)
            return false;
    }
    return true;
}

class Checker {
public:
    Checker(const Dictionary& dico, std::vector<std::string>& errors)
        : dico_(dico), errors_(errors) {}

    void Run() {
        if (dico_.version == 0)
            errors_.push_back("dictionary: no version");
        std::set<std::string> precisions;
        for (const Precision& p : dico_.precisions) {
            if (!precisions.insert(p.name).second)
                errors_.push_back("dictionary: precision declared twice: " + p.name);
            if (p.decimals > 9)
                errors_.push_back("dictionary: precision out of range: " + p.name);
        }
        for (const Table& t : dico_.tables)
            Number(t.number, t.source + ": table " + t.name);
        for (const Table& t : dico_.tables)
            CheckTable(t, precisions);
    }

private:
    void Fail(const Table& t, int line, const std::string& message) {
        errors_.push_back(t.source + ":" + std::to_string(line) + ": " + message);
    }

    // Every dictionary number names one entry only.
    void Number(uint32_t number, const std::string& where) {
        if (number == 0)
            return;
        auto [it, fresh] = numbers_.emplace(number, where);
        if (!fresh)
            errors_.push_back(where + ": number " + std::to_string(number) + " already used by " +
                              it->second);
    }

    void CheckTable(const Table& t, const std::set<std::string>& precisions) {
        if (!IsIdentifier(t.name))
            Fail(t, 0, "table name is not an identifier: " + t.name);
        if (t.number == 0)
            Fail(t, 0, "table without number");
        if (t.stored == 0 || t.buffer < t.stored)
            Fail(t, 0, "stored length must be positive and not above the buffer length");
        if (t.fileName.empty() || t.fileName.find_first_of("/\\") != std::string::npos ||
            t.fileName.find("..") != std::string::npos)
            Fail(t, 0, "table needs a plain file name");
        CheckFields(t, precisions);
        // The engine finds a key by its number: keys are numbered 0, 1, 2... in order.
        for (size_t i = 0; i < t.keys.size(); ++i) {
            const Key& k = t.keys[i];
            if (k.number != i)
                Fail(t, k.line, "keys must be numbered in order from 0");
            Number(k.accelerator, t.source + ": key " + std::to_string(k.number));
            CheckSegments(t, k.segments, k.line);
            if (k.declaredLength != 0 && k.declaredLength != SegmentsLength(t, k.segments))
                Fail(t, k.line, "key length differs from the sum of its segments");
        }
        for (const Link& l : t.links) {
            Number(l.number, t.source + ": link " + l.name);
            CheckSegments(t, l.segments, l.line);
            CheckLinkTarget(t, l);
        }
    }

    void CheckFields(const Table& t, const std::set<std::string>& precisions) {
        std::set<std::string> names;
        std::vector<int> owner(t.buffer, -1); // which field covers each byte
        for (size_t i = 0; i < t.fields.size(); ++i) {
            const Field& f = t.fields[i];
            if (!f.reserved) {
                if (!IsIdentifier(f.name))
                    Fail(t, f.line, "field name is not an identifier: " + f.name);
                if (!names.insert(f.name).second)
                    Fail(t, f.line, "field name declared twice: " + f.name);
                Number(f.number, t.source + ": field " + f.name);
            }
            int elem = TypeWidth(f.type);
            if (elem < 0) {
                Fail(t, f.line, "unknown type: " + f.type);
                continue;
            }
            if (f.width == 0 || f.count == 0 || f.width % f.count != 0 ||
                (elem > 0 && f.width != uint32_t(elem) * f.count))
                Fail(t, f.line, "width does not fit the type and count");
            if (!f.precision.empty() && precisions.count(f.precision) == 0)
                Fail(t, f.line, "unknown precision: " + f.precision);
            if (f.autoInc && f.type != "long" && f.type != "ulong" && f.type != "short" &&
                f.type != "ushort" && f.type != "int64")
                Fail(t, f.line, "auto-increment needs an integer field");
            uint64_t end = uint64_t(f.offset) + f.width;
            if (end > t.buffer) {
                Fail(t, f.line, "field lies beyond the buffer length");
                continue;
            }
            if (f.offset < t.stored && end > t.stored)
                Fail(t, f.line, "field straddles the end of the stored part");
            if ((f.type == "blob" || f.autoInc) && f.offset >= t.stored)
                Fail(t, f.line, "blob and auto-increment fields must be stored");
            for (uint32_t b = f.offset; b < end; ++b) {
                if (owner[b] >= 0 && !f.overlap && !t.fields[size_t(owner[b])].overlap) {
                    Fail(t, f.line,
                         "field overlaps " + t.fields[size_t(owner[b])].name + " at byte " +
                             std::to_string(b));
                    break;
                }
                owner[b] = int(i);
            }
        }
        for (uint32_t b = 0; b < t.stored; ++b) {
            if (owner[b] < 0) {
                Fail(t, 0, "stored byte " + std::to_string(b) + " is neither a field nor reserved");
                break;
            }
        }
    }

    const Field* FindField(const Table& t, const std::string& name) {
        for (const Field& f : t.fields)
            if (!f.reserved && f.name == name)
                return &f;
        return nullptr;
    }

    void CheckSegments(const Table& t, const std::vector<Segment>& segs, int line) {
        if (segs.empty())
            Fail(t, line, "no segment");
        for (const Segment& s : segs) {
            const Field* f = FindField(t, s.field);
            if (f == nullptr) {
                Fail(t, line, "segment names no field: " + s.field);
                continue;
            }
            if (f->offset >= t.stored)
                Fail(t, line, "segment on a computed field: " + s.field);
            if (f->type == "blob")
                Fail(t, line, "segment on a blob field: " + s.field);
            bool partialOk = f->type == "text" || f->type == "bytes";
            if (s.width != 0 && (s.width > f->width || (!partialOk && s.width != f->width)))
                Fail(t, line, "segment width does not fit the field: " + s.field);
        }
    }

    uint32_t SegmentsLength(const Table& t, const std::vector<Segment>& segs) {
        uint32_t total = 0;
        for (const Segment& s : segs) {
            const Field* f = FindField(t, s.field);
            total += s.width != 0 ? s.width : (f != nullptr ? f->width : 0);
        }
        return total;
    }

    void CheckLinkTarget(const Table& t, const Link& l) {
        for (const Table& target : dico_.tables) {
            if (target.number != l.targetTable)
                continue;
            for (const Key& k : target.keys) {
                if (k.number != l.targetKey)
                    continue;
                if (SegmentsLength(t, l.segments) > SegmentsLength(target, k.segments))
                    Fail(t, l.line, "link longer than the target key");
                return;
            }
            Fail(t, l.line, "link target key does not exist");
            return;
        }
        Fail(t, l.line, "link target table does not exist");
    }

    const Dictionary& dico_;
    std::vector<std::string>& errors_;
    std::map<uint32_t, std::string> numbers_;
};

} // namespace

void Validate(const Dictionary& dico, std::vector<std::string>& errors) {
    Checker(dico, errors).Run();
}

} // namespace dictgen
