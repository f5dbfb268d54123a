// Record locks and transactions of a table object, through the session of its thread and the
// process's holds on its database.
#include "platform/engine/EDataTable.h"

#include "platform/engine/Session.h"

using namespace tx::engine;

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
