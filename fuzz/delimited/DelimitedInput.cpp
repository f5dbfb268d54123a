// Fuzz input of the delimited text reader: the first byte chooses the separator, the quote,
// the encoding and the record limit; the rest is the file. Besides crashes and sanitizer
// reports, it stops on a broken promise: every byte is consumed, records come in the order of
// their lines, a record refused carries no field, and no field holds a control byte.
#include "imports/DelimitedReader.h"

#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

namespace tx::fuzz::delimited {

int TestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    static const char kSeparators[] = {';', ',', '\t', ' '};
    static const char kQuotes[] = {'"', '\''};
    tx::imports::DelimitedOptions options;
    options.separator = kSeparators[data[0] & 3];
    options.quote = kQuotes[(data[0] >> 2) & 1];
    options.encoding = static_cast<tx::imports::TextEncoding>(((data[0] >> 3) & 3) % 3);
    options.maxRecordBytes = (data[0] & 0x20) ? 16 : 4096;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    size_t lines = 0;
    for (char c : text)
        lines += c == '\n';
    std::istringstream in(text);
    tx::imports::DelimitedReader reader(in, options);
    tx::imports::DelimitedRecord record;
    size_t previous = 0;
    while (reader.Next(record)) {
        if (record.line < previous || record.line == 0 || record.line > lines + 1)
            std::abort();
        previous = record.line;
        if (!record.error.IsEmpty() && !record.fields.empty())
            std::abort();
        for (const Chaine& field : record.fields)
            for (int i = 0; i < field.GetLength(); ++i) {
                const unsigned char c = static_cast<unsigned char>(field[i]);
                if (c < 0x20 && c != '\t' && c != '\r' && c != '\n')
                    std::abort();
            }
    }
    if (reader.BytesRead() != text.size())
        std::abort();
    return 0;
}

} // namespace tx::fuzz::delimited
