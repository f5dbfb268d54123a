// The record engine's table over the storage of Backend.h.
#include "platform/engine/EDataTable.h"

#include "platform/dictionary/DDico.h"
#include "platform/engine/DeclaredKeys.h"
#include "platform/engine/ESchema.h"
#include "platform/engine/ExtraKeys.h"
#include "platform/engine/OpenDatabaseAt.h"
#include "platform/engine/Session.h"
#include "platform/engine/SqlDatabase.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <mutex>

using namespace tx::engine;
using tx::dico::FieldType;

namespace {

// Long-field slot: 4 bytes of flags, then the 4-byte size, little-endian.
constexpr uint32_t kBlobLoaded = 0x1;

void PutU32(unsigned char* p, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<unsigned char>(v >> (8 * i));
}

int64_t ReadInteger(const unsigned char* p, FieldType type, uint32_t width) {
    return tx::dico::ReadValue(p, type, width).GetLong();
}

// The table objects by the address of their buffer.
struct BufferRegistry {
    std::mutex lock;
    std::map<const void*, EData*> owners;
};

BufferRegistry& Buffers() {
    static BufferRegistry registry;
    return registry;
}

// Walks check every so many records whether they have become long.
constexpr long kLongCheckEvery = 64;
constexpr auto kLongAfter = std::chrono::milliseconds(300);

} // namespace

// ---- EData ---------------------------------------------------------------------------------

EData::~EData() {
    SetBuffer(nullptr, 0);
}

EData* EData::FromBuffer(const void* buffer) {
    BufferRegistry& registry = Buffers();
    std::lock_guard<std::mutex> guard(registry.lock);
    auto it = registry.owners.find(buffer);
    return it != registry.owners.end() ? it->second : nullptr;
}

void EData::SetBuffer(unsigned char* buffer, uint32_t size) {
    BufferRegistry& registry = Buffers();
    std::lock_guard<std::mutex> guard(registry.lock);
    if (auto it = registry.owners.find(m_buf); it != registry.owners.end() && it->second == this)
        registry.owners.erase(it);
    m_buf = buffer;
    m_size = size;
    if (buffer != nullptr)
        registry.owners[buffer] = this;
}

void EData::Bind(const DRubricTable* rubric) {
    m_rubric = rubric;
    // The table's own buffer has room for the dossier's custom fields after the compiled ones.
    m_own.assign(rubric->GetFullBufferLength(), 0);
    SetBuffer(m_own.data(), rubric->GetFullBufferLength());
    m_blobFields.clear();
    for (const auto& v : rubric->GetVariables())
        if (v->GetType() == FieldType::Blob)
            m_blobFields.push_back(v.get());
    m_blobs.assign(m_blobFields.size(), EBlobValue());
    m_savedBlobs.clear();
    m_fields.Attach(rubric, m_buf);
}

void EData::InitBuffer() {
    if (m_buf != nullptr)
        std::memset(m_buf, 0, m_size);
    for (EBlobValue& b : m_blobs)
        b = EBlobValue();
}

void EData::AttachBuffer(void* buffer, int size) {
    if (buffer == nullptr || m_rubric == nullptr || size < int(m_rubric->GetBufferLength()))
        return; // a buffer too small for the record would be overrun
    SetBuffer(static_cast<unsigned char*>(buffer), uint32_t(size));
    m_fields.Attach(m_rubric, m_buf);
}

void EData::DetachBuffer() {
    if (m_rubric == nullptr)
        return;
    SetBuffer(m_own.data(), uint32_t(m_own.size()));
    m_fields.Attach(m_rubric, m_buf);
}

// The long field values go with the bytes, so that a restored record never meets the values of
// the record read in between (shared blocks: no bytes are copied).
void EData::SaveBuffer() {
    m_saved.assign(m_buf, m_buf + m_size);
    m_savedBlobs = m_blobs;
}

void EData::RestoreBuffer() {
    if (m_saved.size() != m_size)
        return;
    std::memcpy(m_buf, m_saved.data(), m_size);
    // Element by element: fields hold the addresses of these values.
    for (size_t b = 0; b < m_blobs.size() && b < m_savedBlobs.size(); ++b)
        m_blobs[b] = m_savedBlobs[b];
}

void EData::SetBlobSlot(int blob, uint32_t flags) {
    unsigned char* slot = m_buf + m_blobFields[size_t(blob)]->GetOffset();
    PutU32(slot, flags);
    PutU32(slot + 4, m_blobs[size_t(blob)].GetSize());
}

bool EData::SetBlob(int blob, std::string_view data) {
    if (data.size() > EBlobValue::kMaxSize)
        return false;
    m_blobs.at(size_t(blob)).Set(data.data(), uint32_t(data.size()));
    SetBlobSlot(blob, kBlobLoaded);
    return true;
}

EBlobValue* EData::GetBlobAt(uint32_t offset) {
    for (size_t b = 0; b < m_blobFields.size(); ++b)
        if (m_blobFields[b]->GetOffset() == offset)
            return &m_blobs[b];
    return nullptr;
}

