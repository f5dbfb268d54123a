// Compound writes: the work runs in one transaction of the dossier, committed when it succeeds
// and rolled back whole when any step fails. `TableTransaction` is the scope form, for work that
// is not one function; `EnUneTransaction` runs a function that answers either whether it
// succeeded (bool) or the position it wrote (negative when it failed).
#pragma once

#include <cstdint>
#include <optional>
#include <type_traits>

class EDataTable;

// Started when built, committed by Finish(true), rolled back by Finish(false) or when the scope
// is left without Finish.
class TableTransaction {
public:
    explicit TableTransaction(EDataTable& table);
    ~TableTransaction();
    TableTransaction(const TableTransaction&) = delete;
    TableTransaction& operator=(const TableTransaction&) = delete;

    bool Started() const { return m_open; }
    // Commits when `ok`, else rolls back; true when the work is committed.
    bool Finish(bool ok);

private:
    EDataTable& m_table;
    bool m_open;
};

// Long runs of writes committed in batches, one transaction each, so that a stop or a failure
// keeps every committed batch whole: a failed write drops its own batch only.
class TransactionsParLots {
public:
    TransactionsParLots(EDataTable& table, int32_t taille) : m_table(table), m_taille(taille) {}
    TransactionsParLots(const TransactionsParLots&) = delete;
    TransactionsParLots& operator=(const TransactionsParLots&) = delete;

    // Before a write: the batch in progress, or a new one; false when none could be started.
    bool Ouvre();
    // After a write that succeeded: counted, and the batch committed once full; false when
    // that commit failed.
    bool Compte();
    // Commits the batch in progress; false when the commit failed (its writes are lost).
    bool Clot();
    // Rolls the batch in progress back.
    void Abandonne();
    // The writes committed.
    int32_t Valides() const { return m_valides; }

private:
    EDataTable& m_table;
    int32_t m_taille;
    std::optional<TableTransaction> m_lot;
    int32_t m_dansLot = 0;
    int32_t m_valides = 0;
};

// Runs `work` in a transaction kept only when it succeeded. A bool work answers whether it is
// committed; a position work answers its position, or -1 when nothing was written (the
// transaction could not start, the work failed or the commit did).
template <class Work> auto EnUneTransaction(EDataTable& table, Work&& work) {
    using Result = std::invoke_result_t<Work&>;
    TableTransaction transaction(table);
    if constexpr (std::is_same_v<Result, bool>) {
        return transaction.Started() && transaction.Finish(work());
    } else {
        static_assert(std::is_integral_v<Result>, "a work answers a bool or a position");
        if (!transaction.Started())
            return Result(-1);
        const Result result = work();
        return transaction.Finish(result >= 0) ? result : Result(-1);
    }
}
