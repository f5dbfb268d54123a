// One connection to a PostgreSQL server over libpq. Statements are prepared once per connection
// under a name and run with binary parameters and binary results; every value is a parameter.
// Error texts of the server are never kept or shown: they may quote connection details.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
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

// Parameters in the binary format: byte strings as they are, integers in network order.
class PgParams {
public:
    PgParams& Bytes(std::string_view data);
    PgParams& Int32(int32_t value);
    int Count() const { return int(m_values.size()); }
    const char* const* Values() const { return m_values.data(); }
    const int* Lengths() const { return m_lengths.data(); }
    const int* Formats() const { return m_formats.data(); }

private:
    std::vector<const char*> m_values;
    std::vector<int> m_lengths;
    std::vector<int> m_formats;
    std::vector<std::unique_ptr<char[]>> m_owned;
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
    // Runs the statement named `name`, preparing what `sql` gives at its first use.
    int Run(const std::string& name, const std::function<std::string()>& sql,
            const PgParams& params, PgResult& result);
    // A statement run once, with parameters, results in text form.
    int Query(const std::string& sql, const std::vector<std::string>& params, PgResult& result);

private:
    PGconn* m_conn = nullptr;
    std::unordered_set<std::string> m_prepared;
};

// The engine status of a finished statement (kOk for commands and rows).
int PgStatus(const PGresult* result);

} // namespace tx::engine
