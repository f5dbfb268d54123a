// The record engine's table over the storage of Backend.h.
#include "platform/engine/EDataTable.h"

#include "platform/dictionary/DDico.h"
#include "platform/engine/ESchema.h"
#include "platform/engine/Session.h"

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
    if (auto it = registry.owners.find(buf_); it != registry.owners.end() && it->second == this)
        registry.owners.erase(it);
    buf_ = buffer;
    size_ = size;
    if (buffer != nullptr)
        registry.owners[buffer] = this;
}

void EData::Bind(const DRubricTable* rubric) {
    rubric_ = rubric;
    own_.assign(rubric->GetBufferLength(), 0);
    SetBuffer(own_.data(), rubric->GetBufferLength());
    blobFields_.clear();
    for (const auto& v : rubric->GetVariables())
        if (v->GetType() == FieldType::Blob)
            blobFields_.push_back(v.get());
    blobs_.assign(blobFields_.size(), EBlobValue());
    savedBlobs_.clear();
    fields_.Attach(rubric, buf_);
}

void EData::InitBuffer() {
    if (buf_ != nullptr)
        std::memset(buf_, 0, size_);
    for (EBlobValue& b : blobs_)
        b = EBlobValue();
}

void EData::AttachBuffer(void* buffer, int size) {
    if (buffer == nullptr || rubric_ == nullptr || size < int(rubric_->GetBufferLength()))
        return; // a buffer too small for the record would be overrun
    SetBuffer(static_cast<unsigned char*>(buffer), uint32_t(size));
    fields_.Attach(rubric_, buf_);
}

void EData::DetachBuffer() {
    if (rubric_ == nullptr)
        return;
    SetBuffer(own_.data(), uint32_t(own_.size()));
    fields_.Attach(rubric_, buf_);
}

// The long field values go with the bytes, so that a restored record never meets the values of
// the record read in between (shared blocks: no bytes are copied).
void EData::SaveBuffer() {
    saved_.assign(buf_, buf_ + size_);
    savedBlobs_ = blobs_;
}

void EData::RestoreBuffer() {
    if (saved_.size() != size_)
        return;
    std::memcpy(buf_, saved_.data(), size_);
    // Element by element: fields hold the addresses of these values.
    for (size_t b = 0; b < blobs_.size() && b < savedBlobs_.size(); ++b)
        blobs_[b] = savedBlobs_[b];
}

void EData::SetBlobSlot(int blob, uint32_t flags) {
    unsigned char* slot = buf_ + blobFields_[size_t(blob)]->GetOffset();
    PutU32(slot, flags);
    PutU32(slot + 4, blobs_[size_t(blob)].GetSize());
}

bool EData::SetBlob(int blob, std::string_view data) {
    if (data.size() > EBlobValue::kMaxSize)
        return false;
    blobs_.at(size_t(blob)).Set(data.data(), uint32_t(data.size()));
    SetBlobSlot(blob, kBlobLoaded);
    return true;
}

EBlobValue* EData::GetBlobAt(uint32_t offset) {
    for (size_t b = 0; b < blobFields_.size(); ++b)
        if (blobFields_[b]->GetOffset() == offset)
            return &blobs_[b];
    return nullptr;
}

void EData::SyncBlobSlots() {
    for (size_t b = 0; b < blobFields_.size(); ++b)
        if (blobs_[b].IsModified())
            SetBlobSlot(int(b), kBlobLoaded);
}

void EData::AddLink(int linkIndex, EDataTable* table) {
    if (rubric_ == nullptr || linkIndex < 0 || size_t(linkIndex) >= rubric_->GetLinks().size())
        return;
    links_.push_back({rubric_->GetLinks()[size_t(linkIndex)].get(), table});
}