void EData::SyncBlobSlots() {
    for (size_t b = 0; b < m_blobFields.size(); ++b)
        if (m_blobs[b].IsModified())
            SetBlobSlot(int(b), kBlobLoaded);
}

void EData::AddLink(int linkIndex, EDataTable* table) {
    if (m_rubric == nullptr || linkIndex < 0 || size_t(linkIndex) >= m_rubric->GetLinks().size())
        return;
    m_links.push_back({m_rubric->GetLinks()[size_t(linkIndex)].get(), table});
}

namespace {
// A linked table without a record, and the tables it links to.
void ClearLinked(EData& table) {
    table.InitBuffer();
    for (const EData::LinkDesc& l : table.Links())
        if (l.LinkedTable != nullptr)
            ClearLinked(*l.LinkedTable);
}
} // namespace

void EData::ReadLinks() {
    for (const LinkDesc& l : m_links) {
        if (l.LinkedTable == nullptr)
            continue;
        std::vector<unsigned char> image;
        for (const DKeySegment& s : l.Link->GetSegments()) {
            const unsigned char* p = m_buf + s.variable->GetOffset();
            image.insert(image.end(), p, p + s.width);
        }
        // A record whose linked record is missing shows none rather than the last one read,
        // nor what that one linked to.
        if (l.LinkedTable->GetEqual(l.Link->GetTargetKey(), image.data(), int(image.size())) < 0)
            ClearLinked(*l.LinkedTable);
    }
}

// ---- EDataTable: opening -------------------------------------------------------------------

EDataTable::EDataTable() = default;

EDataTable::EDataTable(int tableNumber, ESchema* schema) {
    OpenNumber(tableNumber, nullptr, 0, 0, schema);
}

EDataTable::EDataTable(int tableNumber, const char* fileName, int placement, int openMode, bool,
                       ESchema* schema) {
    OpenNumber(tableNumber, fileName, placement, openMode, schema);
}

EDataTable::~EDataTable() {
    ReleaseSingleLock();
    m_cursor.reset();
    m_customValues.reset();
    m_table.reset();
    m_db.reset();
}

bool EDataTable::OpenNumber(int tableNumber, const char* fileName, int placement, int openMode,
                            ESchema* schema) {
    if (schema == nullptr)
        schema = ESchema::Current();
    DDico* dico = schema != nullptr ? schema->GetDico() : nullptr;
    DRubricTable* rubric = dico != nullptr ? dico->GetTable(uint32_t(tableNumber)) : nullptr;
    if (rubric == nullptr)
        return Fail(kFileNotFound);
    Bind(rubric);
    Chaine path = schema->GetPathFile(*rubric, placement, fileName);
    if (path.IsEmpty())
        return Fail(kBadName);
    if (placement < 0 && (openMode & 0xFF) != 254)
        return OpenFile(rubric, path, OpenMode::Temporary);
    return Open(rubric, path, openMode, false, nullptr);
}

bool EDataTable::Open(const DRubric* rubric, const Chaine& path, int openMode, bool, const char*) {
    if ((openMode & 0xFF) == 254)
        return OpenFile(rubric, path, OpenMode::ReadOnly);
    return OpenFile(rubric, path,
                    (openMode & kTemporaryOpen) != 0 ? OpenMode::Temporary : OpenMode::Create);
}

bool EDataTable::OpenFile(const DRubric* rubric, const Chaine& path, OpenMode mode) {
    m_cursor.reset();
    m_customValues.reset();
    m_table.reset();
    m_db.reset();
    auto* table = dynamic_cast<const DRubricTable*>(rubric);
    if (table == nullptr)
        return Fail(kFileNotFound);
    if (m_rubric != table)
        Bind(table);
    m_path = path;
    m_readOnly = mode == OpenMode::ReadOnly;
    m_keys.clear();
    TableSpec spec;
    spec.number = table->GetAccelerator();
    spec.recordLength = table->GetRecordLength();
    spec.blobCount = int(m_blobFields.size());
    for (const auto& k : table->GetKeys()) {
        KeySpec ks;
        ks.unique = k->IsUnique();
        for (const DKeySegment& s : k->GetSegments())
            ks.segments.push_back(
                {s.variable->GetOffset(), s.width, s.variable->GetType(), s.flags});
        m_keys.push_back(ks);
        spec.uniqueKeys.push_back(ks.unique);
    }
    std::shared_ptr<Database> db;
    if (int status = OpenDatabaseAt(path, mode, db); status != kOk)
        return Fail(status);
    m_reached = db;
    std::shared_ptr<BackendTable> bt;
    int opened = db->Backend().OpenTable(spec, !m_readOnly, bt);
    // A table stored before the program declared its last keys gets them now.
    if (auto* sql = dynamic_cast<SqlDatabase*>(&db->Backend());
        opened == kBadRecordLength && sql != nullptr && !m_readOnly &&
        AddDeclaredKeys(*sql, spec, m_keys) == kOk)
        opened = db->Backend().OpenTable(spec, true, bt);
    if (opened != kOk)
        return Fail(opened);
    if (!table->GetCustomVariables().empty())
        if (int status =
                CustomValueStore::Open(db->Backend(), spec.number, m_readOnly, m_customValues);
            status != kOk)
            return Fail(status);
    m_db = db;
    m_table = bt;
    m_cursor = m_table->NewCursor();
    m_curPos = -1;
    m_hasAnchor = false;
    m_range = Range();
    m_status = kOk;
    return true;
}

