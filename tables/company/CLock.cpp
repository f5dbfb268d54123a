// Document locks.
#include "tables/company/CLock.h"

#include "dictionary/rec/Lock.h"
#include "dossier/AppContext.h"
#include "tables/company/LockRows.h"

#include <cstring>

namespace {
constexpr int kLockTable = tx::rec::Lock::kTable;
constexpr int kKeyLength = sizeof(sPieceKey);
} // namespace

CLock::CLock() : EDataTable(kLockTable) {}

int32_t CLock::GetEqualKey(const void* key, int keyNumber, int keyLength) {
    return GetEqual(keyNumber, key, keyLength);
}

int32_t CLock::GetEqualPiece(const sPieceKey& key) {
    const int32_t pos = GetEqualKey(&key, 0, kKeyLength);
    // A live holder's row is reported as it is; only a row whose holder has ended goes on to be
    // deleted.
    if (pos < 0 || !tx::tables::TakeIfHolderGone(*this, pos))
        return pos;
    // The base deletion is called because this class's own refuses rows that carry another user's
    // code.
    EDataTable::DeleteOne(pos);
    UnlockMultiple(pos);
    return -1;
}

// The insert itself decides who gets the document: there is no earlier read, so no gap in which
// another station could slip in.
int32_t CLock::LockPiece(const sPieceKey& key) {
    InitBuffer();
    std::memcpy(GetBuffer(), &key, kKeyLength);
    Rec().SetCodeUtilisateur(AppContext::Get().currentUser.c_str());
    const int32_t pos = Insert();
    if (pos >= 0)
        MultipleLock(pos, false);
    return pos;
}

bool CLock::DeleteOne(int32_t pos) {
    // The row must be in the buffer for the user check below; a negative position means the
    // current row.
    if (pos >= 0 && pos != GetCurrent() && RePos(pos) < 0)
        return false;
    if (Rec().CodeUtilisateur() != std::string_view(AppContext::Get().currentUser.c_str()))
        return false;
    const int32_t current = GetCurrent();
    if (!EDataTable::DeleteOne(current))
        return false;
    UnlockMultiple(current);
    return true;
}

bool CLock::DeleteStale() {
    SetKeyRange(0, nullptr, 0, nullptr, 0);
    return tx::tables::DeleteRowsOfEndedHolders(*this);
}
