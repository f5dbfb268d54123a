// Record-card locks.
#include "tables/company/CLockRecord.h"

#include "dictionary/rec/LockRecord.h"
#include "dossier/AppContext.h"
#include "tables/company/LockRows.h"

#include <cstring>

using tx::rec::LockRecord;

namespace {

constexpr int kLockRecordTable = tx::rec::LockRecord::kTable;
constexpr uint32_t kPosteWidth = LockRecord::kPosteIdWidth;
// Table number and position, the part of the key that the rows of every station showing the same
// record share.
constexpr int kRecordKeyLength = 8;
constexpr int kLockKeyLength = kRecordKeyLength + int(kPosteWidth);

// The station identifier as the rows hold it: padded with zero bytes to the field's width.
struct PaddedPoste {
    char bytes[kPosteWidth] = {};
    // Copying one byte less than the width keeps the last byte zero. Rows are compared over the
    // full width, so the padding must be the same each time.
    PaddedPoste() { CLockRecord::GetPosteId().CopyPadded(bytes, kPosteWidth - 1, '\0'); }
};

} // namespace

CLockRecord::CLockRecord() : GDataTable(kLockRecordTable) {}

Chaine CLockRecord::GetPosteId() {
    return AppContext::Get().StationId();
}

// `poste` must hold the full kPosteWidth bytes, as PaddedPoste does. A row that is found is left
// in the buffer, where the callers read its count.
int32_t CLockRecord::ReadRow(int32_t table, int32_t pos, const char* poste) {
    unsigned char key[kLockKeyLength];
    tx::rec::LockRecord k(key);
    k.SetNumTable(table);
    k.SetPosition(pos);
    std::memcpy(key + LockRecord::kPosteIdOffset, poste, kPosteWidth);
    return GetEqual(0, key, kLockKeyLength);
}

void CLockRecord::LockRecord(int32_t table, int32_t pos) {
    if (pos == -1)
        return;
    CLockRecord locks;
    PaddedPoste poste;
    const bool found = locks.ReadRow(table, pos, poste.bytes) >= 0;
    if (!found) {
        locks.InitBuffer();
        locks.Rec().SetNumTable(table);
        locks.Rec().SetPosition(pos);
        std::memcpy(locks.GetBuffer() + LockRecord::kPosteIdOffset, poste.bytes, kPosteWidth);
        locks.Rec().SetNbUtilisations(0);
    }
    // The first card takes a new row from 0 to 1, a second card rewrites it with 2.
    locks.Rec().SetNbUtilisations(locks.Rec().NbUtilisations() + 1);
    const int32_t row = found ? locks.Update(-1) : locks.Insert();
    // One engine hold is taken per card, on top of the count; UnlockRecord gives one back each
    // time.
    if (row >= 0)
        locks.MultipleLock(row, false);
}

void CLockRecord::UnlockRecord(int32_t table, int32_t pos) {
    if (pos == -1)
        return;
    CLockRecord locks;
    PaddedPoste poste;
    const int32_t row = locks.ReadRow(table, pos, poste.bytes);
    if (row < 0)
        return;
    // The count before this release decides below: from 2 the row is rewritten with 1 and stays,
    // from 1 or 0 it is deleted.
    const uint32_t count = locks.Rec().NbUtilisations();
    // The count is unsigned, so 0 must not be decremented: it would wrap to a huge value.
    locks.Rec().SetNbUtilisations(count > 0 ? count - 1 : 0);
    locks.UnlockMultiple(row);
    if (count > 1) {
        locks.Update(row);
        return;
    }
    // The last hold goes: whatever hold is left on the row goes with it.
    while (locks.HoldCount(row) > 0)
        locks.UnlockMultiple(row);
    locks.DeleteOne(row);
}

// Walks the rows of all stations for one record. This station's row is judged by its count, the
// others by whether their engine lock can be taken.
CLockRecord::Uses CLockRecord::RecordUses(int32_t table, int32_t pos, uint32_t ownUses) {
    Uses uses;
    if (pos == -1)
        return uses;
    CLockRecord locks;
    unsigned char key[kRecordKeyLength];
    tx::rec::LockRecord k(key);
    k.SetNumTable(table);
    k.SetPosition(pos);
    locks.SetKeyRange(0, key, kRecordKeyLength, nullptr, 0);
    PaddedPoste poste;
    for (int32_t row = locks.GetFirst(); row >= 0; row = locks.GetNext()) {
        if (std::memcmp(locks.GetBuffer() + LockRecord::kPosteIdOffset, poste.bytes, kPosteWidth) ==
            0) {
            // With `ownUses` at 1, a count of 1 is the asking card alone and a count of 2 means
            // another card shows the record.
            uses.here = uses.here || locks.Rec().NbUtilisations() > ownUses;
            continue;
        }
        // A refused lock means a running holder. A lock that is granted was only a probe and is
        // let go below, or this station would itself pass for the holder; the row stays in place.
        if (!locks.MultipleLock(row, false)) {
            uses.elsewhere = true;
            continue;
        }
        locks.UnlockMultiple(row);
    }
    return uses;
}

bool CLockRecord::DeleteLocksPoste() {
    CLockRecord locks;
    return tx::tables::DeleteRowsOfEndedHolders(locks);
}
