// Field composites (see ErFieldComposite.h).
#include "fields/ErFieldComposite.h"

#include "fields/ErFieldTable.h"
#include "platform/dictionary/DRubricTable.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>

namespace {

// Variables a record fill leaves out: bytes of unknown meaning (no valid buffer), and the
// computed part of the record unless asked for. The dictionary marks no variables by category,
// country or macro use, so flags 0x02, 0x04 and 0x08 leave nothing else out.
bool LeftOut(const DVariable& variable, uint32_t flags) {
    if (variable.GetType() == tx::dico::FieldType::Reserved)
        return true;
    return variable.IsComputed() && (flags & kFillKeepTemporary) == 0;
}

// Only keys and links have segments; for another item, or a null one, both casts fail and the
// result is null.
const std::vector<DKeySegment>* SegmentsOf(const DDicoBase* item) {
    if (const auto* key = dynamic_cast<const DKey*>(item))
        return &key->GetSegments();
    if (const auto* link = dynamic_cast<const DLink*>(item))
        return &link->GetSegments();
    return nullptr;
}

} // namespace

const DDicoBase* DicoRecordOf(const DDicoBase* item) {
    if (const auto* table = dynamic_cast<const DRubricTable*>(item))
        return table;
    if (const auto* variable = dynamic_cast<const DVariable*>(item))
        return &variable->GetTable();
    // A key or link is assigned to the table of its first segment's variable; the later segments
    // are not looked at.
    const std::vector<DKeySegment>* segments = SegmentsOf(item);
    if (segments == nullptr || segments->empty() || segments->front().variable == nullptr)
        return nullptr;
    return &segments->front().variable->GetTable();
}

// ----- ErFieldComposite -----

ErFieldComposite& ErFieldComposite::operator=(const ErFieldComposite& other) {
    // Without this test, assigning a composite to itself would remove the fields before they could
    // be copied.
    if (&other != this) {
        RemoveAll();
        Append(other);
    }
    return *this;
}

void ErFieldComposite::RemoveAll() {
    m_fields.clear();
    m_totalLength = 0;
}

void ErFieldComposite::Append(const ErFieldComposite& other) {
    // The total is taken over, not added, so the composite is expected to be empty, as it is after
    // RemoveAll in operator=.
    m_totalLength = other.m_totalLength;
    for (const auto& field : other.m_fields)
        m_fields.push_back(field->Clone());
}

std::unique_ptr<ErFieldComposite> ErFieldComposite::Clone() const {
    return std::make_unique<ErFieldComposite>(*this);
}

bool ErFieldComposite::Add(const ErField& field) {
    m_fields.push_back(field.Clone());
    m_totalLength += field.GetSize();
    return true;
}

bool ErFieldComposite::Remove(const Chaine& name) {
    const int i = FindField(name);
    if (i < 0)
        return false;
    // The size has to be read before DeleteAt, since the field is gone afterwards.
    m_totalLength -= GetAt(i).GetSize();
    DeleteAt(i);
    return true;
}

bool ErFieldComposite::Fill(const DDicoBase* item, void* record, uint32_t flags) {
    if (const auto* table = dynamic_cast<const DRubricTable*>(item)) {
        for (const auto& variable : table->GetVariables()) {
            if (LeftOut(*variable, flags))
                continue;
            ErFieldTable field;
            // A variable with a count of 1 becomes one field; with a count of 3 it becomes three,
            // for elements 0 to 2. Add stores a clone, so field can be bound again on each round.
            if (variable->GetCount() == 1) {
                field.BindVariable(variable.get(), record);
                Add(field);
                continue;
            }
            for (int i = 0; i < variable->GetCount(); ++i) {
                field.BindElement(*variable, i, record, (flags & kFillBracketNames) != 0);
                Add(field);
            }
        }
        return true;
    }
    const std::vector<DKeySegment>* segments = SegmentsOf(item);
    if (segments == nullptr)
        return false;
    for (const DKeySegment& segment : *segments) {
        ErFieldTable field;
        // A segment that cannot be bound is left out, and the fill still reports success.
        if (field.BindSegment(segment, record))
            Add(field);
    }
    return true;
}

int ErFieldComposite::FindField(const Chaine& name) const {
    // Ignores case, unlike the exact comparison in ErFieldGroup::FindOwnField, and the first match
    // wins.
    for (size_t i = 0; i < m_fields.size(); ++i)
        if (m_fields[i]->GetName().IsEqualNoCase(name))
            return static_cast<int>(i);
    return -1;
}

int ErFieldComposite::FindFieldById(int32_t id) const {
    for (size_t i = 0; i < m_fields.size(); ++i)
        if (m_fields[i]->GetId() == id)
            return static_cast<int>(i);
    return -1;
}

