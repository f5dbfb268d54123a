// Checks of the dictionary sources before anything is generated: every rule here guards an
// offset or a key that records already stored on disk depend on.
#include "Model.h"

#include <map>
#include <set>

namespace dictgen {

namespace {

// Only ASCII letters, digits and the underscore pass, whatever the locale, and the first character
// may not be a digit: "a_1" passes, "1a" and the empty string do not.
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

bool IsInteger(const std::string& type) {
    return type == "long" || type == "ulong" || type == "short" || type == "ushort" ||
           type == "int64";
}

// Run checks the dictionary as a whole first, then each table with its fields, keys and links.
// Faults are appended to the caller's list and checking goes on, so one run can report many of
// them. Later steps therefore meet data that has already failed an earlier one and must cope with
// it.
class Checker {
public:
    Checker(const Dictionary& dico, std::vector<std::string>& errors)
        : m_dico(dico), m_errors(errors) {}

    // The order matters: the set of precision names must be complete before CheckTable runs,
    // because fields are looked up in it.
    void Run() {
        if (m_dico.version == 0)
            m_errors.push_back("dictionary: no version");
        if (m_dico.defaultPrecision > 9)
            m_errors.push_back("dictionary: default precision out of range");
        std::set<std::string> precisions;
        for (const Precision& p : m_dico.precisions) {
            if (!precisions.insert(p.name).second)
                m_errors.push_back("dictionary: precision declared twice: " + p.name);
            if (p.decimals > 9)
                m_errors.push_back("dictionary: precision out of range: " + p.name);
        }
        std::set<std::string> names;
        for (const Table& t : m_dico.tables) {
            // All table numbers are entered before those of fields, keys and links, so when one of
            // these reuses a table's number the message is placed at it and names the table as
            // first owner.
            Number(t.number, t.source + ": table " + t.name);
            if (!names.insert(t.name).second)
                Fail(t, 0, "table or structure name used twice: " + t.name);
        }
        for (const Table& t : m_dico.tables)
            CheckTable(t, precisions);
    }

private:
    void Fail(const Table& t, int line, const std::string& message) {
        m_errors.push_back(t.source + ":" + std::to_string(line) + ": " + message);
    }

    // Every dictionary number names one entry only.
    void Number(uint32_t number, const std::string& where) {
        // Zero means that no number was given, so many entries may have it. Tables are the
        // exception, and CheckTable reports a zero there.
        if (number == 0)
            return;
        // emplace leaves an existing entry alone, so it->second still describes the first holder
        // of the number.
        auto [it, fresh] = m_numbers.emplace(number, where);
        if (!fresh)
            m_errors.push_back(where + ": number " + std::to_string(number) + " already used by " +
                               it->second);
    }

    void CheckTable(const Table& t, const std::set<std::string>& precisions) {
        if (!IsIdentifier(t.name))
            Fail(t, 0, "table name is not an identifier: " + t.name);
        if (t.number == 0)
            Fail(t, 0, "table without number");
        // The buffer may be longer than the stored part: the bytes from stored up to buffer exist
        // in memory only. CheckFields and CheckSegments rely on this split.
        if (t.stored == 0 || t.buffer < t.stored)
            Fail(t, 0, "stored length must be positive and not above the buffer length");
        if (t.structure) {
            if (t.dictName.empty())
                Fail(t, 0, "structure without a dictionary name");
            // Structures and tables share one type, so what belongs to tables alone has to be
            // refused here explicitly.
            if (!t.fileName.empty() || !t.keys.empty() || !t.links.empty())
                Fail(t, 0, "a structure has no file, key or link");
        } else if (t.fileName.empty() || t.fileName.find_first_of("/\\") != std::string::npos ||
                   t.fileName.find("..") != std::string::npos) {
            // Slashes, backslashes and ".." anywhere in the name are refused, so even "a..b"
            // fails.
            Fail(t, 0, "table needs a plain file name");
        }
        CheckFields(t, precisions);
        // The engine finds a key by its number: keys are numbered 0, 1, 2... in order.
        for (size_t i = 0; i < t.keys.size(); ++i) {
            const Key& k = t.keys[i];
            if (k.number != i)
                Fail(t, k.line, "keys must be numbered in order from 0");
            Number(k.accelerator, t.source + ": key " + std::to_string(k.number));
            CheckSegments(t, k.segments, k.line);
            // A declared length of 0 means none was given and nothing is compared. Otherwise
            // segments of widths 4 and 10 need a declared length of 14.
            if (k.declaredLength != 0 && k.declaredLength != SegmentsLength(t, k.segments))
                Fail(t, k.line, "key length differs from the sum of its segments");
        }
        for (const Link& l : t.links) {
            Number(l.number, t.source + ": link " + l.name);
            CheckSegments(t, l.segments, l.line);
            CheckLinkTarget(t, l);
        }
    }

