// Table, field, key and link entries of the dictionary, built over the compiled descriptors.
#include "platform/dictionary/DRubricTable.h"

#include <cstring>

using namespace tx::dico;

DVariable::DVariable(const DRubricTable& table, const FieldDesc& desc)
    : DDicoBase(kKindVariable, desc.number, desc.name, desc.flags, desc.header, desc.description),
      table_(table), desc_(desc) {}

Chaine DVariable::GetPrecisionName() const {
    return desc_.precision != nullptr ? Chaine(desc_.precision) : Chaine();
}

DKey::DKey(const DRubricTable& table, const KeyDesc& desc)
    : DDicoBase(kKindKey, desc.accelerator, desc.name, desc.flags, desc.header, nullptr),
      desc_(desc), segments_(table.MakeSegments(desc.firstSegment, desc.segmentCount)) {}

DLink::DLink(const DRubricTable& table, const LinkDesc& desc)
    : DDicoBase(kKindLink, desc.number, desc.name, 0, nullptr, nullptr), desc_(desc),
      segments_(table.MakeSegments(desc.firstSegment, desc.segmentCount)) {}

DRubricTable::DRubricTable(const DDico* dico, const TableDesc& desc)
    : DRubric(kKindTable, desc.number, desc.name, desc.flags, desc.header, desc.description),
      dico_(dico), desc_(desc), fileName_(desc.fileName),
      className_(desc.className != nullptr ? desc.className : "") {
    for (uint16_t i = 0; i < desc.fieldCount; ++i)
        variables_.push_back(std::make_unique<DVariable>(*this, desc.fields[i]));
    for (uint16_t i = 0; i < desc.keyCount; ++i)
        keys_.push_back(std::make_unique<DKey>(*this, desc.keys[i]));
    for (uint16_t i = 0; i < desc.linkCount; ++i)
        links_.push_back(std::make_unique<DLink>(*this, desc.links[i]));
}

std::vector<DKeySegment> DRubricTable::MakeSegments(uint16_t first, uint16_t count) const {
    std::vector<DKeySegment> segs;
    for (uint16_t i = first; i < first + count; ++i) {
        const SegmentDesc& s = desc_.segments[i];
        segs.push_back({variables_[s.field].get(), s.width, s.flags});
    }
    return segs;
}

const DKey* DRubricTable::GetKey(int number) const {
    for (const auto& k : keys_)
        if (k->GetNumber() == number)
            return k.get();
    return nullptr;
}

const DVariable* DRubricTable::FindVariable(const char* name) const {
    for (const auto& v : variables_)
        if (std::strcmp(v->GetName().c_str(), name) == 0 && !v->GetName().IsEmpty())
            return v.get();
    return nullptr;
}

int DRubricTable::IndexOf(const DVariable* variable) const {
    for (size_t i = 0; i < variables_.size(); ++i)
        if (variables_[i].get() == variable)
            return int(i);
    return -1;
}
