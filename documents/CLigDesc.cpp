/*
 * Finds, reads, replaces and deletes descriptions by the first 21 bytes of a line record, which
 * are also the start of the description record. The text itself travels in blob 0, so both
 * constructors turn blob reading on.
 */
#include "documents/CLigDesc.h"
#include "dictionary/rec/LigDesc.h"

#include <cstring>

namespace {
constexpr int kLigDescTable = tx::rec::LigDesc::kTable;
}

CLigDesc::CLigDesc() : GDataTable(kLigDescTable) {
    ReadBlobs(true);
}

CLigDesc::CLigDesc(int temporary)
    : GDataTable(kLigDescTable, nullptr, temporary, 0, temporary == -2) {
    ReadBlobs(true);
}

int32_t CLigDesc::GetEqualLigne(const unsigned char* line) {
    return GetEqual(0, line, kKeyLength);
}

std::string CLigDesc::Text() const {
    const EBlobData& data = GetBlob(0).Data();
    return data.IsNull() ? std::string() : std::string(data.GetBytes(), data.GetLength());
}

int32_t CLigDesc::DeleteLigne(const unsigned char* line) {
    const int32_t pos = GetEqualLigne(line);
    if (pos < 0)
        return -1;
    return DeleteOne(pos) ? pos : -1;
}

int32_t CLigDesc::WriteLigne(const unsigned char* line, std::string_view text) {
    // The old record goes first, so an empty text ends with no description and a new one reuses
    // the key.
    DeleteLigne(line);
    if (text.empty())
        return -1;
    InitBuffer();
    std::memcpy(GetBuffer(), line, kKeyLength);
    if (!SetBlob(0, text))
        return -1;
    return Insert();
}
