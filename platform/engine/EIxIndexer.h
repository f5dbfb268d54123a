// Builds, on request, an index of a table for an order no index of its file serves, and tells
// the asker when it is there. The answer comes later, through Deliver (a dialog's timer, the
// application's idle time), never inside Get: the asker may still be busy with the request.
// The build itself runs inside Get, in one transaction of the storage: the values of the new
// key are made record by record, with the progress told to the asker, who may stop it (then
// nothing is kept and the answer is an error).
#pragma once

#include "platform/engine/Backend.h"
#include "platform/engine/EIxIndex.h"

#include <cstdint>
#include <deque>

class EDataTable;

class EIxINotify {
public:
    virtual ~EIxINotify() = default;
    // `built` serves the order asked for; its key number walks it.
    virtual void OnDone(const EIxIndex& built) = 0;
    // No index for `wanted`: status of the engine (kStopped when the asker stopped it).
    virtual void OnError(const EIxIndex& wanted, int status) = 0;
    // Records done of total while an index is built; false stops the build.
    virtual bool OnIndexProgress(int64_t, int64_t) { return true; }
};

class EIxIndexer {
public:
    // `table` is the open table whose file gets the index; it must outlive the indexer.
    EIxIndexer(EIxINotify* notify, EDataTable& table) : m_notify(notify), m_table(table) {}

    // Asks for an index serving `wanted`: one the file has (at least as strong), else a new
    // extra key of the storage, its values made as `values` says (EDataTable::AddExtraKey).
    void Get(const EIxIndex& wanted, tx::engine::KeyValues values = tx::engine::KeyValues::Now);
    // Hands the waiting answers to the notify target; true when there was one.
    bool Deliver();
    bool HasPending() const { return !m_pending.empty(); }

private:
    struct Answer {
        EIxIndex index;
        int status;
    };

    EIxINotify* m_notify;
    EDataTable& m_table;
    std::deque<Answer> m_pending;
};
