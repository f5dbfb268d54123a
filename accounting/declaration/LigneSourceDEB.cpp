/*
 * Rebuilds the key of a document line from the fields a declaration line keeps, then looks for an
 * exact match.
 */
#include "accounting/declaration/LigneSourceDEB.h"

#include "accounting/declaration/DefautsDEB.h"
#include "documents/CLigne.h"
#include "documents/CPiece.h"

#include <algorithm>
#include <cstring>

namespace tx::accounting {

int32_t TrouverLigneSource(CLigne& sources, const tx::rec::LDEB& l) {
    // Kind, prefix, number, line number and order: key 0 of the document lines.
    unsigned char key[21] = {};
    // The 21 bytes are 1 + 4 + 4 + 4 + 8. A prefix shorter than four characters keeps zero bytes
    // behind it.
    key[0] = l.Flux() == kExpedition ? tx::documents::kFacture : tx::documents::kFactureFournisseur;
    const std::string_view prefixe = l.PrefixePiece();
    std::memcpy(key + 1, prefixe.data(), std::min<size_t>(prefixe.size(), 4));
    const int32_t numero = l.NumeroPiece(), ligne = l.NumLigneSource();
    const double ordre = l.OrdreSource();
    // Copied bytewise because offsets 5, 9 and 13 are not aligned for these types.
    std::memcpy(key + 5, &numero, sizeof numero);
    std::memcpy(key + 9, &ligne, sizeof ligne);
    std::memcpy(key + 13, &ordre, sizeof ordre);
    sources.SetCurKey(0);
    return sources.GetEqual(0, key, int(sizeof key));
}

} // namespace tx::accounting
