// The stored image of a document with its lines, read through table objects of its own so
// that no window's buffers or ranges move.
#include "documents/ImagePiece.h"

#include "documents/CPiece.h"
#include "platform/engine/Status.h"

#include <cstdint>

namespace tx::documents {

namespace {

// Each part with its size first, so that no two sets of parts make one text.
void Append(std::string& image, const std::string& part) {
    const auto size = uint32_t(part.size());
    image.append(reinterpret_cast<const char*>(&size), sizeof size);
    image += part;
}

// Every record of `table` in the document's range, in key order.
int AppendRange(EDataTable& table, const sPieceKey& key, std::string& image) {
    table.SetReadLinks(false);
    table.SetKeyRange(0, &key, sizeof key, nullptr, 0);
    std::string part;
    for (int32_t pos = table.GetFirst(); pos >= 0; pos = table.GetNext()) {
        if (int status = table.ReadStoredImage(pos, part); status != tx::engine::kOk)
            return status;
        Append(image, part);
    }
    return tx::engine::kOk;
}

} // namespace

int ImagePieceStockee(const sPieceKey& key, std::string& image) {
    image.clear();
    CPiece pieces;
    pieces.SetReadLinks(false);
    const int32_t pos = pieces.GetEqualPiece(key);
    if (pos < 0)
        return pieces.IsError() != tx::engine::kOk ? pieces.IsError() : tx::engine::kKeyNotFound;
    std::string head;
    if (int status = pieces.ReadStoredImage(pos, head); status != tx::engine::kOk)
        return status;
    Append(image, head);
    CLigne lignes;
    CLigneComp composants;
    if (int status = AppendRange(lignes, key, image); status != tx::engine::kOk)
        return status;
    return AppendRange(composants, key, image);
}

unsigned PartiesDifferentes(const std::string& avant, const std::string& apres) {
    const auto head = [](const std::string& image) {
        uint32_t size = 0;
        if (image.size() < sizeof size)
            return std::string_view();
        image.copy(reinterpret_cast<char*>(&size), sizeof size);
        return std::string_view(image).substr(0, sizeof size + size);
    };
    const std::string_view a = head(avant), b = head(apres);
    if (a.empty() || b.empty())
        return 0;
    unsigned parts = a == b ? 0u : unsigned(kEnteteModifie);
    if (std::string_view(avant).substr(a.size()) != std::string_view(apres).substr(b.size()))
        parts |= kLignesModifiees;
    return parts;
}

} // namespace tx::documents
