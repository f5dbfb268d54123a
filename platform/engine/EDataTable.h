// The record engine's table: a keyed, positioned cursor over one dictionary table with its own
// record buffer (the stored part, then the computed part). Reads fill the buffer; Insert and
// Update write it. Results follow one rule: positioning, Insert and Update give the record
// position or -1, and IsError() gives the status of the last call.
//
// Walks (GetFirst/GetNext/GetLast/GetPrevious) follow the current key inside the key range,
// skip the records that IsInFilter or the condition (SetCondition) refuses, and go on from the last
// record read even when it was updated (whatever its new key) or deleted: the next record is the
// one after the place the walk had reached. Seeks by key (GetEqual, GetGreaterEqual, GetLessEqual)
// ignore the range and the filter.
#pragma once

#include "platform/dictionary/FieldSet.h"
#include "platform/engine/Backend.h"
#include "platform/engine/BlobValue.h"
#include "platform/engine/CustomValueStore.h"
#include "platform/engine/KeyCodec.h"
#include "platform/filters/CCondition.h"

#include <chrono>
#include <memory>
#include <string>
#include <vector>

class ESchema;
class EDataTable;
namespace tx::engine {
class Database;
}

#pragma pack(push, 1)
// Key range record: key number, low value and length, high value and length.
struct sKeyRange {
    int32_t key;
    unsigned char low[255];
    int32_t lowLength;
    unsigned char high[255];
    int32_t highLength;
};
#pragma pack(pop)
static_assert(sizeof(sKeyRange) == 522, "sKeyRange is a fixed layout");

// The part of a table object that lives on its buffer: buffer, filter, links, blobs, hooks.
class EData {
public:
    struct LinkDesc {
        const DLink* Link;
        EDataTable* LinkedTable;
    };

    EData() = default;
    EData(const EData&) = delete;
    EData& operator=(const EData&) = delete;
    virtual ~EData();

    // The table object whose buffer starts at `buffer`, or null: how a field bound to a record
    // address finds the long field values that go with that record.
    static EData* FromBuffer(const void* buffer);

    int IsError() const { return m_status; }
    const DRubricTable* GetRubric() const { return m_rubric; }

    unsigned char* GetBuffer() const { return m_buf; }
    int GetSizeBuffer() const { return int(m_size); }
    virtual void InitBuffer();
    virtual void AttachBuffer(void* buffer, int size);
    virtual void DetachBuffer();
    virtual void SaveBuffer();
    virtual void RestoreBuffer();
    const unsigned char* GetSaveBuffer() const {
        return m_saved.empty() ? nullptr : m_saved.data();
    }
    virtual void CalcExtensions() {}
    virtual bool IsInFilter() { return true; }

    void SetFilter(void* value, int kind) {
        m_filterValue = value;
        m_filterKind = kind;
    }
    void* GetFilterValue() const { return m_filterValue; }
    int GetFilterKind() const { return m_filterKind; }
    // A saved filter's condition that walks also require (null: none); shared so that whoever
    // chose it may keep it too.
    void SetCondition(std::shared_ptr<const CCondition> condition) {
        m_condition = std::move(condition);
    }
    const CCondition* GetCondition() const { return m_condition.get(); }
    bool IsCondition() const { return m_condition != nullptr; }
    // Whether the walks are filtered: a filter value or a condition is set.
    bool IsFilter() const { return m_filterValue != nullptr || m_filterKind != 0 || IsCondition(); }
    // Whether the record in the buffer meets the condition (true without one).
    virtual bool IsInCondition() const { return !m_condition || m_condition->Evaluate(m_buf); }

    // Links: read after every read while switched on; SetReadLinks answers the old setting.
    bool SetReadLinks(bool on) {
        bool old = m_readLinks;
        m_readLinks = on;
        return old;
    }
    bool MustReadLinks() const { return m_readLinks; }
    void AddLink(int linkIndex, EDataTable* table);
    void RemoveLinks() { m_links.clear(); }
    std::vector<LinkDesc>& Links() { return m_links; }
    virtual void ReadLinks();

    // Long fields: loaded with each read while switched on. A long field's 8-byte slot holds
    // plain data, its flags (bit 0: loaded) and its size, never a reference: records are copied
    // byte for byte. Its value, with the bytes, is kept here, one per long field, for as long as
    // this object lives. A value written through (marked modified) is saved by the next Insert
    // or Update; a value not loaded is empty and leaves the stored bytes as they are.
    void ReadBlobs(bool on) { m_readBlobs = on; }
    bool MustReadBlobs() const { return m_readBlobs; }
    const EBlobValue& GetBlob(int blob) const { return m_blobs.at(size_t(blob)); }
    // False (nothing changed) for bytes above the size a long field can hold.
    bool SetBlob(int blob, std::string_view data);
    int GetBlobCount() const { return int(m_blobFields.size()); }
    // The value of the long field at that offset of the record; null when there is none.
    EBlobValue* GetBlobAt(uint32_t offset);