bool EDataTable::Fail(int status) {
    m_status = status;
    return false;
}

bool EDataTable::CheckKey(int key) {
    if (!IsOpen())
        return Fail(kNotOpen);
    if (key < 0 || key >= GetKeyCount())
        return Fail(kBadKeyNumber);
    return true;
}

int EDataTable::GetKeyCount() const {
    return int(m_keys.size() + (m_table != nullptr ? m_table->ExtraKeys().size() : 0));
}

const KeySpec& EDataTable::KeyAt(int key) const {
    return size_t(key) < m_keys.size() ? m_keys[size_t(key)]
                                       : m_table->ExtraKeys()[size_t(key) - m_keys.size()].spec;
}

std::vector<std::string> EDataTable::GetExtraKeyNames() const {
    std::vector<std::string> names;
    if (m_table != nullptr)
        for (const ExtraKey& key : m_table->ExtraKeys())
            names.push_back(key.name);
    return names;
}

int EDataTable::AddExtraKey(const std::string& name, const KeySpec& spec,
                            const BuildProgress& progress, KeyValues values) {
    if (!Writable())
        return -1;
    ExtraKey key{name, spec};
    if (int status = m_table->AddExtraKey(key, progress, values); status != kOk)
        return Fail(status), -1;
    m_cursor->Reset();
    m_status = kOk;
    return GetKeyCount() - 1;
}

bool EDataTable::MakeMissingKeyValues() {
    // Opened for reading only: left to the next opening for writing, which makes them.
    if (IsOpen() && m_readOnly)
        return true;
    if (!Writable())
        return false;
    if (int status = m_table->MakeMissingKeyValues(); status != kOk)
        return Fail(status);
    m_cursor->Reset();
    m_status = kOk;
    return true;
}

bool EDataTable::Writable() {
    if (!IsOpen())
        return Fail(kNotOpen);
    if (m_readOnly)
        return Fail(kAccessDenied);
    return true;
}

// ---- reading ------------------------------------------------------------------------------

bool EDataTable::Load(const Row& row, int key) {
    if (row.record.size() != m_rubric->GetRecordLength())
        return Fail(kBadRecordLength);
    std::memcpy(m_buf, row.record.data(), row.record.size());
    std::memset(m_buf + row.record.size(), 0, m_size - row.record.size());
    LoadLongFields(row.pos);
    if (HasCustomValues()) {
        std::string values;
        if (int status = m_customValues->Read(row.pos, values); status != kOk)
            return Fail(status);
        tx::dico::DecodeCustomValues(m_rubric->GetCustomSlots(), values, m_buf);
    }
    m_anchor.pos = row.pos;
    m_anchor.key = row.key;
    m_hasAnchor = true;
    m_curKey = key;
    m_status = kOk;
    CalcExtensions();
    m_keptRead.pos = -1;
    // Long fields read from the store are not kept: such a record is read again.
    if (m_keepRead && (m_blobFields.empty() || !m_readBlobs) &&
        m_db->Backend().ExcludesOtherWriters()) {
        m_keptRead.pos = row.pos;
        m_keptRead.key = key;
        m_keptRead.writes = tx::engine::ProcessWrites();
        m_keptRead.anchorKey = row.key;
        m_keptRead.buffer.assign(m_buf, m_buf + m_size);
    }
    if (m_readLinks)
        ReadLinks();
    return true;
}

bool EDataTable::LoadKeptRead(int32_t pos, int key) {
    // Nothing written and no transaction boundary since the read, and no other connection may
    // write meanwhile: the store still holds what was read.
    if (m_keptRead.pos != pos || m_keptRead.key != key ||
        m_keptRead.writes != tx::engine::ProcessWrites() || !m_db->Backend().ExcludesOtherWriters())
        return false;
    std::memcpy(m_buf, m_keptRead.buffer.data(), m_size);
    LoadLongFields(pos);
    m_anchor.pos = pos;
    m_anchor.key = m_keptRead.anchorKey;
    m_hasAnchor = true;
    m_curKey = key;
    m_status = kOk;
    if (m_readLinks)
        ReadLinks();
    return true;
}

void EDataTable::LoadLongFields(int32_t pos) {
    for (size_t b = 0; b < m_blobFields.size(); ++b) {
        if (m_readBlobs && LoadBlob(pos, b))
            continue;
        m_blobs[b] = EBlobValue();
        PutU32(m_buf + m_blobFields[b]->GetOffset(), 0);
    }
}

