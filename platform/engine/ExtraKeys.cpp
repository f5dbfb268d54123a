#include "platform/engine/ExtraKeys.h"

#include <algorithm>
#include <cstdlib>

namespace tx::engine {

std::string KeySpecText(const KeySpec& spec) {
    std::string text;
    for (const KeySegment& s : spec.segments) {
        if (!text.empty())
            text += ';';
        text += std::to_string(s.offset) + ',' + std::to_string(s.width) + ',' +
                std::to_string(int(s.type)) + ',' + std::to_string(int(s.flags));
    }
    return text;
}

bool FitsRecord(const KeySpec& spec, uint32_t recordLength) {
    if (spec.segments.empty())
        return false;
    for (const KeySegment& s : spec.segments)
        if (s.width == 0 || s.offset > recordLength || s.width > recordLength - s.offset)
            return false;
    return true;
}

bool ParseKeySpecText(const std::string& text, uint32_t recordLength, KeySpec& spec) {
    spec = KeySpec();
    const char* p = text.c_str();
    while (*p != '\0') {
        unsigned long fields[4];
        for (int i = 0; i < 4; ++i) {
            char* end = nullptr;
            fields[i] = std::strtoul(p, &end, 10);
            if (end == p || (i < 3 && *end != ','))
                return false;
            p = end + (i < 3 ? 1 : 0);
        }
        if (*p == ';')
            ++p;
        else if (*p != '\0')
            return false;
        if (fields[2] < 1 || fields[2] > 255 || fields[3] > 255 || fields[0] > UINT32_MAX ||
            fields[1] > UINT32_MAX)
            return false;
        spec.segments.push_back({uint32_t(fields[0]), uint32_t(fields[1]),
                                 dico::FieldType(fields[2]), uint8_t(fields[3])});
    }
    return FitsRecord(spec, recordLength);
}

std::vector<std::string> WithExtraKeys(const std::vector<std::string>& keys,
                                       const std::vector<ExtraKey>& extra,
                                       std::string_view record) {
    std::vector<std::string> all = keys;
    for (const ExtraKey& key : extra)
        all.push_back(
            EncodeRecordKey(key.spec, reinterpret_cast<const unsigned char*>(record.data())));
    return all;
}

int InTransaction(BackendDatabase& db, const std::function<int()>& work) {
    if (int status = db.Begin(); status != kOk)
        return status;
    int status = work();
    if (status == kOk)
        return db.Commit();
    db.Rollback();
    return status;
}

int FillExtraKey(const KeySpec& spec, int64_t total, const ExtraKeyFill& fill,
                 const BuildProgress& progress) {
    constexpr size_t kBatch = 512;
    std::vector<StoredRow> rows;
    int32_t after = 0;
    int64_t done = 0;
    for (;;) {
        if (int status = fill.scan(after, kBatch, rows); status != kOk)
            return status;
        for (const StoredRow& row : rows) {
            if (!FitsRecord(spec, uint32_t(row.record.size())))
                return kBadRecordLength;
            const std::string value =
                EncodeRecordKey(spec, reinterpret_cast<const unsigned char*>(row.record.data()));
            if (int status = fill.write(row.pos, value); status != kOk)
                return status;
            after = row.pos;
        }
        done += int64_t(rows.size());
        if (progress && !progress(done, std::max(total, done)))
            return kStopped;
        if (rows.size() < kBatch)
            return kOk;
    }
}

} // namespace tx::engine
