/*
 * Converts the segments of an extra key to and from the text stored in the tx_keys catalogue, and
 * appends the extra keys' encoded values to a record's declared ones. Parsing ends with the bounds
 * check, since the encoding reads the record at each segment's offset without checking its length.
 * Type and flags are stored as plain numbers, so changing what a number stands for would change
 * the meaning of keys already listed.
 */
#include "platform/engine/ExtraKeys.h"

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
    // Subtracting, once the offset is known to fit, avoids the 32-bit wrap of offset + width. In a
    // record of 100 bytes, offset 98 with width 4 fails because 4 > 2.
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
        // Checked before the casts below, which would otherwise cut a number too large for its
        // field to a smaller, plausible one.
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

} // namespace tx::engine