int32_t EDataTable::Seek(int key, const KeyInterval& interval, Direction dir, bool fromAnchor,
                         bool filtered) {
    Row& row = m_scratch;
    const Row* after = nullptr;
    if (fromAnchor) {
        if (!m_hasAnchor) {
            Fail(kNoCurrentRecord);
            return -1;
        }
        // The walk key changed since the last read: find its value for the anchor record.
        // Else the walk goes on from the anchor itself, which the cursor reads before the
        // record it finds replaces it.
        after = &m_anchor;
        if (key != m_curKey) {
            if (m_table->Read(m_anchor.pos, key, m_walkFrom) != kOk) {
                Fail(kNoCurrentRecord);
                return -1;
            }
            after = &m_walkFrom;
        }
    }
    // Where the walk stood, for when no record passes the filter.
    m_savedAnchor.pos = m_anchor.pos;
    m_savedAnchor.key = m_anchor.key;
    const int keyBefore = m_curKey;
    const bool hadAnchor = m_hasAnchor;
    bool refused = false;
    // Taken at the first record the filter refuses: a walk that finds its record at once never
    // asks the clock.
    std::chrono::steady_clock::time_point start;
    int shown = 0;
    long step = 0;
    for (;;) {
        int status = m_cursor->Seek(key, interval, dir, after, row);
        if (status == kOk && !Load(row, key))
            status = m_status;
        if (status == kOk && (!filtered || (IsInFilter() && IsInCondition()))) {
            if (shown)
                OnLongOperationEnded();
            m_curPos = row.pos;
            return m_curPos;
        }
        if (status == kOk && step == 0)
            start = std::chrono::steady_clock::now();
        if (status == kOk && LongOperationStep(start, shown, ++step)) {
            refused = true;
            m_walkFrom.pos = row.pos;
            m_walkFrom.key = row.key;
            after = &m_walkFrom;
            continue;
        }
        refused = refused || status == kOk;
        if (shown)
            OnLongOperationEnded();
        if (refused) {
            m_anchor.pos = m_savedAnchor.pos;
            m_anchor.key = m_savedAnchor.key;
            m_curKey = keyBefore;
            m_hasAnchor = hadAnchor;
            Row back;
            if (m_curPos >= 0 && m_table->Read(m_curPos, -1, back) == kOk)
                std::memcpy(m_buf, back.record.data(),
                            std::min<size_t>(back.record.size(), m_size));
            CalcExtensions();
        }
        Fail(status == kOk ? kStopped : status);
        return -1;
    }
}

bool EDataTable::LongOperationStep(std::chrono::steady_clock::time_point start, int& shown,
                                   long step) {
    if (step % kLongCheckEvery != 0)
        return true;
    if (!shown && std::chrono::steady_clock::now() - start < kLongAfter)
        return true;
    shown = 1;
    return OnLongOperationDetected(0);
}

bool EDataTable::SearchImage(int key, const void* value, int length, std::string& image) {
    if (!CheckKey(key) || value == nullptr || length < 0)
        return false;
    image = EncodeKeyImage(KeyAt(key), static_cast<const unsigned char*>(value), uint32_t(length));
    return true;
}

int32_t EDataTable::GetEqual(int key, const void* value, int length) {
    KeyInterval iv;
    if (!SearchImage(key, value, length, iv.low))
        return -1;
    iv.hasLow = true;
    if (iv.low.size() == KeyAt(key).Length()) {
        iv.exact = true;
    } else {
        iv.high = PrefixSuccessor(iv.low);
        iv.hasHigh = !iv.high.empty();
    }
    int32_t pos = Seek(key, iv, Direction::Forward, false, false);
    if (pos < 0 && m_status == kEndOfFile)
        m_status = kKeyNotFound;
    return pos;
}

int32_t EDataTable::GetEqualInRange(int key, const void* value, int length) {
    int32_t pos = GetEqual(key, value, length);
    if (pos >= 0 && !IsInRange()) {
        Fail(kKeyNotFound);
        return -1;
    }
    return pos;
}

int32_t EDataTable::GetGreaterEqual(int key, const void* value, int length) {
    KeyInterval iv;
    if (!SearchImage(key, value, length, iv.low))
        return -1;
    iv.hasLow = true;
    return Seek(key, iv, Direction::Forward, false, false);
}

int32_t EDataTable::GetLessEqual(int key, const void* value, int length) {
    std::string image;
    if (!SearchImage(key, value, length, image))
        return -1;
    KeyInterval iv;
    iv.high = PrefixSuccessor(image);
    iv.hasHigh = !iv.high.empty();
    return Seek(key, iv, Direction::Backward, false, false);
}

int32_t EDataTable::Walk(bool towardsEnd, bool fromStart) {
    int key = m_range.active ? m_range.key : m_curKey;
    if (!CheckKey(key))
        return -1;
    Direction dir = towardsEnd == m_forward ? Direction::Forward : Direction::Backward;
    KeyInterval iv = m_range.active ? m_range.interval : KeyInterval();
    return Seek(key, iv, dir, !fromStart, true);
}

int32_t EDataTable::GetFirst() {
    return Walk(true, true);
}
int32_t EDataTable::GetLast() {
    return Walk(false, true);
}
int32_t EDataTable::GetNext() {
    return Walk(true, false);
}
int32_t EDataTable::GetPrevious() {
    return Walk(false, false);
}

