// Descriptions of items and families.
#include "tables/CDescArt.h"

#include <algorithm>
#include <cstring>
#include <string>

// Finds, deletes and copies descriptions, with blobs read along with the record so that Copie has
// the text at hand once GetEqualDesc has found its source.
CDescArt::CDescArt() : GDataTable(tx::rec::DescArt::kTable) {
    ReadBlobs(true);
}

int32_t CDescArt::GetEqualDesc(uint8_t kind, std::string_view code) {
    // The kind comes first, then at most 16 characters of code; unused bytes stay zero and a
    // longer code is cut.
    unsigned char key[18] = {};
    key[0] = kind;
    std::memcpy(key + 1, code.data(), std::min<size_t>(code.size(), 16));
    return GetEqual(0, key, sizeof key);
}

bool CDescArt::Supprime(uint8_t kind, std::string_view code) {
    return GetEqualDesc(kind, code) < 0 || DeleteOne(-1);
}

bool CDescArt::Copie(uint8_t kind, std::string_view source, std::string_view target) {
    if (GetEqualDesc(kind, source) < 0)
        return true;
    const EBlobValue& blob = GetBlob(0);
    // The text gets its own string before SetBlob replaces the blob. The kind is left as found.
    std::string texte(blob.GetData() != nullptr ? blob.GetData() : "", blob.GetSize());
    Rec().SetCodeDesc(target);
    SetBlob(0, texte);
    return Insert() >= 0;
}