ErField& ErFieldComposite::GetField(const Chaine& name) {
    const int i = FindField(name);
    // An unknown name gives the composite's shared placeholder, so a caller that must notice a
    // missing field asks FindField instead.
    return i >= 0 ? GetAt(i) : m_placeholder;
}

void* ErFieldComposite::GetRecordOf(const DDicoBase* dicoRecord) const {
    if (dicoRecord == nullptr)
        return nullptr;
    // The first field of that table answers for all of them; SetRecordOf keeps them alike by
    // setting each one.
    for (const auto& field : m_fields)
        if (field->GetDicoRecord() == dicoRecord)
            return field->GetRecord();
    return nullptr;
}

void ErFieldComposite::SetRecordOf(const DDicoBase* dicoRecord, void* record) {
    if (dicoRecord == nullptr)
        return;
    for (const auto& field : m_fields)
        if (field->GetDicoRecord() == dicoRecord)
            field->SetRecord(record);
}

// Values lie one after another without padding: with sizes 4, 2 and 8 the offsets are 0, 4 and 6.
// StoreValues and BindData use this same layout.
int32_t ErFieldComposite::OffsetOf(int i) const {
    int32_t offset = 0;
    for (int j = 0; j < i; ++j)
        offset += GetAt(j).GetSize();
    return offset;
}

void ErFieldComposite::StoreValues(void* address, int count) const {
    // A negative count means all fields, and a larger one is cut to the number present. The
    // address must have room for the sum of their sizes.
    const int n = count < 0 ? GetCount() : std::min(count, GetCount());
    auto* out = static_cast<unsigned char*>(address);
    int32_t offset = 0;
    for (int i = 0; i < n; ++i) {
        GetAt(i).Export(out + offset);
        offset += GetAt(i).GetSize();
    }
}

bool ErFieldComposite::CompareAll(const ErFieldComposite& other, int op) const {
    // Each pair must satisfy op by itself, so this is not an ordering by first difference: (1, 5)
    // < (2, 3) is false because 5 < 3 is. Extra fields on the longer side are ignored, and with no
    // pairs the result is true.
    const int n = std::min(GetCount(), other.GetCount());
    for (int i = 0; i < n; ++i)
        if (!CompareFields(GetAt(i), op, other.GetAt(i)))
            return false;
    return true;
}

void ErFieldComposite::AssignByPosition(const ErFieldComposite& other) {
    const int n = std::min(GetCount(), other.GetCount());
    for (int i = 0; i < n; ++i)
        GetAt(i).GetBuffer()->Assign(*other.GetAt(i).GetBuffer());
}

// ----- ErFieldCompositeLocal -----

namespace {

unsigned char* NewBlock(int32_t n) {
    // Asks for at least one byte because calloc may return null for zero, which would look like a
    // failure. The block starts zeroed and must be given back with std::free.
    void* block = std::calloc(static_cast<size_t>(std::max(n, 1)), 1);
    if (block == nullptr)
        throw std::bad_alloc();
    return static_cast<unsigned char*>(block);
}

} // namespace

void ErFieldCompositeLocal::RemoveAll() {
    // Must run while the fields still exist, because FreeData clears their values through them.
    FreeData();
    ErFieldComposite::RemoveAll();
}

std::unique_ptr<ErFieldComposite> ErFieldCompositeLocal::Clone() const {
    return std::make_unique<ErFieldCompositeLocal>(*this);
}

bool ErFieldCompositeLocal::Add(const ErField& field) {
    AppendField(field.CloneDetached());
    if (m_owns) {
        // m_totalLength is still the old length, which tells AllocateData how much to copy. Adding
        // 4 bytes to 12 allocates 16, copies 12 and leaves the new value's 4 bytes zero; the
        // source's value is not copied.
        AllocateData(m_totalLength + field.GetSize());
    } else {
        m_totalLength += field.GetSize();
        BindData();
    }
    return true;
}

