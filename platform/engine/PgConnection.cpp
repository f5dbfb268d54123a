// A libpq connection with named statements.
#include "platform/engine/PgConnection.h"

#include "platform/engine/Status.h"

#include <arpa/inet.h>
#include <cstdlib>
#include <cstring>
#include <libpq-fe.h>
#include <poll.h>

namespace tx::engine {

// Wraps a libpq connection and its results, and turns server outcomes into the engine's status
// codes. Run prepares a statement when its name is new, then sends binary arguments and asks for
// binary rows, the form Int decodes; Query sends and receives text. Both, like Exec, end in
// PgStatus. Connect must come before the statements, and the set of prepared names has to match
// what the current server session holds.
void PgResult::Clear::operator()(PGresult* result) const {
    PQclear(result);
}

int PgResult::Rows() const {
    return m_result ? PQntuples(m_result.get()) : 0;
}

// The view points into the PGresult, so it lasts only as long as that result does.
std::string_view PgResult::Bytes(int row, int col) const {
    return {PQgetvalue(m_result.get(), row, col), size_t(PQgetlength(m_result.get(), row, col))};
}

int64_t PgResult::Int(int row, int col) const {
    const auto* p = reinterpret_cast<const unsigned char*>(PQgetvalue(m_result.get(), row, col));
    const int width = PQgetlength(m_result.get(), row, col);
    // Big-endian, sign-extended from its width (a boolean is one byte, 0 or 1).
    uint64_t v = width > 0 && (p[0] & 0x80) != 0 && width < 8 ? ~uint64_t(0) : 0;
    // The four bytes FF FF FF FE start from all ones and end as -2; 00 00 01 00 starts from zero
    // and gives 256. NULL has length zero and also gives 0, so only IsNull tells them apart.
    for (int i = 0; i < width; ++i)
        v = (v << 8) | p[i];
    return int64_t(v);
}

bool PgResult::IsNull(int row, int col) const {
    return PQgetisnull(m_result.get(), row, col) != 0;
}

std::string_view PgResult::Command() const {
    return m_result ? PQcmdStatus(m_result.get()) : "";
}

int64_t PgResult::Changed() const {
    const char* text = m_result ? PQcmdTuples(m_result.get()) : "";
    // libpq gives the count as text, "3" after UPDATE 3, and an empty string for commands that
    // count no rows.
    return *text != 0 ? std::atoll(text) : 0;
}

namespace {

// The parameters of a statement in libpq's binary form: byte strings as they are, integers in
// network order.
class BinaryParams {
public:
    explicit BinaryParams(const SqlArgs& args) {
        const size_t n = args.Values().size();
        m_values.resize(n);
        m_lengths.resize(n);
        m_formats.assign(n, 1);
        // Sized before the loop because m_values keeps pointers into it; growing it later would
        // leave them dangling. Byte strings are not copied either, so args must outlive this
        // object.
        m_ints.resize(n);
        for (size_t i = 0; i < n; ++i) {
            const SqlArgs::Value& value = args.Values()[i];
            // The pointer stays null from resize, which libpq sends as SQL NULL.
            if (value.null)
                continue;
            if (value.type == SqlType::Bytes || value.type == SqlType::Text) {
                // A zero-length value must still be a value, not NULL.
                m_values[i] = value.bytes.empty() ? "" : value.bytes.data();
                m_lengths[i] = int(value.bytes.size());
                continue;
            }
            const int width = value.type == SqlType::Int32 ? 4 : 8;
            auto* bytes = reinterpret_cast<unsigned char*>(&m_ints[i]);
            // Highest byte first: an Int32 of 258 is shifted by 24, 16, 8 and 0 and becomes 00 00
            // 01 02.
            for (int b = 0; b < width; ++b)
                bytes[b] =
                    static_cast<unsigned char>(uint64_t(value.number) >> (8 * (width - 1 - b)));
            m_values[i] = reinterpret_cast<const char*>(bytes);
            m_lengths[i] = width;
        }
    }
    int Count() const { return int(m_values.size()); }
    const char* const* Values() const { return m_values.data(); }
    const int* Lengths() const { return m_lengths.data(); }
    const int* Formats() const { return m_formats.data(); }

private:
    std::vector<const char*> m_values;
    std::vector<int> m_lengths;
    std::vector<int> m_formats;
    std::vector<uint64_t> m_ints;
};

// Replaces libpq's default processor, which prints notices to stderr.
void IgnoreNotice(void*, const char*) {}

} // namespace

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
    // Errors raised by libpq itself, such as a lost connection, may carry no SQLSTATE and end as
    // kIoError.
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
    if (code == "55P03")
        return kFileLocked; // a lock not had in time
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
    // The handle is kept even when connecting fails, so Reconnect can reset it and the destructor
    // frees it.
    m_conn = PQconnectdbParams(keys, values, 0);
    if (m_conn == nullptr || PQstatus(m_conn) != CONNECTION_OK)
        return kFileNotFound;
    PQsetNoticeProcessor(m_conn, IgnoreNotice, nullptr);
    return kOk;
}

bool PgConnection::Broken() const {
    return m_conn == nullptr || PQstatus(m_conn) == CONNECTION_BAD;
}

bool PgConnection::Alive() {
    // What waits is read (notifications, or the server's farewell and then the end of the
    // connection, which libpq sees only at a read of its own) until nothing is left.
    pollfd waiting = {PQsocket(m_conn), POLLIN, 0};
    // The zero timeout keeps poll from blocking, and the limit of four reads keeps a steady stream
    // of input from holding the caller.
    for (int reads = 0; !Broken() && reads < 4 && poll(&waiting, 1, 0) > 0; ++reads)
        if (PQconsumeInput(m_conn) == 0)
            break;
    return !Broken();
}

int PgConnection::Reconnect() {
    if (m_conn == nullptr)
        return kFileNotFound;
    // Prepared statements die with their session; a name left here would make Run skip the prepare
    // and execute a statement the new session lacks.
    m_prepared.clear();
    PQreset(m_conn);
    return PQstatus(m_conn) == CONNECTION_OK ? kOk : kIoError;
}

int PgConnection::Exec(const std::string& sql) {
    PgResult result(PQexec(m_conn, sql.c_str()));
    return PgStatus(result.Get());
}

// Drains the whole queue: notifications for other channels are dropped, and several for this one
// count as one.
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

int PgConnection::Run(const std::string& name, const std::function<std::string()>& sql,
                      const SqlArgs& args, PgResult& result) {
    // The SQL text is built only for a new name, so a name must always stand for the same
    // statement.
    if (m_prepared.count(name) == 0) {
        PgResult prepared(PQprepare(m_conn, name.c_str(), sql().c_str(), 0, nullptr));
        if (int status = PgStatus(prepared.Get()); status != kOk)
            return status;
        // Recorded only after success, so a failed prepare is tried again on the next call.
        m_prepared.insert(name);
    }
    const BinaryParams params(args);
    result = PgResult(PQexecPrepared(m_conn, name.c_str(), params.Count(), params.Values(),
                                     params.Lengths(), params.Formats(), 1));
    return PgStatus(result.Get());
}

int PgConnection::Query(const std::string& sql, const std::vector<std::string>& params,
                        PgResult& result) {
    std::vector<const char*> values;
    for (const std::string& p : params)
        values.push_back(p.c_str());
    // Null lengths and formats mean zero-terminated text, so a parameter ends at its first zero
    // byte.
    result = PgResult(PQexecParams(m_conn, sql.c_str(), int(values.size()), nullptr, values.data(),
                                   nullptr, nullptr, 0));
    return PgStatus(result.Get());
}

} // namespace tx::engine
