// Record, key and link descriptions (see ERecord.h).
#include "fields/ERecord.h"

#include "platform/dictionary/DDico.h"
#include "platform/dictionary/DRubricTable.h"

// ----- ELink -----

ELink::ELink(const DLink* item, void* record) {
    RemoveAll();
    Fill(item, record, kFillBracketNames);
}

std::unique_ptr<ErFieldComposite> ELink::Clone() const {
    return std::make_unique<ELink>(*this);
}

bool ELink::Fill(const DDicoBase* item, void* record, uint32_t flags) {
    const auto* link = dynamic_cast<const DLink*>(item);
    if (link == nullptr)
        return false;
    m_item = link;
    m_name = link->GetName();
    return ErFieldSubRecord::Fill(item, record, flags);
}

const DRubricTable* ELink::GetLinkedRecord() const {
    const auto* own = dynamic_cast<const DRubricTable*>(DicoRecordOf(m_item));
    if (own == nullptr || own->GetDico() == nullptr)
        return nullptr;
    return own->GetDico()->GetTable(m_item->GetTargetTable());
}

// ----- EKey -----

EKey::EKey(const DKey* item, void* record) {
    RemoveAll();
    Fill(item, record, kFillBracketNames);
}

EKey::EKey(const EKey& other)
    : ErFieldCompositeLocal(other), m_name(other.m_name), m_segments(other.m_segments),
      m_item(other.m_item) {}

std::unique_ptr<ErFieldComposite> EKey::Clone() const {
    return std::make_unique<EKey>(*this);
}

bool EKey::Fill(const DDicoBase* item, void* record, uint32_t flags) {
    const auto* key = dynamic_cast<const DKey*>(item);
    if (key == nullptr)
        return false;
    m_name = key->GetName();
    if (!m_segments.Fill(item, record, flags))
        return false;
    const bool owns = OwnsData();
    RemoveAll();
    SetOwnsData(owns);
    AddAll(m_segments);
    m_item = key;
    return true;
}

void EKey::RemoveAll() {
    FreeData();
    m_item = nullptr;
    ErFieldComposite::RemoveAll();
}

void EKey::CopyFromRecord(void* record) {
    unsigned char* block = GetDataBlock();
    if (block == nullptr)
        return;
    if (record == nullptr) {
        m_segments.StoreValues(block, -1);
        return;
    }
    const DDicoBase* dicoRecord = m_segments.GetDicoRecord();
    void* previous = m_segments.GetRecordOf(dicoRecord);
    m_segments.SetRecordOf(dicoRecord, record);
    m_segments.StoreValues(block, -1);
    m_segments.SetRecordOf(dicoRecord, previous);
}

// ----- ERecord -----

int ERecord::Attach(const DRubricTable* table, void* record, uint32_t flags) {
    Reset();
    m_fields.RemoveAll();
    m_table = table;
    m_record = record;
    m_fields.Fill(table, record, flags & 0xFFFF);
    m_keys.clear();
    m_keys.resize(table != nullptr ? table->GetKeys().size() : 0);
    if (flags & kRecordAllKeys)
        for (int i = 0; i < GetKeyCount(); ++i)
            GetKey(i);
    if (flags & kRecordAllLinks)
        CreateAllLinks();
    return 0;
}

EKey* ERecord::GetKey(int index) {
    if (index < 0 || index >= GetKeyCount())
        return nullptr;
    auto& slot = m_keys[static_cast<size_t>(index)];
    if (!slot) {
        slot =
            std::make_unique<EKey>(m_table->GetKeys()[static_cast<size_t>(index)].get(), m_record);
        slot->AllocateData(slot->GetTotalLength());
    }
    return slot.get();
}

// The dictionary marks keys that admit no duplicates as unique.
int ERecord::FindUniqueKey() {
    for (int i = 0; i < GetKeyCount(); ++i) {
        const EKey* key = GetKey(i);
        if (key != nullptr && key->GetItem() != nullptr && key->GetItem()->IsUnique())
            return i;
    }
    return -1;
}

bool ERecord::CreateAllLinks() {
    m_links.clear();
    if (m_table == nullptr)
        return false;
    for (const auto& link : m_table->GetLinks())
        m_links[link->GetName()] = std::make_unique<ELink>(link.get(), m_record);
    return true;
}

void ERecord::Reset() {
    for (auto& key : m_keys)
        key.reset();
    m_links.clear();
}