int32_t EDataTable::RePosAfter(int32_t after) {
    if (!IsOpen())
        return Fail(kNotOpen), -1;
    std::vector<StoredRow> next;
    if (const int status = m_table->ScanStored(after, 1, next); status != kOk)
        return Fail(status), -1;
    if (next.empty())
        return Fail(kEndOfFile), -1;
    return RePos(next.front().pos);
}

int32_t EDataTable::RePos(int32_t pos, bool lock) {
    if (!IsOpen())
        return Fail(kNotOpen), -1;
    // A table without keys can still be read by position; its walks need a key.
    int key = m_curKey < GetKeyCount() ? m_curKey : -1;
    // The lock comes first: the record read under it is the one its previous holder left.
    const bool newLock = lock && m_singleLock != pos;
    if (lock && !Lock(pos, true))
        return -1;
    if (lock && LoadKeptRead(pos, key)) {
        m_curPos = pos;
        return pos;
    }
    Row row;
    int status = m_table->Read(pos, key, row);
    if (status != kOk || !Load(row, key)) {
        if (newLock)
            ReleaseSingleLock();
        return Fail(status != kOk ? status : m_status), -1;
    }
    m_curPos = pos;
    return pos;
}

uint64_t EDataTable::ProcessWriteCount() {
    return tx::engine::ProcessWrites();
}

int32_t EDataTable::RePosKept(int32_t pos, const unsigned char* kept, bool lock) {
    if (!IsOpen())
        return Fail(kNotOpen), -1;
    if (lock && !Lock(pos, true))
        return -1;
    const int key = m_curKey < GetKeyCount() ? m_curKey : -1;
    LoadLongFields(pos);
    std::memcpy(m_buf, kept, m_size);
    m_anchor.pos = pos;
    m_anchor.key = key >= 0 ? EncodeRecordKey(KeyAt(key), m_buf) : std::string();
    m_hasAnchor = true;
    m_curKey = key;
    m_curPos = pos;
    m_status = kOk;
    if (m_readLinks)
        ReadLinks();
    return pos;
}

// ---- writing ------------------------------------------------------------------------------

std::vector<std::string> EDataTable::RecordKeys() const {
    std::vector<std::string> keys;
    keys.reserve(m_keys.size());
    for (const KeySpec& k : m_keys)
        keys.push_back(EncodeRecordKey(k, m_buf));
    return keys;
}

std::vector<const DVariable*> EDataTable::AutoIncrementsToFill() const {
    std::vector<const DVariable*> fields;
    for (const auto& v : m_rubric->GetVariables())
        if (v->IsAutoInc() && ReadInteger(m_buf + v->GetOffset(), v->GetType(), v->GetWidth()) == 0)
            fields.push_back(v.get());
    return fields;
}

void EDataTable::FillAutoIncrements(const std::vector<const DVariable*>& fields) {
    for (const DVariable* v : fields) {
        // The largest value so far: from the key that starts with the field, else by reading
        // every record.
        int64_t largest = 0;
        int byKey = -1;
        for (size_t k = 0; k < m_keys.size(); ++k)
            if (m_keys[k].segments[0].offset == v->GetOffset() &&
                (m_keys[k].segments[0].flags & tx::dico::kSegDescending) == 0)
                byKey = int(k);
        auto cursor = m_table->NewCursor();
        Row row;
        const Row* after = nullptr;
        while (cursor->Seek(byKey >= 0 ? byKey : 0, KeyInterval(), Direction::Backward, after,
                            row) == kOk) {
            if (row.record.size() == m_rubric->GetRecordLength())
                largest = std::max(
                    largest, ReadInteger(reinterpret_cast<const unsigned char*>(row.record.data()) +
                                             v->GetOffset(),
                                         v->GetType(), v->GetWidth()));
            if (byKey >= 0)
                break;
            after = &row;
        }
        tx::dico::WriteValue(m_buf + v->GetOffset(), v->GetType(), v->GetWidth(),
                             EVariant(largest + 1));
    }
}

bool EDataTable::SaveBlobs() {
    if (m_curPos < 0)
        return Fail(kNoCurrentRecord);
    for (size_t b = 0; b < m_blobFields.size(); ++b) {
        const unsigned char* slot = m_buf + m_blobFields[b]->GetOffset();
        if ((slot[0] & kBlobLoaded) == 0)
            continue;
        const EBlobValue& value = m_blobs[b];
        const std::string_view bytes(value.GetData() != nullptr ? value.GetData() : "",
                                     value.GetData() != nullptr ? value.GetSize() : 0);
        if (int status = m_table->WriteBlob(m_curPos, int(b), bytes); status != kOk)
            return Fail(status);
        m_blobs[b].ClearModified();
    }
    return true;
}

bool EDataTable::LoadBlob(int32_t pos, size_t blob) {
    std::string bytes;
    if (int status = m_table->ReadBlob(pos, int(blob), bytes); status != kOk)
        return Fail(status);
    if (!SetBlob(int(blob), bytes))
        return Fail(kBadRecordLength);
    m_blobs[blob].ClearModified();
    return true;
}