void EData::ReadLinks() {
    for (const LinkDesc& l : links_) {
        if (l.LinkedTable == nullptr)
            continue;
        std::vector<unsigned char> image;
        for (const DKeySegment& s : l.Link->GetSegments()) {
            const unsigned char* p = buf_ + s.variable->GetOffset();
            image.insert(image.end(), p, p + s.width);
        }
        l.LinkedTable->GetEqual(l.Link->GetTargetKey(), image.data(), int(image.size()));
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
    cursor_.reset();
    table_.reset();
    db_.reset();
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
    return Open(rubric, path, openMode, false, nullptr);
}

bool EDataTable::Open(const DRubric* rubric, const Chaine& path, int openMode, bool, const char*) {
    cursor_.reset();
    table_.reset();
    db_.reset();
    auto* table = dynamic_cast<const DRubricTable*>(rubric);
    if (table == nullptr)
        return Fail(kFileNotFound);
    if (rubric_ != table)
        Bind(table);
    path_ = path;
    readOnly_ = (openMode & 0xFF) == 254;
    keys_.clear();
    TableSpec spec;
    spec.number = table->GetAccelerator();
    spec.recordLength = table->GetRecordLength();
    spec.blobCount = int(blobFields_.size());
    for (const auto& k : table->GetKeys()) {
        KeySpec ks;
        ks.unique = k->IsUnique();
        for (const DKeySegment& s : k->GetSegments())
            ks.segments.push_back(
                {s.variable->GetOffset(), s.width, s.variable->GetType(), s.flags});
        keys_.push_back(ks);
        spec.uniqueKeys.push_back(ks.unique);
    }
    std::shared_ptr<Database> db;
    if (int status = Session::Get().OpenDatabase(path.c_str(), !readOnly_, db); status != kOk)
        return Fail(status);
    std::shared_ptr<BackendTable> bt;
    if (int status = db->Backend().OpenTable(spec, !readOnly_, bt); status != kOk)
        return Fail(status);
    db_ = db;
    table_ = bt;
    cursor_ = table_->NewCursor();
    curPos_ = -1;
    hasAnchor_ = false;
    range_ = Range();
    status_ = kOk;
    return true;
}

bool EDataTable::Fail(int status) {
    status_ = status;
    return false;
}

bool EDataTable::CheckKey(int key) {
    if (!IsOpen())
        return Fail(kNotOpen);
    if (key < 0 || size_t(key) >= keys_.size())
        return Fail(kBadKeyNumber);
    return true;
}

bool EDataTable::Writable() {
    if (!IsOpen())
        return Fail(kNotOpen);
    if (readOnly_)
        return Fail(kAccessDenied);
    return true;
}

// ---- reading ------------------------------------------------------------------------------

bool EDataTable::Load(const Row& row, int key) {
    if (row.record.size() != rubric_->GetRecordLength())
        return Fail(kBadRecordLength);
    std::memcpy(buf_, row.record.data(), row.record.size());
    std::memset(buf_ + row.record.size(), 0, size_ - row.record.size());
    for (size_t b = 0; b < blobFields_.size(); ++b) {
        if (readBlobs_ && LoadBlob(row.pos, b))
            continue;
        blobs_[b] = EBlobValue();
        PutU32(buf_ + blobFields_[b]->GetOffset(), 0);
    }
    anchor_.pos = row.pos;
    anchor_.key = row.key;
    hasAnchor_ = true;
    curKey_ = key;
    status_ = kOk;
    CalcExtensions();
    if (readLinks_)
        ReadLinks();
    return true;
}

int32_t EDataTable::Seek(int key, const KeyInterval& interval, Direction dir, bool fromAnchor,
                         bool filtered) {
    Row& row = scratch_;
    const Row* after = nullptr;
    if (fromAnchor) {
        if (!hasAnchor_) {
            Fail(kNoCurrentRecord);
            return -1;
        }
        walkFrom_.pos = anchor_.pos;
        walkFrom_.key = anchor_.key;
        // The walk key changed since the last read: find its value for the anchor record.
        if (key != curKey_ && table_->Read(anchor_.pos, key, walkFrom_) != kOk) {
            Fail(kNoCurrentRecord);
            return -1;
        }
        after = &walkFrom_;
    }
    // Where the walk stood, for when no record passes the filter.
    savedAnchor_.pos = anchor_.pos;
    savedAnchor_.key = anchor_.key;
    const int keyBefore = curKey_;
    const bool hadAnchor = hasAnchor_;
    bool refused = false;
    auto start = std::chrono::steady_clock::now();
    int shown = 0;
    long step = 0;
    for (;;) {
        int status = cursor_->Seek(key, interval, dir, after, row);
        if (status == kOk && !Load(row, key))
            status = status_;
        if (status == kOk && (!filtered || IsInFilter())) {
            if (shown)
                OnLongOperationEnded();
            curPos_ = row.pos;
            return curPos_;
        }
        if (status == kOk && LongOperationStep(start, shown, ++step)) {
            refused = true;
            walkFrom_.pos = row.pos;
            walkFrom_.key = row.key;
            after = &walkFrom_;
            continue;
        }
        refused = refused || status == kOk;
        if (shown)
            OnLongOperationEnded();
        if (refused) {
            anchor_.pos = savedAnchor_.pos;
            anchor_.key = savedAnchor_.key;
            curKey_ = keyBefore;
            hasAnchor_ = hadAnchor;
            Row back;
            if (curPos_ >= 0 && table_->Read(curPos_, -1, back) == kOk)
                std::memcpy(buf_, back.record.data(), std::min<size_t>(back.record.size(), size_));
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
    image = EncodeKeyImage(keys_[size_t(key)], static_cast<const unsigned char*>(value),
                           uint32_t(length));
    return true;
}

int32_t EDataTable::GetEqual(int key, const void* value, int length) {
    KeyInterval iv;
    if (!SearchImage(key, value, length, iv.low))
        return -1;
    iv.hasLow = true;
    if (iv.low.size() == keys_[size_t(key)].Length()) {
        iv.exact = true;
    } else {
        iv.high = PrefixSuccessor(iv.low);
        iv.hasHigh = !iv.high.empty();
    }
    int32_t pos = Seek(key, iv, Direction::Forward, false, false);
    if (pos < 0 && status_ == kEndOfFile)
        status_ = kKeyNotFound;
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
    int key = range_.active ? range_.key : curKey_;
    if (!CheckKey(key))
        return -1;
    Direction dir = towardsEnd == forward_ ? Direction::Forward : Direction::Backward;
    KeyInterval iv = range_.active ? range_.interval : KeyInterval();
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

int32_t EDataTable::RePos(int32_t pos, bool lock) {
    if (!IsOpen())
        return Fail(kNotOpen), -1;
    // A table without keys can still be read by position; its walks need a key.
    int key = size_t(curKey_) < keys_.size() ? curKey_ : -1;
    Row row;
    if (int status = table_->Read(pos, key, row); status != kOk) {
        Fail(status);
        return -1;
    }
    if (!Load(row, key))
        return -1;
    curPos_ = pos;
    if (lock && !Lock(pos, true))
        return -1;
    return pos;
}

// ---- writing ------------------------------------------------------------------------------

std::vector<std::string> EDataTable::RecordKeys() const {
    std::vector<std::string> keys;
    keys.reserve(keys_.size());
    for (const KeySpec& k : keys_)
        keys.push_back(EncodeRecordKey(k, buf_));
    return keys;
}

void EDataTable::FillAutoIncrements() {
    for (const auto& v : rubric_->GetVariables()) {
        if (!v->IsAutoInc() || ReadInteger(buf_ + v->GetOffset(), v->GetType(), v->GetWidth()) != 0)
            continue;
        // The largest value so far: from the key that starts with the field, else by reading
        // every record.
        int64_t largest = 0;
        int byKey = -1;
        for (size_t k = 0; k < keys_.size(); ++k)
            if (keys_[k].segments[0].offset == v->GetOffset() &&
                (keys_[k].segments[0].flags & tx::dico::kSegDescending) == 0)
                byKey = int(k);
        auto cursor = table_->NewCursor();
        Row row;
        const Row* after = nullptr;
        while (cursor->Seek(byKey >= 0 ? byKey : 0, KeyInterval(), Direction::Backward, after,
                            row) == kOk) {
            if (row.record.size() == rubric_->GetRecordLength())
                largest = std::max(
                    largest, ReadInteger(reinterpret_cast<const unsigned char*>(row.record.data()) +
                                             v->GetOffset(),
                                         v->GetType(), v->GetWidth()));
            if (byKey >= 0)
                break;
            after = &row;
        }
        tx::dico::WriteValue(buf_ + v->GetOffset(), v->GetType(), v->GetWidth(),
                             EVariant(largest + 1));
    }
}

bool EDataTable::SaveBlobs() {
    if (curPos_ < 0)
        return Fail(kNoCurrentRecord);
    for (size_t b = 0; b < blobFields_.size(); ++b) {
        const unsigned char* slot = buf_ + blobFields_[b]->GetOffset();
        if ((slot[0] & kBlobLoaded) == 0)
            continue;
        const EBlobValue& value = blobs_[b];
        const std::string_view bytes(value.GetData() != nullptr ? value.GetData() : "",
                                     value.GetData() != nullptr ? value.GetSize() : 0);
        if (int status = table_->WriteBlob(curPos_, int(b), bytes); status != kOk)
            return Fail(status);
        blobs_[b].ClearModified();
    }
    return true;
}

bool EDataTable::LoadBlob(int32_t pos, size_t blob) {
    std::string bytes;
    if (int status = table_->ReadBlob(pos, int(blob), bytes); status != kOk)
        return Fail(status);
    if (!SetBlob(int(blob), bytes))
        return Fail(kBadRecordLength);
    blobs_[blob].ClearModified();
    return true;
}

bool EDataTable::LoadBlobs() {
    if (curPos_ < 0)
        return Fail(kNoCurrentRecord);
    for (size_t b = 0; b < blobFields_.size(); ++b)
        if (!LoadBlob(curPos_, b))
            return false;
    return true;
}

int32_t EDataTable::Insert() {
    if (!Writable())
        return -1;
    // A record with long fields is written in two steps, which must stand or fall together.
    bool wrap = !blobFields_.empty();
    if (wrap && Session::Get().Begin() != kOk)
        return Fail(kTransactionError), -1;
    FillAutoIncrements();
    SyncBlobSlots();
    std::vector<std::string> keys = RecordKeys();
    int32_t pos = -1;
    int status = table_->Insert(
        std::string_view(reinterpret_cast<const char*>(buf_), rubric_->GetRecordLength()), keys,
        pos);
    if (!FinishWrite(status, pos, wrap))
        return -1;
    anchor_.pos = pos;
    hasAnchor_ = size_t(curKey_) < keys.size();
    anchor_.key = hasAnchor_ ? keys[size_t(curKey_)] : std::string();
    status_ = kOk;
    return pos;
}

bool EDataTable::FinishWrite(int status, int32_t pos, bool wrap) {
    const int32_t previous = curPos_;
    if (status == kOk) {
        curPos_ = pos;
        if (!SaveBlobs())
            status = status_;
    }
    if (wrap)
        status == kOk ? Session::Get().Commit() : Session::Get().Rollback();
    if (status != kOk) {
        curPos_ = previous;
        Fail(status);
        return false;
    }
    return true;
}

int32_t EDataTable::ResolvePos(int32_t pos) {
    if (pos == -1)
        pos = curPos_;
    if (pos < 0)
        Fail(kNoCurrentRecord);
    return pos;
}

int32_t EDataTable::Update(int32_t pos) {
    if (!Writable() || (pos = ResolvePos(pos)) < 0)
        return -1;
    bool wrap = !blobFields_.empty();
    if (wrap && Session::Get().Begin() != kOk)
        return Fail(kTransactionError), -1;
    SyncBlobSlots();
    std::vector<std::string> keys = RecordKeys();
    int status = table_->Update(
        pos, std::string_view(reinterpret_cast<const char*>(buf_), rubric_->GetRecordLength()),
        keys);
    const int32_t previous = curPos_;
    if (!FinishWrite(status, pos, wrap))
        return -1;
    if (singleLock_ == pos)
        ReleaseSingleLock();
    if ((pos != previous || !hasAnchor_) && size_t(curKey_) < keys.size()) {
        // Updating another record than the one the walk stands on moves the walk to it.
        anchor_.pos = pos;
        anchor_.key = keys[size_t(curKey_)];
        hasAnchor_ = true;
    }
    status_ = kOk;
    return pos;
}

int32_t EDataTable::UpdateOrInsert() {
    return curPos_ >= 0 ? Update(-1) : Insert();
}

bool EDataTable::DeleteOne(int32_t pos) {
    if (!Writable() || (pos = ResolvePos(pos)) < 0)
        return false;
    if (int status = table_->Delete(pos); status != kOk)
        return Fail(status);
    if (singleLock_ == pos)
        ReleaseSingleLock();
    if (pos == curPos_)
        curPos_ = -1;
    status_ = kOk;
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
        status_ = kOk;
    return ok;
}

// ---- ranges --------------------------------------------------------------------------------

bool EDataTable::SetKeyRange(int key, const void* low, int lowLength, const void* high,
                             int highLength) {
    bool hasLow = low != nullptr && lowLength > 0;
    bool hasHigh = high != nullptr && highLength > 0;
    if (!hasLow && !hasHigh) {
        range_ = Range();
        status_ = kOk;
        return true;
    }
    if (!CheckKey(key))
        return false;
    const KeySpec& spec = keys_[size_t(key)];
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
    range_ = r;
    curKey_ = key;
    status_ = kOk;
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
    const KeySpec& spec = keys_[size_t(key)];
    if (segKey_ != key) {
        segKey_ = key;
        segLow_.assign(spec.Length(), 0);
        segHigh_.assign(spec.Length(), 0);
        segHasLow_.assign(spec.segments.size(), false);
        segHasHigh_.assign(spec.segments.size(), false);
    }
    if (segment < 0 || size_t(segment) >= spec.segments.size())
        return;
    uint32_t at = 0;
    for (int i = 0; i < segment; ++i)
        at += spec.segments[size_t(i)].width;
    uint32_t width = spec.segments[size_t(segment)].width;
    segHasLow_[size_t(segment)] = low != nullptr;
    segHasHigh_[size_t(segment)] = high != nullptr;
    if (low != nullptr)
        std::memcpy(segLow_.data() + at, low, width);
    if (high != nullptr)
        std::memcpy(segHigh_.data() + at, high, width);
}

bool EDataTable::ApplySegments() {
    if (segKey_ < 0)
        return SetKeyRange(0, nullptr, 0, nullptr, 0);
    const KeySpec& spec = keys_[size_t(segKey_)];
    // Each bound covers its leading segments that were given.
    auto length = [&](const std::vector<bool>& given) {
        int n = 0;
        for (size_t i = 0; i < given.size() && given[i]; ++i)
            n += int(spec.segments[i].width);
        return n;
    };
    int key = segKey_;
    int lowLength = length(segHasLow_);
    int highLength = length(segHasHigh_);
    segKey_ = -1;
    return SetKeyRange(key, segLow_.data(), lowLength, highLength > 0 ? segHigh_.data() : nullptr,
                       highLength);
}

bool EDataTable::IsInRange() const {
    if (!range_.active)
        return true;
    std::string k = EncodeRecordKey(keys_[size_t(range_.key)], buf_);
    return (!range_.interval.hasLow || k >= range_.interval.low) &&
           (!range_.interval.hasHigh || k < range_.interval.high);
}

int64_t EDataTable::GetNbDatas(bool) {
    int64_t n = 0;
    if (!IsOpen())
        return Fail(kNotOpen), 0;
    if (int status = table_->CountAll(n); status != kOk)
        return Fail(status), 0;
    return n;
}

int64_t EDataTable::GetNbRangeDatas() {
    int key = range_.active ? range_.key : curKey_;
    if (!CheckKey(key))
        return 0;
    int64_t n = 0;
    if (int status = table_->Count(key, range_.active ? range_.interval : KeyInterval(), n);
        status != kOk)
        return Fail(status), 0;
    return n;
}

// ---- locks and transactions ----------------------------------------------------------------

void EDataTable::ReleaseSingleLock() {
    if (singleLock_ >= 0 && db_)
        db_->ReleaseLock(GetTableNumber(), singleLock_);
    singleLock_ = -1;
}

bool EDataTable::Lock(int32_t pos, bool wait) {
    if (!IsOpen())
        return Fail(kNotOpen);
    if ((pos = ResolvePos(pos)) < 0)
        return false;
    if (singleLock_ == pos)
        return true;
    ReleaseSingleLock();
    int status = db_->AcquireLock(GetTableNumber(), pos, wait ? Session::Get().LockWaitMs() : 0);
    if (status != kOk)
        return Fail(status);
    singleLock_ = pos;
    status_ = kOk;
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
    int status = db_->AcquireLock(GetTableNumber(), pos, wait ? Session::Get().LockWaitMs() : 0);
    if (status != kOk)
        return Fail(status);
    Session::Get().Pin(db_);
    status_ = kOk;
    return true;
}

void EDataTable::UnlockMultiple(int32_t pos) {
    if (!IsOpen() || (pos = ResolvePos(pos)) < 0)
        return;
    if (db_->HoldCount(GetTableNumber(), pos) > 0) {
        db_->ReleaseLock(GetTableNumber(), pos);
        Session::Get().Unpin(db_);
    }
}

int EDataTable::HoldCount(int32_t pos) const {
    return IsOpen() && pos >= 0 ? db_->HoldCount(GetTableNumber(), pos) : 0;
}

bool EDataTable::StartTransaction() {
    int status = Session::Get().Begin();
    return status == kOk ? (status_ = kOk, true) : Fail(status);
}

bool EDataTable::CloseTransaction() {
    int status = Session::Get().Commit();
    return status == kOk ? (status_ = kOk, true) : Fail(status);
}

bool EDataTable::AbortTransaction() {
    int status = Session::Get().Rollback();
    return status == kOk ? (status_ = kOk, true) : Fail(status);
}

bool EDataTable::IsInTransaction() {
    return Session::Get().Depth() > 0;
}

int EDataTable::CheckFile() {
    if (!IsOpen())
        return kNotOpen;
    if (cursor_)
        cursor_->Reset();
    return db_->Backend().Check();
}
