// Key ranges over keys chosen at run time.
#include "dossier/CDynKeyRange.h"

#include <cstddef>
#include <cstring>

namespace {
EFieldKey& Attached(EFieldKey& key, const DKey& desc, EFieldSet& fields) {
    key.Attach(&desc, &fields, true);
    return key;
}
} // namespace

CDynKeyRange::CDynKeyRange(const DKey& key, const DRubricTable& table, EFieldSet& fields)
    : EFieldKeyRange(Attached(m_fieldKey, key, fields)), m_table(table) {}

Chaine CDynKeyRange::GetSegmentName(int i) {
    return Min().At(i).Name();
}

uint32_t CDynKeyRange::GetSegmentAccelerator(int i) {
    const DVariable* v = m_table.FindVariable(GetSegmentName(i));
    return v != nullptr ? v->GetAccelerator() : 0;
}

void CDynKeyRange::GetKeyRange(sKeyRange& range) {
    std::memset(&range, 0, sizeof range);
    range.key = Key().KeyID();
    // The record's fields are packed: fill them through locals.
    int32_t low = Min().Export(range.low, int(sizeof range.low));
    int32_t high = Max().Export(range.high, int(sizeof range.high));
    std::memcpy(reinterpret_cast<unsigned char*>(&range) + offsetof(sKeyRange, lowLength), &low, 4);
    std::memcpy(reinterpret_cast<unsigned char*>(&range) + offsetof(sKeyRange, highLength), &high,
                4);
}