bool EDataTable::LoadBlobs() {
    if (m_curPos < 0)
        return Fail(kNoCurrentRecord);
    for (size_t b = 0; b < m_blobFields.size(); ++b)
        if (!LoadBlob(m_curPos, b))
            return false;
    return true;
}

int32_t EDataTable::Insert() {
    if (!Writable())
        return -1;
    // A record with long fields is written in two steps, which must stand or fall together;
    // an auto-increment value is chosen and written in one transaction, which keeps every
    // other writer out from its start, so no other writer chooses it too (a transaction
    // already open does: the single insert needs none of its own).
    const std::vector<const DVariable*> autoFields = AutoIncrementsToFill();
    bool wrap = !m_blobFields.empty() || HasCustomValues() ||
                (!autoFields.empty() && Session::Get().Depth() == 0);
    if (int begun = wrap ? Session::Get().Begin() : int(kOk); begun != kOk)
        return Fail(begun), -1;
    FillAutoIncrements(autoFields);
    SyncBlobSlots();
    std::vector<std::string> keys = RecordKeys();
    int32_t pos = -1;
    int status = m_table->Insert(
        std::string_view(reinterpret_cast<const char*>(m_buf), m_rubric->GetRecordLength()), keys,
        pos);
    if (!FinishWrite(status, pos, wrap)) {
        // The values chosen for a record that was not written are chosen again next time.
        for (const DVariable* v : autoFields)
            tx::dico::WriteValue(m_buf + v->GetOffset(), v->GetType(), v->GetWidth(), EVariant(0));
        return -1;
    }
    m_anchor.pos = pos;
    m_hasAnchor = size_t(m_curKey) < keys.size();
    m_anchor.key = m_hasAnchor ? keys[size_t(m_curKey)] : std::string();
    m_status = kOk;
    return pos;
}

bool EDataTable::FinishWrite(int status, int32_t pos, bool wrap) {
    const int32_t previous = m_curPos;
    if (status == kOk) {
        m_curPos = pos;
        if (!SaveBlobs())
            status = m_status;
        else if (HasCustomValues())
            status = m_customValues->Write(
                pos, tx::dico::EncodeCustomValues(m_rubric->GetCustomSlots(), m_buf));
    }
    if (wrap)
        status == kOk ? Session::Get().Commit() : Session::Get().Rollback();
    if (status != kOk) {
        m_curPos = previous;
        Fail(status);
        return false;
    }
    return true;
}

int32_t EDataTable::ResolvePos(int32_t pos) {
    if (pos == -1)
        pos = m_curPos;
    if (pos < 0)
        Fail(kNoCurrentRecord);
    return pos;
}

int32_t EDataTable::Update(int32_t pos) {
    if (!Writable() || (pos = ResolvePos(pos)) < 0)
        return -1;
    bool wrap = !m_blobFields.empty() || HasCustomValues();
    if (int begun = wrap ? Session::Get().Begin() : int(kOk); begun != kOk)
        return Fail(begun), -1;
    SyncBlobSlots();
    std::vector<std::string> keys = RecordKeys();
    int status = m_table->Update(
        pos, std::string_view(reinterpret_cast<const char*>(m_buf), m_rubric->GetRecordLength()),
        keys);
    const int32_t previous = m_curPos;
    if (!FinishWrite(status, pos, wrap))
        return -1;
    if (m_singleLock == pos)
        ReleaseSingleLock();
    if ((pos != previous || !m_hasAnchor) && size_t(m_curKey) < keys.size()) {
        // Updating another record than the one the walk stands on moves the walk to it.
        m_anchor.pos = pos;
        m_anchor.key = keys[size_t(m_curKey)];
        m_hasAnchor = true;
    }
    m_status = kOk;
    return pos;
}

int EDataTable::ReadStoredImage(int32_t pos, std::string& image) {
    image.clear();
    if (!IsOpen())
        return kNotOpen;
    Row row;
    if (int status = m_table->Read(pos, -1, row); status != kOk)
        return status;
    image = std::move(row.record);
    // Each long field with its size first, so that no two sets of values make one text.
    std::string part;
    auto append = [&] {
        const auto size = uint32_t(part.size());
        image.append(reinterpret_cast<const char*>(&size), sizeof size);
        image += part;
    };
    for (size_t b = 0; b < m_blobFields.size(); ++b) {
        if (int status = m_table->ReadBlob(pos, int(b), part); status != kOk)
            return status;
        append();
    }
    if (m_customValues) {
        if (int status = m_customValues->Read(pos, part); status != kOk)
            return status;
        append();
    }
    return kOk;
}

