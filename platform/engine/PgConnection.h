// One connection to a PostgreSQL server over libpq. Statements are prepared once per connection
// under a name and run with binary parameters and binary results; every value is a parameter.
// Error texts of the server are never kept or shown: they may quote connection details.
#pragma once

#include <cstdint>
#include <memory>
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
    int32_t Int32(int row, int col) const;
    int64_t Int64(int row, int col) const;
    bool Bool(int row, int col) const;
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

// Parameters in the binary format: byte strings as they are, integers in network order. The
// byte strings must outlive the statement's run; a statement takes at most kMax parameters.
class PgParams {
public:
    static constexpr int kMax = 64;

    PgParams() = default;
    PgParams(const PgParams&) = delete;
    PgParams& operator=(const PgParams&) = delete;

    PgParams& Bytes(std::string_view data);
    PgParams& Int32(int32_t value);
    PgParams& Int64(int64_t value);
    PgParams& Null();
    int Count() const { return m_count; }
    const char* const* Values() const { return m_values; }
    const int* Lengths() const { return m_lengths; }
    const int* Formats() const { return m_formats; }

private:
    int m_count = 0;
    const char* m_values[kMax];
    int m_lengths[kMax];
    int m_formats[kMax];
    uint64_t m_ints[kMax];
};

class PgConnection {
public:
    PgConnection() = default;
    PgConnection(const PgConnection&) = delete;
    PgConnection& operator=(const PgConnection&) = delete;
    ~PgConnection();

    // Connects through a service of the standard service file; kFileNotFound when it cannot.
    int Connect(const std::string& service);
    // A command without parameters or results.
    int Exec(const std::string& sql);
    int Prepare(const std::string& name, const std::string& sql);
    // Runs the statement prepared under `name`.
    int Execute(const std::string& name, const PgParams& params, PgResult& result);
    // A statement run once, with parameters, results in text form.
    int Query(const std::string& sql, const std::vector<std::string>& params, PgResult& result);
    // True when a notification of `channel` (one this connection listens to) has come since
    // the last call; reads what the server sent without asking it anything.
    bool TakeNotices(const std::string& channel);

private:
    PGconn* m_conn = nullptr;
};

// The engine status of a finished statement (kOk for commands and rows).
int PgStatus(const PGresult* result);

} // namespace tx::engine
