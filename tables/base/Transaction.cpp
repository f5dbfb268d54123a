// The scope of a compound write.
#include "tables/base/Transaction.h"

#include "platform/engine/EDataTable.h"

TableTransaction::TableTransaction(EDataTable& table)
    : m_table(table), m_open(table.StartTransaction()) {}

TableTransaction::~TableTransaction() {
    if (m_open)
        m_table.AbortTransaction();
}

bool TableTransaction::Finish(bool ok) {
    if (!m_open)
        return false;
    m_open = false;
    if (ok && m_table.CloseTransaction())
        return true;
    if (ok)
        return false;
    m_table.AbortTransaction();
    return false;
}
