// Opening a table object: its dictionary table bound, its database file reached and its stored
// table opened (declared keys added to a table stored before them), its keys and extra keys.
#include "platform/engine/EDataTable.h"

#include "platform/dictionary/DDico.h"
#include "platform/engine/DeclaredKeys.h"
#include "platform/engine/ESchema.h"
#include "platform/engine/ExtraKeys.h"
#include "platform/engine/OpenDatabaseAt.h"
#include "platform/engine/SqlDatabase.h"

using namespace tx::engine;

EDataTable::EDataTable() = default;

EDataTable::EDataTable(int tableNumber, ESchema* schema) {
    OpenNumber(tableNumber, nullptr, 0, 0, schema);
}

EDataTable::EDataTable(int tableNumber, const char* fileName, int placement, int openMode, bool,
                       ESchema* schema) {
    OpenNumber(tableNumber, fileName, placement, openMode, schema);
}

// The lock goes first, while the table and database it was taken through are still held; then the
// cursor and custom values go before the table and database they work on.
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
    // Bound here already, so OpenFile finds the same rubric and does not bind a second time.
    Bind(rubric);
    Chaine path = schema->GetPathFile(*rubric, placement, fileName);
    if (path.IsEmpty())
        return Fail(kBadName);
    // A negative placement gives a temporary table unless the low byte of the mode asks for
    // read-only, which goes through Open below.
    if (placement < 0 && (openMode & 0xFF) != 254)
        return OpenFile(rubric, path, OpenMode::Temporary);
    // Run from a constructor, this virtual call reaches EDataTable's own Open, not a derived
    // class's override.
    return Open(rubric, path, openMode, false, nullptr);
}

bool EDataTable::Open(const DRubric* rubric, const Chaine& path, int openMode, bool, const char*) {
    // Read-only is tested first and wins over kTemporaryOpen: mode 0x10FE has low byte 254 and
    // opens read-only.
    if ((openMode & 0xFF) == 254)
        return OpenFile(rubric, path, OpenMode::ReadOnly);
    return OpenFile(rubric, path,
                    (openMode & kTemporaryOpen) != 0 ? OpenMode::Temporary : OpenMode::Create);
}

bool EDataTable::OpenFile(const DRubric* rubric, const Chaine& path, OpenMode mode) {
    // The former table is let go before anything can fail, so after a failed opening IsOpen() is
    // false rather than true for the old file.
    m_cursor.reset();
    m_customValues.reset();
    m_table.reset();
    m_db.reset();
    auto* table = dynamic_cast<const DRubricTable*>(rubric);
    if (table == nullptr)
        return Fail(kFileNotFound);
    // Bind allocates a new zeroed buffer and empties the long field values, so reopening the same
    // dictionary table skips it and keeps the buffer in use, even one attached by the caller.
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
        // The two lists are filled in step: key n has its segments in m_keys[n] and its unique
        // flag in spec.uniqueKeys[n].
        spec.uniqueKeys.push_back(ks.unique);
    }
    std::shared_ptr<Database> db;
    if (int status = OpenDatabaseAt(path, mode, db); status != kOk)
        return Fail(status);
    // Noted before the table is opened, so that it is known even when a later step fails; the weak
    // pointer does not keep the database open.
    m_reached = db;
    std::shared_ptr<BackendTable> bt;
    int opened = db->Backend().OpenTable(spec, !m_readOnly, bt);
    // A table stored before the program declared its last keys gets them now.
    if (auto* sql = dynamic_cast<SqlDatabase*>(&db->Backend());
        opened == kBadRecordLength && sql != nullptr && !m_readOnly &&
        AddDeclaredKeys(*sql, spec, m_keys) == kOk)
        opened = db->Backend().OpenTable(spec, true, bt);
    // When the keys could not be added, `opened` still holds kBadRecordLength, and that is the
    // status the caller gets.
    if (opened != kOk)
        return Fail(opened);
    if (!table->GetCustomVariables().empty())
        if (int status =
                CustomValueStore::Open(db->Backend(), spec.number, m_readOnly, m_customValues);
            status != kOk)
            return Fail(status);
    // The members that make the object open are set only after the last step that can fail.
    m_db = db;
    m_table = bt;
    m_cursor = m_table->NewCursor();
    // Position, stored image, walk place and range all belong to the table opened before and would
    // point at unrelated records in this one.
    m_curPos = -1;
    m_stored.pos = -1;
    m_hasAnchor = false;
    m_range = Range();
    m_status = kOk;
    return true;
}

bool EDataTable::Fail(int status) {
    m_status = status;
    return false;
}

// Accepts declared and extra key numbers alike, and must pass before KeyAt, which checks no
// bounds.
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

// With three declared keys, key 4 is extra key 1. An extra key number needs an open table, since
// m_table is used without a test.
const KeySpec& EDataTable::KeyAt(int key) const {
    return size_t(key) < m_keys.size() ? m_keys[size_t(key)]
                                       : m_table->ExtraKeys()[size_t(key) - m_keys.size()].spec;
}

// In key number order: name i belongs to key m_keys.size() + i.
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
    // The comma records the status through Fail, then returns -1 in place of its false.
    if (int status = m_table->AddExtraKey(key, progress, values); status != kOk)
        return Fail(status), -1;
    m_cursor->Reset();
    m_status = kOk;
    // The new key takes the last number: the first extra key beside three declared ones makes the
    // count 4 and is key 3.
    return GetKeyCount() - 1;
}

bool EDataTable::MakeMissingKeyValues() {
    // Opened for reading only: left to the next opening for writing, which makes them.
    if (IsOpen() && m_readOnly)
        return true;
    // The read-only case has returned above, so this refuses only a table that is not open.
    if (!Writable())
        return false;
    if (int status = m_table->MakeMissingKeyValues(); status != kOk)
        return Fail(status);
    m_cursor->Reset();
    m_status = kOk;
    return true;
}

bool EDataTable::Writable() {
    // Tested before m_readOnly, which a failed opening may have left set.
    if (!IsOpen())
        return Fail(kNotOpen);
    if (m_readOnly)
        return Fail(kAccessDenied);
    return true;
}

// The result is returned directly and m_status is left alone, so IsError() still tells of the call
// before.
int EDataTable::CheckFile() {
    if (!IsOpen())
        return kNotOpen;
    if (m_cursor)
        m_cursor->Reset();
    return m_db->Backend().Check();
}