int32_t EDataTable::UpdateUnchanged(int32_t pos, std::string& asRead) {
    if (!Writable() || (pos = ResolvePos(pos)) < 0)
        return -1;
    if (int begun = Session::Get().Begin(); begun != kOk)
        return Fail(begun), -1;
    std::string stored;
    int status = ReadStoredImage(pos, stored);
    if (status == kOk && stored != asRead)
        status = kConflict;
    if (status == kOk && Update(pos) < 0)
        status = m_status;
    if (status == kOk)
        status = ReadStoredImage(pos, stored);
    if (status != kOk) {
        Session::Get().Rollback();
        return Fail(status), -1;
    }
    if (int committed = Session::Get().Commit(); committed != kOk)
        return Fail(committed), -1;
    asRead = std::move(stored);
    m_status = kOk;
    return pos;
}

int32_t EDataTable::UpdateOrInsert() {
    return m_curPos >= 0 ? Update(-1) : Insert();
}

bool EDataTable::DeleteOne(int32_t pos) {
    if (!Writable() || (pos = ResolvePos(pos)) < 0)
        return false;
    if (int status = m_table->Delete(pos); status != kOk)
        return Fail(status);
    // A value row left behind is never read again (positions are not reused): a failure to
    // drop it does not undo the deletion.
    if (m_customValues)
        m_customValues->Erase(pos);
    if (m_singleLock == pos)
        ReleaseSingleLock();
    if (pos == m_curPos)
        m_curPos = -1;
    m_status = kOk;
    return true;
}

bool EDataTable::DeleteLoop() {
    BeginDelete();
    bool ok = true;
    auto start = std::chrono::steady_clock::now();
    int shown = 0;
    long step = 0;
    for (int32_t pos = GetFirst(); pos >= 0; pos = GetNext()) {
        if (!DeleteOne(-1))
            ok = false;
        if (!LongOperationStep(start, shown, ++step)) {
            ok = false;
            break;
        }
    }
    if (shown)
        OnLongOperationEnded();
    EndDelete();
    if (ok)
        m_status = kOk;
    return ok;
}

// ---- ranges --------------------------------------------------------------------------------

bool EDataTable::SetKeyRange(int key, const void* low, int lowLength, const void* high,
                             int highLength) {
    bool hasLow = low != nullptr && lowLength > 0;
    bool hasHigh = high != nullptr && highLength > 0;
    if (!hasLow && !hasHigh) {
        m_range = Range();
        m_status = kOk;
        return true;
    }
    if (!CheckKey(key))
        return false;
    const KeySpec& spec = KeyAt(key);
    Range r;
    r.active = true;
    r.key = key;
    if (hasLow) {
        r.interval.low =
            EncodeKeyImage(spec, static_cast<const unsigned char*>(low), uint32_t(lowLength));
        r.interval.hasLow = true;
    }
    // Without a high bound the range is every key that begins with the low bound.
    std::string top = hasHigh ? EncodeKeyImage(spec, static_cast<const unsigned char*>(high),
                                               uint32_t(highLength))
                              : r.interval.low;
    r.interval.high = PrefixSuccessor(top);
    r.interval.hasHigh = !r.interval.high.empty();
    m_range = r;
    m_curKey = key;
    m_status = kOk;
    return true;
}

bool EDataTable::SetKeyRange(const sKeyRange& range) {
    // The record is packed: copy its lengths before taking references to them.
    int32_t lowGiven = range.lowLength, highGiven = range.highLength;
    int lowLength = std::clamp(lowGiven, 0, 255);
    int highLength = std::clamp(highGiven, 0, 255);
    return SetKeyRange(range.key, range.low, lowLength, highLength > 0 ? range.high : nullptr,
                       highLength);
}

bool EDataTable::SetKeyRange(EFieldKeyRange& range) {
    std::vector<unsigned char> low(range.Min().FieldsTotalSize());
    std::vector<unsigned char> high(range.Max().FieldsTotalSize());
    int lowLength = range.Min().Export(low.data(), -1);
    int highLength = range.Max().Export(high.data(), -1);
    return SetKeyRange(range.Key().KeyID(), low.data(), lowLength, high.data(), highLength);
}

void EDataTable::InitSegment(int key, int segment, const void* low, const void* high) {
    if (!CheckKey(key))
        return;
    const KeySpec& spec = KeyAt(key);
    if (m_segKey != key) {
        m_segKey = key;
        m_segLow.assign(spec.Length(), 0);
        m_segHigh.assign(spec.Length(), 0);
        m_segHasLow.assign(spec.segments.size(), false);
        m_segHasHigh.assign(spec.segments.size(), false);
    }
    if (segment < 0 || size_t(segment) >= spec.segments.size())
        return;
    uint32_t at = 0;
    for (int i = 0; i < segment; ++i)
        at += spec.segments[size_t(i)].width;
    uint32_t width = spec.segments[size_t(segment)].width;
    m_segHasLow[size_t(segment)] = low != nullptr;
    m_segHasHigh[size_t(segment)] = high != nullptr;
    if (low != nullptr)
        std::memcpy(m_segLow.data() + at, low, width);
    if (high != nullptr)
        std::memcpy(m_segHigh.data() + at, high, width);
}

