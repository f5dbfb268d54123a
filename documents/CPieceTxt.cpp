#include "documents/CPieceTxt.h"
#include "dictionary/rec/PieceTxt.h"

#include <cstring>
#include <string>

namespace {
constexpr int kPieceTxtTable = tx::rec::PieceTxt::kTable;
} // namespace

CPieceTxt::CPieceTxt() : EDataTable(kPieceTxtTable) {
    ReadBlobs(true);
}

int32_t CPieceTxt::GetEqualPiece(const sPieceKey& key) {
    return GetEqual(0, &key, sizeof key);
}

int32_t CPieceTxt::UpdateOrInsertPiece(const sPieceKey& key) {
    // Looking the row up reads over the buffer: the caller's text is kept aside meanwhile.
    SaveBuffer();
    const int32_t pos = GetEqualPiece(key);
    const bool locked = pos >= 0 && Lock(pos, true);
    RestoreBuffer();
    if (pos >= 0 && !locked)
        return -1;
    std::memcpy(GetBuffer(), &key, sizeof key);
    return pos >= 0 ? Update(pos) : Insert();
}

int32_t CPieceTxt::CopiePiece(const sPieceKey& from, const sPieceKey& to) {
    if (GetEqualPiece(from) < 0)
        return -1;
    // The text read is written again under the other key, as if just entered.
    const EBlobValue& read = GetBlob(0);
    const std::string text(read.GetData() != nullptr ? read.GetData() : "", read.GetSize());
    SetBlob(0, text);
    return UpdateOrInsertPiece(to);
}

bool CPieceTxt::CopieSiPresent(const sPieceKey& from, const sPieceKey& to) {
    return GetEqualPiece(from) < 0 || CopiePiece(from, to) >= 0;
}
