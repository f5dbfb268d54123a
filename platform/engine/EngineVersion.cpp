/*
 * Asks an open table's SQL database for its version text and reads the major and minor numbers
 * from it. GetEngineVersion runs the query, then the parser, and a failure at either step gives
 * false with the caller's version untouched.
 */
#include "platform/engine/EngineVersion.h"

#include "platform/engine/EDataTable.h"
#include "platform/engine/OpenDatabaseAt.h"
#include "platform/engine/Session.h"
#include "platform/engine/SqlDatabase.h"

#include <charconv>

namespace tx::engine {

namespace {

// Reads the number at the start of `text` and steps over it.
bool TakeVersionNumber(std::string_view& text, int& number) {
    // from_chars accepts a leading minus, which is why the parser tests for negative numbers; a
    // number too large for int is an error here.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end == text.data())
        return false;
    text.remove_prefix(size_t(end - text.data()));
    return true;
}

} // namespace

int SqlDatabase::ReadEngineVersion(std::string& text) {
    text.clear();
    return Run(
        "tx_engine_version", [this] { return std::string(EngineVersionQuery()); }, SqlArgs(),
        [&](const SqlRow& row) { text.assign(row.Bytes(0)); });
}

bool ParseEngineVersion(std::string_view text, EngineVersion& version) {
    EngineVersion read;
    if (!TakeVersionNumber(text, read.major) || text.empty() || text.front() != '.')
        return false;
    text.remove_prefix(1);
    // Text after the minor number is ignored: "16.4 beta" gives 16 and 4, while "16" alone fails
    // for want of a dot.
    if (!TakeVersionNumber(text, read.minor) || read.major < 0 || read.minor < 0)
        return false;
    version = read;
    return true;
}

bool GetEngineVersion(EDataTable& table, EngineVersion& version) {
    if (!table.IsOpen())
        return false;
    // The table's database is open already: asking for it to read opens nothing new.
    std::shared_ptr<Database> db;
    if (OpenDatabaseAt(table.GetPathFileName(), OpenMode::ReadOnly, db) != kOk)
        return false;
    // A backend that is not SQL gives null here, and the answer is false.
    auto* sql = dynamic_cast<SqlDatabase*>(&db->Backend());
    std::string text;
    return sql != nullptr && sql->ReadEngineVersion(text) == kOk &&
           ParseEngineVersion(text, version);
}

} // namespace tx::engine