    void CheckFieldShape(const Table& t, const Field& f, const std::set<std::string>& precisions) {
        // The zero count is tested first because the remainder would otherwise divide by it. A
        // width of 10 with a count of 4 leaves 2 and is refused. A typeWidth that is not positive
        // sets no element width to compare with.
        if (f.count == 0 || f.width == 0 || f.width % f.count != 0 ||
            (f.typeWidth > 0 && f.ElementWidth() != f.typeWidth))
            Fail(t, f.line, "width does not fit the type and count");
        // A stride of 0 means none was declared. Otherwise it must be at least one element wide,
        // or neighbouring elements would share bytes: elements of 8 bytes accept a stride of 12
        // but not 6.
        if (f.stride != 0 && (f.count < 2 || f.stride < f.ElementWidth()))
            Fail(t, f.line, "stride shorter than an element or without a count");
        if (!f.precision.empty() && precisions.count(f.precision) == 0)
            Fail(t, f.line, "unknown precision: " + f.precision);
        if (f.autoInc && (!IsInteger(f.type) || f.count != 1))
            Fail(t, f.line, "auto-increment needs an integer field");
        if (!f.sub.empty() && (!t.structure || f.sub.find('.') != std::string::npos))
            Fail(t, f.line, "a sub-record is a plain name, in a structure only");
    }

    void CheckFields(const Table& t, const std::set<std::string>& precisions) {
        std::set<std::string> names;
        std::vector<int> owner(t.buffer, -1); // which field covers each byte
        for (size_t i = 0; i < t.fields.size(); ++i) {
            const Field& f = t.fields[i];
            // Reserved fields need no name or number, but they still go through the shape check
            // and Cover, which is how padding accounts for its bytes.
            if (!f.reserved) {
                if (!IsIdentifier(f.name))
                    Fail(t, f.line, "field name is not an identifier: " + f.name);
                if (!names.insert(f.name).second)
                    Fail(t, f.line, "field name declared twice: " + f.name);
                Number(f.number, t.source + ": field " + f.name);
            }
            CheckFieldShape(t, f, precisions);
            // CheckFieldShape has already reported these. They stop here because the arithmetic
            // below takes 1 from the count.
            if (f.count == 0 || f.width == 0)
                continue;
            // This is the end of the last element, computed in 64 bits so that large offsets or
            // counts cannot wrap round and appear to fit. Offset 8, count 3, step 4 and element
            // width 4 give 8 + 2 * 4 + 4 = 20, which fits a buffer of 20 but not of 19. Fields
            // that fail must not reach Cover, which indexes owner without a bounds check.
            if (uint64_t(f.offset) + uint64_t(f.count - 1) * f.Step() + f.ElementWidth() >
                t.buffer) {
                Fail(t, f.line, "field lies beyond the buffer length");
                continue;
            }
            // A field lies wholly inside the stored part or wholly after it. With 100 stored
            // bytes, a field from 96 to 104 is refused, while one starting at 100 is accepted as
            // not stored.
            if (f.offset < t.stored && f.End() > t.stored)
                Fail(t, f.line, "field straddles the end of the stored part");
            if ((f.type == "blob" || f.autoInc) && f.offset >= t.stored)
                Fail(t, f.line, "blob and auto-increment fields must be stored");
            Cover(t, f, int(i), owner);
        }
        for (uint32_t b = 0; b < t.stored; ++b) {
            if (owner[b] < 0) {
                Fail(t, 0, "stored byte " + std::to_string(b) + " is neither a field nor reserved");
                // Stopping at the first hole gives one message for it: a gap over bytes 12 to 15
                // is reported at byte 12.
                break;
            }
        }
    }

    // Marks the bytes of every element of field `index`; two fields share a byte only when
    // one of them is declared to overlap.
    void Cover(const Table& t, const Field& f, int index, std::vector<int>& owner) {
        // Elements are walked one by one because a stride can leave gaps between them, and another
        // field may occupy those gaps.
        for (uint32_t e = 0; e < f.count; ++e) {
            uint32_t first = f.ElementOffset(e);
            for (uint32_t b = first; b < first + f.ElementWidth(); ++b) {
                const int other = owner[b];
                if (other >= 0 && !f.overlap && !t.fields[size_t(other)].overlap) {
                    Fail(t, f.line,
                         "field overlaps " + t.fields[size_t(other)].name + " at byte " +
                             std::to_string(b));
                    return;
                }
                owner[b] = index;
            }
        }
    }