bool EDataTable::ApplySegments() {
    if (m_segKey < 0)
        return SetKeyRange(0, nullptr, 0, nullptr, 0);
    const KeySpec& spec = KeyAt(m_segKey);
    // Each bound covers its leading segments that were given.
    auto length = [&](const std::vector<bool>& given) {
        int n = 0;
        for (size_t i = 0; i < given.size() && given[i]; ++i)
            n += int(spec.segments[i].width);
        return n;
    };
    int key = m_segKey;
    int lowLength = length(m_segHasLow);
    int highLength = length(m_segHasHigh);
    m_segKey = -1;
    return SetKeyRange(key, m_segLow.data(), lowLength, highLength > 0 ? m_segHigh.data() : nullptr,
                       highLength);
}

bool EDataTable::IsInRange() const {
    if (!m_range.active)
        return true;
    std::string k = EncodeRecordKey(KeyAt(m_range.key), m_buf);
    return (!m_range.interval.hasLow || k >= m_range.interval.low) &&
           (!m_range.interval.hasHigh || k < m_range.interval.high);
}

int64_t EDataTable::GetNbDatas(bool) {
    int64_t n = 0;
    if (!IsOpen())
        return Fail(kNotOpen), 0;
    if (int status = m_table->CountAll(n); status != kOk)
        return Fail(status), 0;
    return n;
}

int64_t EDataTable::GetNbRangeDatas() {
    int key = m_range.active ? m_range.key : m_curKey;
    if (!CheckKey(key))
        return 0;
    int64_t n = 0;
    if (int status = m_table->Count(key, m_range.active ? m_range.interval : KeyInterval(), n);
        status != kOk)
        return Fail(status), 0;
    return n;
}

// ---- locks and transactions ----------------------------------------------------------------

void EDataTable::ReleaseSingleLock() {
    if (m_singleLock >= 0 && m_db)
        Session::Get().ReleaseLock(m_db, GetTableNumber(), m_singleLock);
    m_singleLock = -1;
}

bool EDataTable::Lock(int32_t pos, bool wait) {
    if (!IsOpen())
        return Fail(kNotOpen);
    if ((pos = ResolvePos(pos)) < 0)
        return false;
    if (m_singleLock == pos)
        return true;
    ReleaseSingleLock();
    int status = m_db->AcquireLock(GetTableNumber(), pos, wait ? Session::Get().LockWaitMs() : 0);
    if (status != kOk)
        return Fail(status);
    m_singleLock = pos;
    m_status = kOk;
    return true;
}

void EDataTable::Unlock() {
    ReleaseSingleLock();
}

bool EDataTable::MultipleLock(int32_t pos, bool wait) {
    if (!IsOpen())
        return Fail(kNotOpen);
    if ((pos = ResolvePos(pos)) < 0)
        return false;
    int status = m_db->AcquireLock(GetTableNumber(), pos, wait ? Session::Get().LockWaitMs() : 0);
    if (status != kOk)
        return Fail(status);
    Session::Get().Pin(m_db);
    m_status = kOk;
    return true;
}

void EDataTable::UnlockMultiple(int32_t pos) {
    if (!IsOpen() || (pos = ResolvePos(pos)) < 0)
        return;
    Session::Get().ReleaseLock(m_db, GetTableNumber(), pos);
}

void EDataTable::UnlockMultipleAtOnce(int32_t pos) {
    if (IsOpen() && pos >= 0)
        Session::Get().ReleaseLock(m_db, GetTableNumber(), pos, true);
}

int EDataTable::HoldCount(int32_t pos) const {
    return IsOpen() && pos >= 0 ? m_db->HoldCount(GetTableNumber(), pos) : 0;
}

bool EDataTable::KeepLock(int32_t pos) {
    if (!IsOpen())
        return Fail(kNotOpen);
    if ((pos = ResolvePos(pos)) < 0)
        return false;
    if (int status = m_db->KeepLock(GetTableNumber(), pos); status != kOk)
        return Fail(status);
    m_status = kOk;
    return true;
}

bool EDataTable::IsConnectionLost() const {
    // A table the cut connection kept from opening tells it too.
    const std::shared_ptr<Database> db = m_db ? m_db : m_reached.lock();
    return db && db->Backend().ServerUnreachable();
}

bool EDataTable::StartTransaction() {
    int status = Session::Get().Begin();
    return status == kOk ? (m_status = kOk, true) : Fail(status);
}

bool EDataTable::CloseTransaction() {
    int status = Session::Get().Commit();
    return status == kOk ? (m_status = kOk, true) : Fail(status);
}

bool EDataTable::CommitBatch() {
    int status = Session::Get().CommitBatch();
    return status == kOk ? (m_status = kOk, true) : Fail(status);
}

bool EDataTable::AbortTransaction() {
    // The failure that led to the rollback stays the table's status: its caller tells the user
    // why nothing was written (a duplicate key, for example).
    int status = Session::Get().Rollback();
    return status == kOk ? true : Fail(status);
}

bool EDataTable::IsInTransaction() {
    return Session::Get().Depth() > 0;
}

int EDataTable::CheckFile() {
    if (!IsOpen())
        return kNotOpen;
    if (m_cursor)
        m_cursor->Reset();
    return m_db->Backend().Check();
}
