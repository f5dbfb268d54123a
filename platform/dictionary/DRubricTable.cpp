// Table, field, key and link entries of the dictionary, built over the compiled descriptors.
#include "platform/dictionary/DRubricTable.h"

#include <cstring>

using namespace tx::dico;

// The entry keeps references to its table and descriptor, so both must outlive it. The compiled
// descriptors are constants; that of a custom field lives in its CustomEntry.
DVariable::DVariable(const DRubricTable& table, const FieldDesc& desc)
    : DDicoBase(kKindVariable, desc.number, desc.name, desc.flags, desc.header, desc.description),
      m_table(table), m_desc(desc) {}

Chaine DVariable::GetPrecisionName() const {
    return m_desc.precision != nullptr ? Chaine(m_desc.precision) : Chaine();
}

DKey::DKey(const DRubricTable& table, const KeyDesc& desc)
    : DDicoBase(kKindKey, desc.accelerator, desc.name, desc.flags, desc.header, nullptr),
      m_desc(desc), m_segments(table.MakeSegments(desc.firstSegment, desc.segmentCount)) {}

DLink::DLink(const DRubricTable& table, const LinkDesc& desc)
    : DDicoBase(kKindLink, desc.number, desc.name, desc.flags, nullptr, nullptr), m_desc(desc),
      m_segments(table.MakeSegments(desc.firstSegment, desc.segmentCount)) {}

DRubricTable::DRubricTable(const DDico* dico, const TableDesc& desc, int kind)
    : DRubric(kind, desc.number, desc.name, desc.flags, desc.header, desc.description),
      m_dico(dico), m_desc(desc), m_fileName(desc.fileName),
      m_className(desc.className != nullptr ? desc.className : "") {
    // Fields must come before keys and links, whose constructors call MakeSegments and take
    // pointers out of m_variables. The pointers stay good while the vector grows, because it holds
    // the variables by unique_ptr.
    for (uint16_t i = 0; i < desc.fieldCount; ++i)
        m_variables.push_back(std::make_unique<DVariable>(*this, desc.fields[i]));
    for (uint16_t i = 0; i < desc.keyCount; ++i)
        m_keys.push_back(std::make_unique<DKey>(*this, desc.keys[i]));
    for (uint16_t i = 0; i < desc.linkCount; ++i)
        m_links.push_back(std::make_unique<DLink>(*this, desc.links[i]));
}

// Turns a run of the table's segment descriptors into pointers to its variables: first 3 and count
// 2 give segments 3 and 4. Each field index must be below the number of variables already built.
std::vector<DKeySegment> DRubricTable::MakeSegments(uint16_t first, uint16_t count) const {
    std::vector<DKeySegment> segs;
    for (uint16_t i = first; i < first + count; ++i) {
        const SegmentDesc& s = m_desc.segments[i];
        segs.push_back({m_variables[s.field].get(), s.width, s.flags});
    }
    return segs;
}

const DKey* DRubricTable::GetKey(int number) const {
    for (const auto& k : m_keys)
        if (k->GetNumber() == number)
            return k.get();
    return nullptr;
}

// A field without a name is never returned, even when an empty name is asked for. When several
// sub-records hold the same name, the first in descriptor order is returned.
const DVariable* DRubricTable::FindVariable(const char* name) const {
    for (const auto& v : m_variables)
        if (std::strcmp(v->GetName().c_str(), name) == 0 && !v->GetName().IsEmpty())
            return v.get();
    return nullptr;
}

const DVariable* DRubricTable::FindVariable(std::string_view sub, std::string_view name) const {
    for (const auto& v : m_variables)
        if (!v->GetName().IsEmpty() && name == v->GetName().c_str() && sub == v->GetSubRecord())
            return v.get();
    return nullptr;
}

int DRubricTable::IndexOf(const DVariable* variable) const {
    for (size_t i = 0; i < m_variables.size(); ++i)
        if (m_variables[i].get() == variable)
            return int(i);
    return -1;
}

const CustomFieldDef* DRubricTable::FindCustomField(uint32_t number) const {
    for (const CustomFieldDef& def : m_customFields)
        if (def.number == number)
            return &def;
    return nullptr;
}

// Destroys the former custom variables, so a pointer obtained earlier from GetCustomVariables must
// not be used after this call.
void DRubricTable::SetCustomFields(std::vector<CustomFieldDef> fields) {
    m_customVariables.clear();
    m_customSlots.clear();
    m_customEntries.clear();
    m_customFields = std::move(fields);
    // Custom values follow the compiled buffer without gaps: with a buffer of 200 bytes and widths
    // 8 and 35, the offsets are 200 and 208 and m_customLength ends at 43. A record buffer must
    // therefore have GetFullBufferLength bytes.
    uint32_t offset = m_desc.bufferLength;
    for (const CustomFieldDef& def : m_customFields) {
        // The entry lives on the heap because its descriptor points into its own strings and its
        // variable refers to that descriptor. Moving the unique_ptr into m_customEntries leaves
        // all these addresses unchanged.
        auto entry = std::make_unique<CustomEntry>();
        // Number kFirstCustomNumber + 3 gives "Perso3"; a smaller number than kFirstCustomNumber
        // would wrap round, as the subtraction is unsigned.
        entry->name = "Perso" + std::to_string(def.number - kFirstCustomNumber);
        entry->label = def.label.c_str();
        FieldDesc& d = entry->desc;
        d.number = def.number;
        d.name = entry->name.c_str();
        d.offset = offset;
        d.width = CustomWidth(def);
        d.type = CustomStorage(def.typeCode);
        d.count = 1;
        d.flags = kFieldCustom;
        d.header = entry->label.c_str();
        d.typeCode = def.typeCode;
        entry->variable = std::make_unique<DVariable>(*this, entry->desc);
        m_customVariables.push_back(entry->variable.get());
        m_customSlots.push_back({def.number, d.type, d.offset, d.width});
        offset += d.width;
        m_customEntries.push_back(std::move(entry));
    }
    m_customLength = offset - m_desc.bufferLength;
}
