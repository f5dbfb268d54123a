// The scope of a compound write.
#include "tables/base/Transaction.h"

#include "platform/engine/EDataTable.h"

TableTransaction::TableTransaction(EDataTable& table)
    : m_table(table), m_open(table.StartTransaction()) {}

TableTransaction::~TableTransaction() {
    // Reached with the transaction still open only when Finish was not called, as on an early
    // return.
    if (m_open)
        m_table.AbortTransaction();
}

bool TableTransaction::Finish(bool ok) {
    if (!m_open)
        return false;
    // Cleared before the outcome is known, so that neither the destructor nor a second Finish ends
    // the transaction again.
    m_open = false;
    if (ok && m_table.CloseTransaction())
        return true;
    if (ok)
        return false;
    m_table.AbortTransaction();
    return false;
}

bool TransactionsParLots::Ouvre() {
    if (!m_lot)
        m_lot.emplace(m_table);
    if (m_lot->Started())
        return true;
    // A batch that did not start is dropped, so the next Ouvre tries afresh.
    Abandonne();
    return false;
}

bool TransactionsParLots::Compte() {
    // With a size of 3, two calls only count and the third commits the batch.
    return ++m_dansLot < m_taille || Clot();
}

bool TransactionsParLots::Clot() {
    if (!m_lot)
        return true;
    const bool ok = m_lot->Finish(true);
    // Only committed work enters m_valides; a failed batch's count is discarded below.
    if (ok)
        m_valides += m_dansLot;
    m_lot.reset();
    m_dansLot = 0;
    return ok;
}

void TransactionsParLots::Abandonne() {
    m_lot.reset(); // an open batch rolls back
    m_dansLot = 0;
}
