// The import auxiliary record (see EAuxImport.h).
#include "fields/EAuxImport.h"

bool EAuxImport::BuildSeekKey(void* out) {
    EKey* key = m_record.GetKey(m_seekKeyIndex);
    if (key == nullptr)
        return false;
    key->CopyFromRecord(m_record.GetRecordAddress());
    key->StoreValues(out, -1);
    return true;
}

int32_t EAuxImport::GetSeekKeyLength() {
    if (m_seekKeyLength >= 0)
        return m_seekKeyLength;
    EKey* key = m_record.GetKey(m_seekKeyIndex);
    return key != nullptr ? key->GetTotalLength() : -1;
}

void EAuxImport::SetSeekKey(int32_t index, int32_t length) {
    m_seekKeyIndex = index;
    if (length >= 0) {
        m_seekKeyLength = length;
        return;
    }
    EKey* key = index >= 0 ? m_record.GetKey(index) : nullptr;
    m_seekKeyLength = key != nullptr ? key->GetTotalLength() : -1;
}

int EAuxImport::DestinationOf(const ErFieldComposite& record, int column) {
    if (m_destinations.size() != static_cast<size_t>(record.GetCount())) {
        m_destinations.clear();
        for (int i = 0; i < record.GetCount(); ++i)
            m_destinations.push_back(m_record.Fields().FindField(record.GetAt(i).GetName()));
    }
    return m_destinations[static_cast<size_t>(column)];
}
