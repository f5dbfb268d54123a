/*
 * Answers a request for a sort order with a key the file already has, or has the table add one.
 * Each path through Get queues one answer, good or bad, and Deliver later hands the queue over in
 * the order of the requests.
 */
#include "platform/engine/EIxIndexer.h"

#include "platform/engine/EDataTable.h"

#include <algorithm>

void EIxIndexer::Get(const EIxIndex& wanted, tx::engine::KeyValues values) {
    EIxIndexSet present;
    if (!EIxBtrvFile(m_table).Read(present)) {
        m_pending.push_back({wanted, m_table.IsError()});
        return;
    }
    if (const EIxIndex* found = present.ExistsStrongerThan(wanted)) {
        m_pending.push_back({*found, tx::engine::kOk});
        return;
    }
    // This must precede Encode and ToKeySpec, as the latter follows each variable pointer. An
    // empty order ends here too, since no index counts as stronger than it.
    if (wanted.Count() == 0 ||
        std::any_of(wanted.Segments().begin(), wanted.Segments().end(),
                    [](const EIxSegment& s) { return s.variable == nullptr; })) {
        m_pending.push_back({wanted, tx::engine::kBadKeyNumber});
        return;
    }
    const int key = m_table.AddExtraKey(
        wanted.Encode(), wanted.ToKeySpec(),
        [this](int64_t done, int64_t total) {
            // With no notify target the build runs on unstopped.
            return m_notify == nullptr || m_notify->OnIndexProgress(done, total);
        },
        values);
    if (key < 0) {
        m_pending.push_back({wanted, m_table.IsError()});
        return;
    }
    EIxIndex built = wanted;
    built.SetKeyNumber(key);
    m_pending.push_back({built, tx::engine::kOk});
}

bool EIxIndexer::Deliver() {
    if (m_pending.empty())
        return false;
    // The notify target may ask again from inside its handler: take the answers out first.
    // It may also let the indexer go: nothing of it is used after the first answer.
    std::deque<Answer> answers;
    answers.swap(m_pending);
    EIxINotify* notify = m_notify;
    for (const Answer& answer : answers) {
        // Without a target the answers are dropped, yet the result is still true.
        if (notify == nullptr)
            continue;
        if (answer.status == tx::engine::kOk)
            notify->OnDone(answer.index);
        else
            notify->OnError(answer.index, answer.status);
    }
    return true;
}