    // Reserved fields are never found, so no key or link can use one. The pointer refers into
    // t.fields and is null for an unknown name, which callers must test.
    const Field* FindField(const Table& t, const std::string& name) {
        for (const Field& f : t.fields)
            if (!f.reserved && f.name == name)
                return &f;
        return nullptr;
    }

    // Serves keys and links alike; in both cases the segments name fields of t, the table that
    // declares them.
    void CheckSegments(const Table& t, const std::vector<Segment>& segs, int line) {
        if (segs.empty())
            Fail(t, line, "no segment");
        for (const Segment& s : segs) {
            const Field* f = FindField(t, s.field);
            if (f == nullptr) {
                Fail(t, line, "segment names no field: " + s.field);
                continue;
            }
            // A field at or after the stored length is treated like a computed one, since its
            // value is not in the stored record.
            if (f->offset >= t.stored || f->computed)
                Fail(t, line, "segment on a computed field: " + s.field);
            if (f->type == "blob" || f->count != 1)
                Fail(t, line, "segment on a blob or array field: " + s.field);
            // A segment width of 0 takes the whole field. Only text and bytes may be cut: 10 bytes
            // of a 30-byte text field pass, but 2 bytes of a 4-byte number do not.
            bool partialOk = f->type == "text" || f->type == "bytes";
            if (s.width != 0 && (s.width > f->width || (!partialOk && s.width != f->width)))
                Fail(t, line, "segment width does not fit the field: " + s.field);
        }
    }

    // An unknown field counts as 0 instead of failing here, because CheckSegments reports it when
    // the table holding the segment is checked.
    uint32_t SegmentWidth(const Table& t, const Segment& s) {
        const Field* f = FindField(t, s.field);
        return s.width != 0 ? s.width : (f != nullptr ? f->width : 0);
    }

    uint32_t SegmentsLength(const Table& t, const std::vector<Segment>& segs) {
        uint32_t total = 0;
        for (const Segment& s : segs)
            total += SegmentWidth(t, s);
        return total;
    }

    // A link gives the target key's leading segments, the last one possibly cut short.
    void CheckLinkTarget(const Table& t, const Link& l) {
        // The search covers the whole dictionary, so a link may point to a table declared later or
        // to its own table.
        for (const Table& target : m_dico.tables) {
            if (target.number != l.targetTable || target.structure)
                continue;
            for (const Key& k : target.keys) {
                if (k.number != l.targetKey)
                    continue;
                // This test must come before the loop, which indexes the target key's segments by
                // the link's positions. Fewer segments than the key has are allowed.
                if (l.segments.size() > k.segments.size()) {
                    Fail(t, l.line, "link has more segments than the target key");
                    return;
                }
                for (size_t i = 0; i < l.segments.size(); ++i) {
                    uint32_t mine = SegmentWidth(t, l.segments[i]);
                    uint32_t theirs = SegmentWidth(target, k.segments[i]);
                    bool last = i + 1 == l.segments.size();
                    // For a key of widths 4, 10 and 2, a link of 4 and 6 fits because its last
                    // segment may be shorter. A link of 3 and 10 fails at the first segment, since
                    // a short one there would shift all that follows.
                    if (mine > theirs || (!last && mine != theirs))
                        Fail(t, l.line,
                             "link segment does not fit the target key: " + l.segments[i].field);
                }
                return;
            }
            // Reached only when the table was found but none of its keys has the number, which
            // keeps this fault apart from a missing table.
            Fail(t, l.line, "link target key does not exist");
            return;
        }
        Fail(t, l.line, "link target table does not exist");
    }

    // Both references belong to the caller and must outlive the checker, which Validate ensures by
    // using it within a single statement.
    const Dictionary& m_dico;
    std::vector<std::string>& m_errors;
    // Maps each number in use to a description of its first holder. Tables, fields, key
    // accelerators and links share this one number space.
    std::map<uint32_t, std::string> m_numbers;
};

} // namespace

// Faults are added to whatever errors already holds. The caller takes a list that is still empty
// as permission to generate.
void Validate(const Dictionary& dico, std::vector<std::string>& errors) {
    Checker(dico, errors).Run();
}

} // namespace dictgen