    EFieldSet& Fields() { return m_fields; }
    // Walk direction: false makes GetFirst give the last record and GetNext the previous one.
    void SetOrder(bool forward) { m_forward = forward; }

    // Called while a long operation runs; returning false stops it.
    virtual bool OnLongOperationDetected(int) { return true; }
    virtual void OnLongOperationEnded() {}

protected:
    void Bind(const DRubricTable* rubric);
    // Every change of buffer goes through here, so that FromBuffer knows it.
    void SetBuffer(unsigned char* buffer, uint32_t size);
    void SetBlobSlot(int blob, uint32_t flags);
    // Long field values written through since they were loaded get a loaded slot with their
    // size, so that the record written next carries it and their bytes are saved.
    void SyncBlobSlots();

    int m_status = tx::engine::kOk;
    const DRubricTable* m_rubric = nullptr;
    std::vector<unsigned char> m_own;
    std::vector<unsigned char> m_saved;
    unsigned char* m_buf = nullptr;
    uint32_t m_size = 0;
    void* m_filterValue = nullptr;
    int m_filterKind = 0;
    std::shared_ptr<const CCondition> m_condition;
    bool m_readLinks = false;
    bool m_readBlobs = false;
    bool m_forward = true;
    std::vector<LinkDesc> m_links;
    std::vector<const DVariable*> m_blobFields;
    std::vector<EBlobValue> m_blobs;
    std::vector<EBlobValue> m_savedBlobs;
    EFieldSet m_fields;
};

class EDataTable : public EData {
public:
    // Not opened; Open or the other constructors open it.
    EDataTable();
    // The table with this dictionary number in the dossier's data (placement 0).
    explicit EDataTable(int tableNumber, ESchema* schema = nullptr);
    // (table number, file name or null, placement, open mode, flag). Open mode 254 is
    // read-only.
    EDataTable(int tableNumber, const char* fileName, int placement, int openMode, bool flag,
               ESchema* schema = nullptr);
    ~EDataTable() override;

    // Opens a table described by `rubric` in the database file at `path`, creating both when
    // missing; kTemporaryOpen (with any other bits) opens a private temporary table of this
    // process, which nothing needs after a crash. The owner name is accepted for the callers'
    // sake: the database file's access rights protect it.
    static constexpr int kTemporaryOpen = 0x1000;
    virtual bool Open(const DRubric* rubric, const Chaine& path, int openMode, bool flag,
                      const char* ownerName);
    bool IsOpen() const { return m_table != nullptr; }
    const Chaine& GetPathFileName() const { return m_path; }
    uint32_t GetTableNumber() const { return m_rubric != nullptr ? m_rubric->GetAccelerator() : 0; }

    virtual int32_t GetEqual(int key, const void* value, int length);
    virtual int32_t GetEqualInRange(int key, const void* value, int length);
    virtual int32_t GetGreaterEqual(int key, const void* value, int length);
    virtual int32_t GetLessEqual(int key, const void* value, int length);
    virtual int32_t GetFirst();
    virtual int32_t GetLast();
    virtual int32_t GetNext();
    virtual int32_t GetPrevious();
    virtual int32_t RePos(int32_t pos, bool lock = false);
    // The record stored next after position `after` (-1: the first), read as RePos reads it:
    // the walk of a table without keys, in the order of positions. Its position, -1 past the
    // last.
    int32_t RePosAfter(int32_t after);
    // RePos without reading the store: the buffer takes `kept` (a whole buffer the caller keeps
    // of what it is about to write at pos, computed part included), the links and long fields
    // are read as after a read, the walk stands on the kept key values.
    int32_t RePosKept(int32_t pos, const unsigned char* kept, bool lock = false);
    // While on, the last record read inside a transaction that keeps every other writer out
    // is kept in memory as read, so that RePos with a lock on it (taking it to rewrite it)
    // does not read it again while this process has written nothing since.
    void KeepReadForLock(bool on) {
        m_keepRead = on;
        m_keptRead.pos = -1;
    }
    // While on, every update reads the stored row again to compare the record with, its keys'
    // stored values included, instead of going by the record as this object last read or wrote
    // it: for a rewrite meant to work out anew keys the store may hold wrong.
    void CompareWithStored(bool on) { m_compareWithStored = on; }
    int32_t GetCurrent() const { return m_curPos; }
    // Grows with every write of this process to any table: a copy of a buffer taken before it
    // grew may no longer be what the store holds.
    static uint64_t ProcessWriteCount();
    int CurKey() const { return m_curKey; }
    void SetCurKey(int key) { m_curKey = key; }

