// A libpq connection with named statements.
#include "platform/engine/PgConnection.h"

#include "platform/engine/Status.h"

#include <arpa/inet.h>
#include <cstdlib>
#include <cstring>
#include <libpq-fe.h>

namespace tx::engine {

void PgResult::Clear::operator()(PGresult* result) const {
    PQclear(result);
}

int PgResult::Rows() const {
    return m_result ? PQntuples(m_result.get()) : 0;
}

std::string_view PgResult::Bytes(int row, int col) const {
    return {PQgetvalue(m_result.get(), row, col), size_t(PQgetlength(m_result.get(), row, col))};
}

int32_t PgResult::Int32(int row, int col) const {
    uint32_t v;
    std::memcpy(&v, PQgetvalue(m_result.get(), row, col), 4);
    return int32_t(ntohl(v));
}

int64_t PgResult::Int64(int row, int col) const {
    const auto* p = reinterpret_cast<const unsigned char*>(PQgetvalue(m_result.get(), row, col));
    uint64_t v = 0;
    for (int i = 0; i < 8; ++i)
        v = (v << 8) | p[i];
    return int64_t(v);
}

bool PgResult::Bool(int row, int col) const {
    return PQgetvalue(m_result.get(), row, col)[0] != 0;
}

bool PgResult::IsNull(int row, int col) const {
    return PQgetisnull(m_result.get(), row, col) != 0;
}

std::string_view PgResult::Command() const {
    return m_result ? PQcmdStatus(m_result.get()) : "";
}

int64_t PgResult::Changed() const {
    const char* text = m_result ? PQcmdTuples(m_result.get()) : "";
    return *text != 0 ? std::atoll(text) : 0;
}

PgParams& PgParams::Bytes(std::string_view data) {
    // A zero-length value must still be a value, not NULL.
    m_values[m_count] = data.empty() ? "" : data.data();
    m_lengths[m_count] = int(data.size());
    m_formats[m_count++] = 1;
    return *this;
}

PgParams& PgParams::Int32(int32_t value) {
    uint32_t net = htonl(uint32_t(value));
    std::memcpy(&m_ints[m_count], &net, 4);
    m_values[m_count] = reinterpret_cast<const char*>(&m_ints[m_count]);
    m_lengths[m_count] = 4;
    m_formats[m_count++] = 1;
    return *this;
}

PgParams& PgParams::Int64(int64_t value) {
    auto* bytes = reinterpret_cast<unsigned char*>(&m_ints[m_count]);
    for (int i = 0; i < 8; ++i)
        bytes[i] = static_cast<unsigned char>(uint64_t(value) >> (56 - 8 * i));
    m_values[m_count] = reinterpret_cast<const char*>(bytes);
    m_lengths[m_count] = 8;
    m_formats[m_count++] = 1;
    return *this;
}

PgParams& PgParams::Null() {
    m_values[m_count] = nullptr;
    m_lengths[m_count] = 0;
    m_formats[m_count++] = 1;
    return *this;
}

int PgStatus(const PGresult* result) {
    if (result == nullptr)
        return kIoError;
    switch (PQresultStatus(result)) {
    case PGRES_COMMAND_OK:
    case PGRES_TUPLES_OK:
        return kOk;
    case PGRES_FATAL_ERROR:
        break;
    default:
        return kIoError;
    }
    const char* state = PQresultErrorField(result, PG_DIAG_SQLSTATE);
    std::string_view code = state != nullptr ? state : "";
    if (code == "23505")
        return kDuplicateKey;
    if (code == "2200H" || code == "53100")
        return kDiskFull; // positions used up, or the server's disk full
    if (code == "42501" || code == "25006")
        return kAccessDenied;
    if (code == "25P02" || code == "40001" || code == "40P01")
        return kTransactionError;
    if (code == "3F000" || code == "42P01")
        return kFileNotFound;
    return kIoError;
}

PgConnection::~PgConnection() {
    PQfinish(m_conn);
}

int PgConnection::Connect(const std::string& service) {
    const char* keys[] = {"service", "application_name", "client_encoding", nullptr};
    const char* values[] = {service.c_str(), "tarlenix", "UTF8", nullptr};
    m_conn = PQconnectdbParams(keys, values, 0);
    if (m_conn == nullptr || PQstatus(m_conn) != CONNECTION_OK)
        return kFileNotFound;
    return kOk;
}

int PgConnection::Exec(const std::string& sql) {
    PgResult result(PQexec(m_conn, sql.c_str()));
    return PgStatus(result.Get());
}

int PgConnection::Prepare(const std::string& name, const std::string& sql) {
    PgResult prepared(PQprepare(m_conn, name.c_str(), sql.c_str(), 0, nullptr));
    return PgStatus(prepared.Get());
}

bool PgConnection::TakeNotices(const std::string& channel) {
    if (m_conn == nullptr || PQconsumeInput(m_conn) == 0)
        return false;
    bool found = false;
    while (PGnotify* notice = PQnotifies(m_conn)) {
        found = found || channel == notice->relname;
        PQfreemem(notice);
    }
    return found;
}

int PgConnection::Execute(const std::string& name, const PgParams& params, PgResult& result) {
    result = PgResult(PQexecPrepared(m_conn, name.c_str(), params.Count(), params.Values(),
                                     params.Lengths(), params.Formats(), 1));
    return PgStatus(result.Get());
}

int PgConnection::Query(const std::string& sql, const std::vector<std::string>& params,
                        PgResult& result) {
    std::vector<const char*> values;
    for (const std::string& p : params)
        values.push_back(p.c_str());
    result = PgResult(PQexecParams(m_conn, sql.c_str(), int(values.size()), nullptr, values.data(),
                                   nullptr, nullptr, 0));
    return PgStatus(result.Get());
}

} // namespace tx::engine
