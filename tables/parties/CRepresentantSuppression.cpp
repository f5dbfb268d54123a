// Whether a representative may be deleted: not while a customer or a sales document names it.
#include "tables/parties/CRepresentant.h"

#include "core/AppServices.h"
#include "core/ResourceText.h"
#include "dictionary/rec/Client.h"
#include "dictionary/rec/Piece.h"
#include "resources/StringIds.h"
#include "tables/company/TitrePiece.h"

#include <cstring>
#include <string>

namespace {

namespace ids = tx::res::ids;
using tx::core::ResourceText;

// Each number is a key within its own table: the customer key begins with the representative's
// code, the document key with a kind byte followed by that code.
constexpr int kCleClientRepresentant = 3, kClePieceRepresentant = 3;

// Without a parent window or with `report` false nothing is shown; the caller still gets its
// refusal from the return value.
void Refuse(CWnd* parent, bool report, uint32_t id, const Chaine& trouve) {
    if (parent == nullptr || !report)
        return;
    Chaine message;
    message.FormatRes(id, trouve.c_str());
    TaskMessageBox(parent, ResourceText(ids::kSuppressionImpossible), kTaskOk, &message,
                   TaskIcon::Error, 0);
}

} // namespace

bool CRepresentant::IsSupprimable(CWnd* parent, bool report) {
    const std::string code(Rec().CodeRepresentant());
    // One buffer serves both searches: customers are ranged from `cle + 1` and documents from
    // `cle`, whose first byte takes the document kind.
    char cle[1 + tx::rec::Piece::kCodeRepresentantWidth] = {};
    // At most the code width less one is copied, so the last byte stays zero and a shorter code is
    // padded with zeros.
    std::memcpy(cle + 1, code.data(), std::min<size_t>(code.size(), sizeof cle - 2));
    GDataTable clients(tx::rec::Client::kTable);
    clients.SetReadLinks(false);
    clients.SetKeyRange(kCleClientRepresentant, cle + 1, int(sizeof cle - 1), nullptr, 0);
    clients.SetCurKey(kCleClientRepresentant);
    if (clients.GetFirst() >= 0) {
        const std::string client(tx::rec::Client(clients.GetBuffer()).sCliCode());
        Refuse(parent, report, ids::kClientsDuRepresentant, Chaine(client.c_str()));
        return false;
    }
    GDataTable pieces(tx::rec::Piece::kTable);
    pieces.SetReadLinks(false);
    pieces.SetCurKey(kClePieceRepresentant);
    // The kind leads the key, so each of the five kinds needs its own range. The first document
    // found ends the search.
    for (const uint8_t kind : {20, 21, 22, 23, 24}) {
        cle[0] = char(kind);
        pieces.SetKeyRange(kClePieceRepresentant, cle, int(sizeof cle), nullptr, 0);
        if (pieces.GetFirst() < 0)
            continue;
        const tx::rec::Piece p(pieces.GetBuffer());
        Refuse(parent, report, ids::kPiecesDuRepresentant,
               tx::tables::TitrePiece(kind, p.Prefixe(), p.Numero()));
        return false;
    }
    return true;
}