    virtual int32_t Insert();
    virtual int32_t Update(int32_t pos = -1);
    virtual int32_t UpdateOrInsert();
    // The record at pos as stored, its long fields and custom values with it, as one text that
    // changes whenever the record is written with other values: what a window that shows the
    // record keeps of what it read. The buffer is left as it is.
    int ReadStoredImage(int32_t pos, std::string& image);
    // Update (of the buffer, at pos) of a record read as `asRead` (ReadStoredImage): when the
    // stored record is no longer that (another station, or another table object, wrote it
    // since), nothing is written and the answer is -1 with status kConflict. The check and the
    // write are one transaction, which keeps every other writer out; on success `asRead`
    // becomes the image of what was written.
    int32_t UpdateUnchanged(int32_t pos, std::string& asRead);
    virtual bool DeleteOne(int32_t pos = -1);
    virtual bool DeleteLoop();
    virtual void BeginDelete() { ++m_deleting; }
    virtual void EndDelete() {
        if (m_deleting > 0)
            --m_deleting;
    }

    // Key range on one key; a low bound alone is prefix equality; no bounds lift the range.
    virtual bool SetKeyRange(int key, const void* low, int lowLength, const void* high,
                             int highLength);
    virtual bool SetKeyRange(const sKeyRange& range);
    virtual bool SetKeyRange(EFieldKeyRange& range);
    // Builds a range segment by segment: bytes of segment `segment` of `key` for the low and
    // high bounds (null: open). Apply with ApplySegments.
    void InitSegment(int key, int segment, const void* low, const void* high);
    bool ApplySegments();
    bool IsInRange() const;
    bool HasRange() const { return m_range.active; }

    // The engine's own count of the records of the table.
    virtual int64_t GetNbDatas(bool exact);
    // Records inside the current range (filter not applied).
    int64_t GetNbRangeDatas();

    // Record locks. Lock holds one record for this object (a new Lock releases the previous
    // one; Update, DeleteOne and Unlock release it); MultipleLock counts holds in the process
    // until UnlockMultiple. Without wait a record held by another process gives status 84.
    // A lock let go inside a transaction is held until the transaction ends. RePos with lock
    // takes the lock before it reads.
    virtual bool Lock(int32_t pos = -1, bool wait = true);
    virtual void Unlock();
    virtual bool MultipleLock(int32_t pos = -1, bool wait = true);
    virtual void UnlockMultiple(int32_t pos = -1);
    // UnlockMultiple now, even inside a transaction: for a lock that guards no record the
    // transaction writes (a program's mark that it is running, a probe of another's).
    void UnlockMultipleAtOnce(int32_t pos);
    // How many holds this process has on a record, through every table object.
    int HoldCount(int32_t pos) const;
    // Whether this process still holds its lock on the record (Session.h, Database::KeepLock):
    // a lock a server dropped with a cut connection is taken again without waiting. False
    // with status 84 when another station holds it now, 8 when this process holds none.
    bool KeepLock(int32_t pos);
    // Whether the server the table lies on cannot be reached now (a failure to tell as a lost
    // connection, not as a missing record).
    bool IsConnectionLost() const;

    virtual bool StartTransaction();
    virtual bool CloseTransaction();
    virtual bool AbortTransaction();
    // The open outermost transaction committed as a batch of a long piece of work and the next
    // one begun (BackendDatabase::CommitBatch); false when that failed, the transaction then
    // rolled back and ended.
    bool CommitBatch();
    static bool IsInTransaction();

    // Every table object already walks with a cursor of its own.
    bool GetExclusiveCursor(bool = true) { return IsOpen(); }

    bool LoadBlobs();
    bool SaveBlobs();
    // Whether reads and writes carry the values of the dossier's custom fields: the table has
    // some and its buffer has room for them (a buffer attached at the compiled length leaves
    // the stored values as they are).
    bool HasCustomValues() const {
        return m_customValues && m_size >= m_rubric->GetFullBufferLength();
    }

    // Keys the storage keeps beside the declared ones, for orders no declared key serves
    // (ExtraKeys.h): their key numbers follow the declared keys' (GetKeyCount counts both), and
    // every table object on the same file sees a key as soon as it is added.
    int GetKeyCount() const;
    std::vector<std::string> GetExtraKeyNames() const;
    // Adds one, named `name`, its values made for every record first (`progress`: records done
    // of total, false stops), or left to each record's next write (KeyValues::ByNextWrites,
    // for a table about to be rewritten whole); its key number, or -1 (IsError()). Outside any
    // transaction.
    int AddExtraKey(const std::string& name, const tx::engine::KeySpec& spec,
                    const tx::engine::BuildProgress& progress,
                    tx::engine::KeyValues values = tx::engine::KeyValues::Now);
    // The extra keys' values that records still lack (left to their next write), made; false
    // when that fails (IsError()). Outside any transaction; nothing on a table opened for
    // reading only.
    bool MakeMissingKeyValues();

