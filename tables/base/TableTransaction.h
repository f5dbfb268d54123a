// One transaction around a compound write: started when built, committed by Finish(true),
// rolled back by Finish(false) or when the scope is left without Finish.
#pragma once

class EDataTable;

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
