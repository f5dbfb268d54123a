// Work in a table's database while no other process has it open: for as long as the object
// lives (and, made inside a transaction, until that transaction ends) no other process can open
// the database, and this one's record locks are only counted (Database::WorkAlone). Where
// another process has it open already, nothing changes.
#pragma once

#include <memory>

class EDataTable;

namespace tx::engine {

class Database;

class AloneInDatabase {
public:
    explicit AloneInDatabase(EDataTable& table);
    ~AloneInDatabase();
    AloneInDatabase(const AloneInDatabase&) = delete;
    AloneInDatabase& operator=(const AloneInDatabase&) = delete;

    // Whether the database is worked in alone (by this object or an enclosing one).
    bool Alone() const;

private:
    std::shared_ptr<Database> m_db;
    // This object began working alone, and ends it.
    bool m_began = false;
};

} // namespace tx::engine