    // Integrity check of the database file under this table.
    int CheckFile();

protected:
    bool Fail(int status);

private:
    bool OpenNumber(int tableNumber, const char* fileName, int placement, int openMode,
                    ESchema* schema);
    bool OpenFile(const DRubric* rubric, const Chaine& path, tx::engine::OpenMode mode);
    bool CheckKey(int key);
    const tx::engine::KeySpec& KeyAt(int key) const;
    // The stored image of a searched key value; false for a bad key or a missing value.
    bool SearchImage(int key, const void* value, int length, std::string& image);
    bool Writable();
    // The first record of `interval` in `dir` (after the walk's place when `fromAnchor`),
    // skipping what IsInFilter refuses when `filtered`.
    int32_t Seek(int key, const tx::engine::KeyInterval& interval, tx::engine::Direction dir,
                 bool fromAnchor, bool filtered);
    int32_t Walk(bool towardsEnd, bool fromStart);
    bool Load(const tx::engine::RowView& row, int key);
    // The record at pos as the last read left the buffer, when it still is what the store
    // holds (KeepReadForLock); false otherwise.
    bool LoadKeptRead(int32_t pos, int key);
    // The long field values of the record at pos, or their empty slots when not read.
    void LoadLongFields(int32_t pos);
    // Reads long field `blob` of the record at pos into its value (loaded, not modified).
    bool LoadBlob(int32_t pos, size_t blob);
    std::vector<std::string> RecordKeys() const;
    // The auto-increment fields left at zero, then each set to the largest value so far plus 1.
    std::vector<const DVariable*> AutoIncrementsToFill() const;
    void FillAutoIncrements(const std::vector<const DVariable*>& fields);
    // After the row at pos was written with status: its long fields saved, the transaction
    // opened for them (wrap) closed, and on failure the current record put back. False on
    // failure.
    bool FinishWrite(int status, int32_t pos, bool wrap);
    int32_t ResolvePos(int32_t pos);
    void ReleaseSingleLock();
    bool LongOperationStep(std::chrono::steady_clock::time_point start, int& shown, long step);

    struct Range {
        bool active = false;
        int key = 0;
        tx::engine::KeyInterval interval;
    };

    std::shared_ptr<tx::engine::Database> m_db;
    // The database of the last opening, even one that failed (IsConnectionLost).
    std::weak_ptr<tx::engine::Database> m_reached;
    std::shared_ptr<tx::engine::BackendTable> m_table;
    std::unique_ptr<tx::engine::BackendCursor> m_cursor;
    std::unique_ptr<tx::engine::CustomValueStore> m_customValues;
    Chaine m_path;
    std::vector<tx::engine::KeySpec> m_keys;
    bool m_readOnly = false;
    int32_t m_curPos = -1;
    int m_curKey = 0;
    // Kept to reuse their storage from read to read.
    tx::engine::Row m_walkFrom;
    tx::engine::Row m_savedAnchor;
    tx::engine::Row m_anchor; // where the walk is: key value and position of the last record read
    bool m_hasAnchor = false;
    Range m_range;
    int32_t m_singleLock = -1;
    struct KeptRead {
        int32_t pos = -1;
        int key = 0;
        uint64_t writes = 0;
        std::string anchorKey;
        std::vector<unsigned char> buffer;
    };
    bool m_keepRead = false;
    KeptRead m_keptRead;
    // The record last read or written at `pos`, as the store holds it for as long as nothing
    // writes the table's rows (BackendTable::RowsStamp) and the transaction keeps every other
    // writer out: what an update of it compares with instead of reading it again.
    struct StoredImage {
        int32_t pos = -1;
        uint64_t writes = 0;
        std::string record;
    };
    StoredImage m_stored;
    bool m_compareWithStored = false;
    // Keeps `record` as the image of pos when it can be trusted, else forgets the image.
    void KeepStoredImage(int32_t pos, std::string_view record);
    // The image of pos, when it still is what the store holds; null otherwise.
    const std::string* TrustedImage(int32_t pos) const;
    int m_deleting = 0;
    std::vector<unsigned char> m_segLow, m_segHigh;
    std::vector<bool> m_segHasLow, m_segHasHigh;
    int m_segKey = -1;
};
