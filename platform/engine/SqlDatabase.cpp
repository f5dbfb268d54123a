// The catalogue of an SQL database: tables checked against the dictionary, made when missing,
// and listed for copies.
#include "platform/engine/SqlDatabase.h"

#include "platform/engine/ReadAheadCursor.h"
#include "platform/engine/SqlTable.h"

#include <atomic>

namespace tx::engine {

namespace {

std::atomic<uint64_t> g_processWrites{0};

// The layout text the catalogue keeps for a table: one letter per key (u unique, d
// duplicates), then the number of long fields.
std::string TableLayout(const TableSpec& spec) {
    std::string layout;
    for (bool unique : spec.uniqueKeys)
        layout += unique ? 'u' : 'd';
    return layout + std::to_string(spec.blobCount);
}

// The spec of a stored table from its catalogue entry; false for a layout text that is not one.
bool ParseTableLayout(uint32_t number, uint32_t recordLength, std::string_view layout,
                      TableSpec& spec) {
    spec = TableSpec();
    spec.number = number;
    spec.recordLength = recordLength;
    size_t i = 0;
    for (; i < layout.size() && (layout[i] == 'u' || layout[i] == 'd'); ++i)
        spec.uniqueKeys.push_back(layout[i] == 'u');
    if (i == layout.size() || layout.size() - i > 3)
        return false;
    for (; i < layout.size(); ++i) {
        if (layout[i] < '0' || layout[i] > '9')
            return false;
        spec.blobCount = spec.blobCount * 10 + (layout[i] - '0');
    }
    return true;
}

} // namespace

std::string TableName(uint32_t number) {
    return "t" + std::to_string(number);
}

uint64_t ProcessWrites() {
    return g_processWrites.load(std::memory_order_relaxed);
}

void CountProcessWrite() {
    g_processWrites.fetch_add(1, std::memory_order_relaxed);
}

int SqlDatabase::RunRows(const std::string& name, const std::function<std::string()>& sql,
                         const SqlArgs& args, std::vector<Row>& rows, size_t& count) {
    count = 0;
    return Run(name, sql, args, [&](const SqlRow& found) {
        Row& row = rows[count++];
        row.pos = int32_t(found.Int(0));
        row.record.assign(found.Bytes(1));
        row.key.assign(found.Bytes(2));
    });
}

int SqlDatabase::OpenRowStream(const std::string&, const std::function<std::string()>&,
                               const SqlArgs&, std::unique_ptr<RowStream>& stream) {
    stream.reset();
    return kOk;
}

int SqlDatabase::FindInCatalogue(const TableSpec& spec) {
    bool listed = false;
    bool matches = false;
    const std::string layout = TableLayout(spec);
    const std::string placeholder = Placeholder(1, SqlType::Int32);
    int status = Run(
        "tx_find_table",
        [&] { return "SELECT reclen, layout FROM tx_tables WHERE number = " + placeholder; },
        SqlArgs().Int32(int32_t(spec.number)),
        [&](const SqlRow& row) {
            listed = true;
            matches = row.Int(0) == int64_t(spec.recordLength) && row.Bytes(1) == layout;
        });
    if (status != kOk)
        return status;
    if (!listed)
        return kFileNotFound;
    if (!matches)
        return kBadRecordLength;
    bool held = false;
    if (status = HasTable(TableName(spec.number), held); status != kOk)
        return status;
    return held ? kOk : kNotAValidFile;
}

// Under the writers' turn, so that the table is made once whoever else asks for it at the same
// time; in a savepoint when a transaction is open, so that a failed creation does not spoil it.
int SqlDatabase::CreateTable(const TableSpec& spec) {
    return InTransaction(*this, [&] {
        // Another connection may have made it while this one waited: it is checked as any other.
        if (int found = FindInCatalogue(spec); found != kFileNotFound)
            return found;
        BeforeWrite();
        const std::string name = TableName(spec.number);
        std::string sql = "CREATE TABLE IF NOT EXISTS " + name + "(" + PositionColumn() + ", rec " +
                          BytesType() + " NOT NULL";
        for (size_t k = 0; k < spec.uniqueKeys.size(); ++k)
            sql += ", " + KeyColumn(int(k)) + " " + BytesType() + " NOT NULL";
        for (int b = 0; b < spec.blobCount; ++b)
            sql += ", b" + std::to_string(b) + " " + BytesType();
        int status = Exec(sql + ")");
        for (size_t k = 0; status == kOk && k < spec.uniqueKeys.size(); ++k) {
            const std::string col = KeyColumn(int(k));
            status = Exec(std::string("CREATE ") + (spec.uniqueKeys[k] ? "UNIQUE " : "") +
                          "INDEX IF NOT EXISTS " + name + "_" + col + " ON " + name +
                          IndexColumns(col, spec.uniqueKeys[k]));
        }
        if (status != kOk)
            return status;
        const std::string layout = TableLayout(spec);
        return Run(
            "tx_add_table",
            [&] {
                return "INSERT INTO tx_tables(number, reclen, layout) VALUES(" +
                       Placeholder(1, SqlType::Int32) + ", " + Placeholder(2, SqlType::Int32) +
                       ", " + Placeholder(3, SqlType::Text) + ")";
            },
            SqlArgs().Int32(int32_t(spec.number)).Int32(int32_t(spec.recordLength)).Text(layout));
    });
}

int SqlDatabase::OpenTable(const TableSpec& spec, bool create,
                           std::shared_ptr<BackendTable>& table) {
    if (auto known = m_tables.find(spec.number); known != m_tables.end()) {
        // Opened before in another layout (the catalogue's, while the program declares more
        // keys): refused as the catalogue refuses it, so that the opener can add its keys.
        if (TableLayout(known->second->Spec()) != TableLayout(spec) ||
            known->second->Spec().recordLength != spec.recordLength)
            return kBadRecordLength;
        table = known->second;
        return kOk;
    }
    // An update binds the record, every key and the position.
    if (spec.uniqueKeys.size() + 2 > MaxParams())
        return kBadKeyNumber;
    int status = FindInCatalogue(spec);
    if (status == kFileNotFound && create)
        status = CreateTable(spec);
    if (status != kOk)
        return status;
    auto opened = std::make_shared<SqlTable>(*this, spec);
    if (status = opened->LoadExtraKeys(!m_readOnly); status != kOk)
        return status;
    m_tables[spec.number] = opened;
    table = opened;
    return kOk;
}

int SqlDatabase::SetRecordLength(uint32_t number, uint32_t length) {
    BeforeWrite();
    const int status = Run(
        "tx_set_reclen",
        [&] {
            return "UPDATE tx_tables SET reclen = " + Placeholder(1, SqlType::Int32) +
                   " WHERE number = " + Placeholder(2, SqlType::Int32);
        },
        SqlArgs().Int32(int32_t(length)).Int32(int32_t(number)));
    if (status == kOk)
        m_tables.erase(number);
    return status;
}

int SqlDatabase::SetKeyLayout(const TableSpec& spec) {
    BeforeWrite();
    const int status = Run(
        "tx_set_layout",
        [&] {
            return "UPDATE tx_tables SET layout = " + Placeholder(1, SqlType::Text) +
                   " WHERE number = " + Placeholder(2, SqlType::Int32);
        },
        SqlArgs().Text(TableLayout(spec)).Int32(int32_t(spec.number)));
    if (status == kOk)
        m_tables.erase(spec.number);
    return status;
}

int SqlDatabase::ListTables(std::vector<TableSpec>& tables) {
    tables.clear();
    bool valid = true;
    int status = Run(
        "tx_list_tables",
        [] { return "SELECT number, reclen, layout FROM tx_tables ORDER BY number"; }, SqlArgs(),
        [&](const SqlRow& row) {
            TableSpec spec;
            valid = valid && ParseTableLayout(uint32_t(row.Int(0)), uint32_t(row.Int(1)),
                                              row.Bytes(2), spec);
            tables.push_back(spec);
        });
    if (status != kOk)
        return status;
    return valid ? kOk : kNotAValidFile;
}

void SqlDatabase::ReloadExtraKeys() {
    for (auto& [number, table] : m_tables)
        table->LoadExtraKeys(false);
}

} // namespace tx::engine
