// One connection to a PostgreSQL server over libpq. Statements are prepared once per connection
// under a name (the connection remembers which it has) and run with binary parameters and
// binary results; every value is a parameter. A connection that the server cut (a restart) can
// be made again: its prepared statements are then gone and are prepared again at their next
// run. Error texts and notices of the server are never kept or shown: they may quote
// connection details.
#pragma once

#include "platform/engine/SqlStatement.h"

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

typedef struct pg_conn PGconn;
typedef struct pg_result PGresult;

namespace tx::engine {

class PgResult {
public:
    PgResult() = default;
    explicit PgResult(PGresult* result) : m_result(result) {}
    PGresult* Get() const { return m_result.get(); }
    int Rows() const;
    std::string_view Bytes(int row, int col) const;
    // A binary integer or boolean of any width.
    int64_t Int(int row, int col) const;
    bool IsNull(int row, int col) const;
    // The command tag the server answered ("COMMIT", "ROLLBACK", ...).
    std::string_view Command() const;
    // Rows that a write changed.
    int64_t Changed() const;

private:
    struct Clear {
        void operator()(PGresult* result) const;
    };
    std::unique_ptr<PGresult, Clear> m_result;
};

class PgConnection {
public:
    PgConnection() = default;
    PgConnection(const PgConnection&) = delete;
    PgConnection& operator=(const PgConnection&) = delete;
    ~PgConnection();

    // Connects through a service of the standard service file; kFileNotFound when it cannot.
    int Connect(const std::string& service);
    // True when the connection is gone (the server cut it, or it never came).
    bool Broken() const;
    // Reads what the server sent meanwhile, without asking it anything: false when it has cut
    // the connection.
    bool Alive();
    // Connects again with the same settings; the statements prepared before are forgotten.
    int Reconnect();
    // A command without parameters or results (several, separated by ';').
    int Exec(const std::string& sql);
    // Runs the statement prepared under `name`, preparing it from `sql` first when this
    // connection has not got it.
    int Run(const std::string& name, const std::function<std::string()>& sql, const SqlArgs& args,
            PgResult& result);
    // A statement run once, with parameters, results in text form.
    int Query(const std::string& sql, const std::vector<std::string>& params, PgResult& result);
    // True when a notification of `channel` (one this connection listens to) has come since
    // the last call; reads what the server sent without asking it anything.
    bool TakeNotices(const std::string& channel);

private:
    PGconn* m_conn = nullptr;
    std::set<std::string> m_prepared;
};

// The engine status of a finished statement (kOk for commands and rows).
int PgStatus(const PGresult* result);

} // namespace tx::engine
