// One table of an SQL database (SqlDatabase.h): records, key intervals, long fields, copies
// and extra keys, through the database's dialect and primitives. Its statements are run by
// name on the database's connection, so a table opened again finds them prepared.
#pragma once

#include "platform/engine/Backend.h"
#include "platform/engine/ExtraKeys.h"
#include "platform/engine/SqlStatement.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tx::engine {

class SqlDatabase;

class SqlTable : public BackendTable, public std::enable_shared_from_this<SqlTable> {
public:
    SqlTable(SqlDatabase& db, const TableSpec& spec);

    int Insert(std::string_view record, const std::vector<std::string>& keys,
               int32_t& pos) override;
    int Update(int32_t pos, std::string_view record, const std::vector<std::string>& keys,
               const KnownRow* known = nullptr) override;
    int Delete(int32_t pos) override;
    int Read(int32_t pos, int key, Row& row) override;
    int Count(int key, const KeyInterval& interval, int64_t& count) override;
    int CountAll(int64_t& count) override;
    int ReadBlob(int32_t pos, int blob, std::string& data) override;
    int WriteBlob(int32_t pos, int blob, std::string_view data) override;
    std::unique_ptr<BackendCursor> NewCursor() override;
    int ScanStored(int32_t after, size_t limit, std::vector<StoredRow>& rows) override;
    int InsertStored(const StoredRow& row) override;
    int LastPosition(int64_t& last) override;
    uint64_t RowsStamp() const override;
    int KeepPositionsAbove(int64_t last) override;
    const std::vector<ExtraKey>& ExtraKeys() const override { return m_extra; }
    int AddExtraKey(const ExtraKey& key, const BuildProgress& progress, KeyValues values) override;
    int MakeMissingKeyValues() override;
    // Makes the values of declared key `key`, a column just added to the table, from every
    // record, then its index.
    int MakeKeyValues(int key, const KeySpec& spec);
    // The extra keys the catalogue lists; with `repair`, the values a program that does not
    // know them left empty are made.
    int LoadExtraKeys(bool repair);

    SqlDatabase& Db() const { return m_db; }
    size_t KeyCount() const { return m_spec.uniqueKeys.size() + m_extra.size(); }
    bool IsUnique(int key) const {
        return size_t(key) < m_spec.uniqueKeys.size() && m_spec.uniqueKeys[size_t(key)];
    }
    const std::string& Name() const { return m_name; }
    const TableSpec& Spec() const { return m_spec; }
    // Statement text in the database's dialect.
    SqlText Sql(std::string text) const;
    // Runs the statement of one shape of this table, made by `sql` at its first use on the
    // connection.
    int Run(int shape, const std::function<std::string()>& sql, const SqlArgs& args,
            const SqlRows& rows = {}, int64_t* changed = nullptr);
    int Run(const std::string& shape, const std::function<std::string()>& sql, const SqlArgs& args,
            const SqlRows& rows = {}, int64_t* changed = nullptr);
    // The connection's name of this table's statement of shape `shape`.
    std::string StatementName(const std::string& shape) const;

private:
    // The record at `pos` and every key value as stored (none: not filled yet).
    int ReadStored(int32_t pos, std::string& record, std::vector<std::optional<std::string>>& keys,
                   bool& found);
    // Up to `limit` records (position and record) after position `after` that have no value
    // for key `key`, in position order.
    int WithoutValue(int key, int32_t after, size_t limit, std::vector<StoredRow>& rows);
    // Makes the values of key `key` for the records that have none.
    int FillColumn(int key, const KeySpec& spec, int64_t total, const BuildProgress& progress);

    SqlDatabase& m_db;
    TableSpec m_spec;
    std::string m_name;
    std::vector<ExtraKey> m_extra;
    // The database's stamp at the last write of this table's rows.
    uint64_t m_written = 0;
    // Whether some record may still lack the value of an extra key (KeyValues::ByNextWrites, or
    // a key another connection added): an update that does not read the stored row then
    // writes every extra key's value.
    bool m_extraMayLack = false;
};

// The name of the column of key `key`.
std::string KeyColumn(int key);

// Runs `work` in a transaction of `db`: committed when it answers kOk, else rolled back.
int InTransaction(BackendDatabase& db, const std::function<int()>& work);

} // namespace tx::engine
