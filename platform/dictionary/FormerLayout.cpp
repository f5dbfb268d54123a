// Former record layouts of a dossier's tables.
#include "platform/dictionary/FormerLayout.h"

#include <sstream>

using namespace tx::dico;

namespace {

// Pairs a type's word in the dictionary file with its field type.
struct FormerTypeName {
    const char* name;
    FieldType type;
};

// Searched by word in AddField and by type in GrownTableLayout. A type without an entry here
// cannot be part of a former layout.
constexpr FormerTypeName kFormerTypeNames[] = {
    {"text", FieldType::Text},     {"byte", FieldType::Byte},     {"flag", FieldType::Flag},
    {"short", FieldType::Short},   {"ushort", FieldType::UShort}, {"long", FieldType::Long},
    {"ulong", FieldType::ULong},   {"int64", FieldType::Int64},   {"float", FieldType::Float},
    {"double", FieldType::Double}, {"date", FieldType::Date},     {"time", FieldType::Time},
    {"bytes", FieldType::Bytes},   {"blob", FieldType::Blob},
};

} // namespace

FormerLayout::FormerLayout(const DDico* dico, uint32_t table, uint32_t storedLength)
    : m_dico(dico), m_table(table), m_storedLength(storedLength) {}

bool FormerLayout::AddField(uint32_t offset, uint32_t width, const std::string& type,
                            uint32_t number, const std::string& name) {
    // The width is compared with what is left after the offset, because offset + width could wrap
    // round in 32 bits. With a stored length of 100, offset 96 takes a width of 4 but not 5.
    if (width == 0 || offset > m_storedLength || width > m_storedLength - offset || name.empty())
        return false;
    for (const FormerTypeName& known : kFormerTypeNames)
        if (type == known.name) {
            // The descriptor keeps a bare pointer to this text. Adding at the end of a deque
            // leaves its earlier strings in place, so the pointers of earlier fields stay good.
            m_names.push_back(name);
            FieldDesc field{};
            field.number = number;
            field.name = m_names.back().c_str();
            field.offset = offset;
            field.width = width;
            field.type = known.type;
            field.count = 1;
            field.header = "";
            field.description = "";
            m_fields.push_back(field);
            // The table was built over the field array, which may just have moved. The next Rubric
            // call builds another, and a reference taken from an earlier call must no longer be
            // used.
            m_rubric.reset();
            return true;
        }
    return false;
}

const DRubricTable& FormerLayout::Rubric() const {
    if (m_rubric == nullptr) {
        m_desc = TableDesc{};
        m_desc.number = m_table;
        m_desc.name = "";
        m_desc.fileName = "";
        m_desc.storedLength = m_storedLength;
        m_desc.bufferLength = m_storedLength;
        m_desc.header = "";
        m_desc.description = "";
        m_desc.fields = m_fields.data();
        m_desc.fieldCount = uint16_t(m_fields.size());
        m_rubric = std::make_unique<DRubricTable>(m_dico, m_desc);
    }
    return *m_rubric;
}

// On false the map may still hold the layouts read before the bad line; it is empty when the file
// could not be read.
bool ReadFormerLayouts(const Chaine& path, const DDico* dico, FormerLayouts& layouts) {
    layouts.clear();
    Chaine bytes;
    if (!bytes.ReadFromFile(path))
        return false;
    std::istringstream in(std::string(bytes.c_str(), size_t(bytes.GetLength())));
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string verb;
        unsigned long table = 0, first = 0;
        words >> verb;
        // Blank lines and other statements of the dictionary file are passed over.
        if (verb != "former" && verb != "formerfield")
            continue;
        if (!(words >> table >> first))
            return false;
        // The second number is the stored length in a "former" line and the offset in a
        // "formerfield" line. A repeated "former" line replaces the table's layout, fields
        // included.
        if (verb == "former") {
            layouts[uint32_t(table)] =
                std::make_unique<FormerLayout>(dico, uint32_t(table), uint32_t(first));
            continue;
        }
        const auto layout = layouts.find(uint32_t(table));
        unsigned long width = 0, number = 0;
        std::string type, name;
        // A field line is refused unless its table's "former" line came before it.
        if (layout == layouts.end() || !(words >> width >> type >> number >> name) ||
            !layout->second->AddField(uint32_t(first), uint32_t(width), type, uint32_t(number),
                                      name))
            return false;
    }
    return true;
}

std::unique_ptr<FormerLayout> GrownTableLayout(const DDico* dico, const DRubricTable& table,
                                               uint32_t storedLength) {
    auto layout = std::make_unique<FormerLayout>(dico, table.GetAccelerator(), storedLength);
    for (const auto& v : table.GetVariables()) {
        // AddField describes each field with a count of 1, so an array with gaps between its
        // elements cannot be carried over. With a stored length of 100, a 4-byte field at 96 is
        // kept and one at 98 is left out.
        if (v->IsComputed() || v->GetName().IsEmpty() || v->GetStride() != v->GetElementWidth() ||
            v->GetOffset() + v->GetWidth() > storedLength)
            continue;
        for (const FormerTypeName& known : kFormerTypeNames)
            if (known.type == v->GetType())
                layout->AddField(v->GetOffset(), v->GetWidth(), known.name, v->GetAccelerator(),
                                 v->GetName().c_str());
    }
    return layout;
}