bool ErFieldCompositeLocal::Remove(const Chaine& name) {
    const int removed = FindField(name);
    if (removed < 0)
        return false;
    if (!m_owns || m_block == nullptr) {
        ErFieldComposite::Remove(name);
        BindData();
        return true;
    }
    // Each remaining value moves from its old position to its new one; the removed value is
    // cleared first so that a text it holds is released.
    GetAt(removed).Clear();
    std::vector<int32_t> oldOffsets;
    for (int i = 0; i < GetCount(); ++i)
        oldOffsets.push_back(OffsetOf(i));
    m_totalLength -= GetAt(removed).GetSize();
    DeleteAt(removed);
    // Offsets were taken before the deletion and now match the remaining fields. Removing the
    // second of sizes 4, 2 and 8 turns 0, 4, 6 into 0, 6, and the last value moves from 6 to 4.
    oldOffsets.erase(oldOffsets.begin() + removed);
    unsigned char* fresh = NewBlock(m_totalLength);
    int32_t offset = 0;
    for (int i = 0; i < GetCount(); ++i) {
        const int32_t size = GetAt(i).GetSize();
        std::memcpy(fresh + offset, m_block + oldOffsets[static_cast<size_t>(i)],
                    static_cast<size_t>(size));
        offset += size;
    }
    // The remaining fields are not cleared first: their bytes, with any text they refer to, now
    // live in the new block.
    std::free(m_block);
    m_block = fresh;
    BindData();
    return true;
}

int ErFieldCompositeLocal::AllocateData(int32_t n) {
    // The block never gets shorter than the current values, so the copy below always fits.
    n = std::max(n, m_totalLength);
    unsigned char* fresh = NewBlock(n);
    if (m_block != nullptr) {
        std::memcpy(fresh, m_block, static_cast<size_t>(m_totalLength));
        // A borrowed block is copied but left to its owner; from here on the composite owns the
        // new one.
        if (m_owns)
            std::free(m_block);
    }
    m_block = fresh;
    m_owns = true;
    m_totalLength = n;
    return BindData();
}

int ErFieldCompositeLocal::BindData() {
    int32_t offset = 0;
    for (int i = 0; i < GetCount(); ++i) {
        // Without a block each field is given a null address, so FreeData leaves none pointing at
        // freed memory.
        GetAt(i).SetData(m_block != nullptr ? m_block + offset : nullptr);
        offset += GetAt(i).GetSize();
    }
    return GetCount();
}

void ErFieldCompositeLocal::FreeData() {
    if (m_owns && m_block != nullptr) {
        // Values are cleared before their block goes, so that texts they hold are released. A
        // borrowed block is neither cleared nor freed.
        for (int i = 0; i < GetCount(); ++i)
            if (GetAt(i).GetData() != nullptr)
                GetAt(i).Clear();
        std::free(m_block);
    }
    m_block = nullptr;
    m_owns = false;
    BindData();
}

bool ErFieldCompositeLocal::AddAll(const ErFieldComposite& other) {
    // Summed apart from m_totalLength so that the old length stays known for the copy, and the
    // block grows once for all fields.
    int32_t added = 0;
    for (int i = 0; i < other.GetCount(); ++i) {
        AppendField(other.GetAt(i).CloneDetached());
        added += other.GetAt(i).GetSize();
    }
    if (m_owns) {
        AllocateData(m_totalLength + added);
    } else {
        m_totalLength += added;
        BindData();
    }
    return true;
}

void ErFieldCompositeLocal::CopyFrom(const ErFieldCompositeLocal& other) {
    Append(other);
    if (other.m_owns) {
        // Append left the clones with the other composite's addresses; this gives them a block of
        // their own. The values then follow through their buffers, not as raw bytes, which would
        // leave two blocks referring to the same text.
        AllocateData(m_totalLength);
        AssignByPosition(other);
    } else {
        // A borrowed block is shared: neither composite frees it, and it must outlive both.
        m_block = other.m_block;
        m_owns = false;
        BindData();
    }
}

// ----- ErFieldSubRecord -----

void ErFieldSubRecord::RemoveAll() {
    // Forgetting the table lets the emptied composite take fields of another one.
    m_dicoRecord = nullptr;
    ErFieldComposite::RemoveAll();
}

std::unique_ptr<ErFieldComposite> ErFieldSubRecord::Clone() const {
    return std::make_unique<ErFieldSubRecord>(*this);
}

bool ErFieldSubRecord::Add(const ErField& field) {
    const DDicoBase* record = field.GetDicoRecord();
    // The first accepted field fixes the table. Later fields of another table, and fields without
    // a table, are refused and change nothing.
    if (record == nullptr || (m_dicoRecord != nullptr && record != m_dicoRecord))
        return false;
    m_dicoRecord = record;
    return ErFieldComposite::Add(field);
}

bool ErFieldSubRecord::Fill(const DDicoBase* item, void* record, uint32_t flags) {
    // A key or link passes this check by its first segment's table, and an item for which no table
    // is found is refused.
    const DDicoBase* owner = DicoRecordOf(item);
    if (owner == nullptr || (m_dicoRecord != nullptr && owner != m_dicoRecord))
        return false;
    m_dicoRecord = owner;
    return ErFieldComposite::Fill(item, record, flags);
}
