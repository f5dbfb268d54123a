// Questions asked of the documents table as a whole: whether a party has documents, whether a
// later number of a kind and prefix is on file, whether a document is older than the last of
// its kind, whether its lines are delivered after a date,
// and whether the document it was carried over to still exists.
#include "documents/CPiece.h"

#include "documents/DocumentContext.h"

#include <cstring>
#include <initializer_list>
#include <vector>

using namespace tx::documents;
using tx::rec::Piece;

namespace {

static_assert(sizeof(EDate) == 4, "a key holds the record's 4-byte date");

// The key of (kind, code[, currency], date) on the key whose segments follow those record
// fields, `code` padded to `width`.
std::vector<unsigned char> Cle(int kind, std::string_view code, uint32_t width, const char* devise,
                               const EDate& date) {
    std::vector<unsigned char> key(1 + width + (devise != nullptr ? Piece::kCodeDeviseWidth : 0) +
                                   sizeof(EDate));
    key[0] = uint8_t(kind);
    std::memcpy(key.data() + 1, code.data(), std::min<size_t>(code.size(), width - 1));
    size_t at = 1 + width;
    if (devise != nullptr) {
        std::memcpy(key.data() + at, devise,
                    std::min<size_t>(std::strlen(devise), Piece::kCodeDeviseWidth - 1));
        at += Piece::kCodeDeviseWidth;
    }
    std::memcpy(key.data() + at, &date, sizeof date);
    return key;
}

// True when one of `kinds` has a document of the party on `keyNumber`; with a valid date only
// those dated from then to today (in the dossier currency when `devise`).
bool Existe(int keyNumber, std::initializer_list<int> kinds, std::string_view code, uint32_t width,
            const EDate& depuis, bool devise) {
    CPiece pieces;
    pieces.SetReadLinks(false);
    const Chaine& dossier = DocumentContext::Get().dossierCurrency;
    const char* monnaie = devise ? dossier.c_str() : nullptr;
    EDate today;
    today.Today();
    for (const int kind : kinds) {
        const std::vector<unsigned char> low = Cle(kind, code, width, monnaie, depuis);
        if (depuis.IsValid()) {
            const std::vector<unsigned char> high = Cle(kind, code, width, monnaie, today);
            pieces.SetKeyRange(keyNumber, low.data(), int(low.size()), high.data(),
                               int(high.size()));
        } else {
            pieces.SetKeyRange(keyNumber, low.data(), int(1 + width), nullptr, 0);
        }
        pieces.SetCurKey(keyNumber);
        if (pieces.GetFirst() >= 0)
            return true;
    }
    return false;
}

constexpr int kCleTiers = 2, kCleRepresentant = 3;

} // namespace

bool CPiece::ExistePiecesClient(std::string_view code, const EDate& depuis, bool devis) {
    const auto kinds = {kCommandeClient, kBonLivraison, kFacture, kTicket};
    return (devis && Existe(kCleTiers, {kDevis}, code, Piece::kCodeTiersWidth, depuis, true)) ||
           Existe(kCleTiers, kinds, code, Piece::kCodeTiersWidth, depuis, true);
}

bool CPiece::ExistePiecesFournisseur(std::string_view code, const EDate& depuis) {
    return Existe(kCleTiers, {kCommandeFournisseur, kReception, kFactureFournisseur}, code,
                  Piece::kCodeTiersWidth, depuis, true);
}

bool CPiece::ExistePiecesRepresentant(std::string_view code, const EDate& depuis) {
    return Existe(kCleRepresentant, {kDevis, kCommandeClient, kBonLivraison, kFacture, kTicket},
                  code, Piece::kCodeRepresentantWidth, depuis, false);
}

bool CPiece::ExistePieceSuivante(const sPieceKey& key) {
    // Kind and prefix are the key's first two segments, its first 5 bytes.
    SetCurKey(0);
    SetKeyRange(0, &key, 5, nullptr, 0);
    const int32_t found = GetLast();
    SetKeyRange(0, nullptr, 0, nullptr, 0);
    if (found < 0)
        return false;
    const Piece last = Rec();
    return last.TypePiece() == uint8_t(key.type) && last.Prefixe() == key.Prefixe() &&
           uint32_t(last.Numero()) > uint32_t(key.numero);
}

bool CPiece::IsAnterieurDernierePiece(int kind, const CPiece* autre) {
    const uint8_t type = uint8_t(kind);
    SetCurKey(0);
    SetKeyRange(0, &type, 1, nullptr, 0);
    const int32_t found = GetLast();
    SetKeyRange(0, nullptr, 0, nullptr, 0);
    if (found < 0 || autre == nullptr)
        return false;
    const Piece last = Rec(), other = autre->Rec();
    return other.DatePiece() < last.DatePiece() &&
           (other.Prefixe() != last.Prefixe() || other.Numero() != last.Numero());
}

bool CPiece::IsLivraisonApres(const EDate& date) {
    const int kind = Rec().TypePiece();
    if (kind != kBonLivraison && kind != kReception && kind != kFacture &&
        kind != kFactureFournisseur)
        return true;
    SetKeyRangeLignes(true);
    for (int32_t pos = m_lignes->GetFirst(); pos >= 0; pos = m_lignes->GetNext())
        if (m_lignes->Rec().TypeLigne() == CLigne::kArticle &&
            date < m_lignes->Rec().DateLivraison())
            return false;
    return true;
}

bool CPiece::VerifiePieceLiee(int32_t pos, bool verrouille) {
    const Piece rec = Rec();
    if (rec.TypePieceSuite() == 0 && rec.NumeroSuite() == 0 && rec.PrefixeSuite().empty())
        return false;
    sPieceKey key;
    key.type = int8_t(rec.TypePieceSuite());
    key.SetPrefixe(rec.PrefixeSuite());
    key.numero = rec.NumeroSuite();
    CPiece linked;
    linked.SetReadLinks(false);
    if (linked.GetEqualPiece(key) >= 0)
        return true;
    if (RePos(pos) < 0 || (!verrouille && !Lock(pos, true)))
        return false;
    Piece piece = Rec();
    if (piece.TypePiece() == kDevis)
        piece.SetEtatTransfert(0);
    piece.SetTypePieceSuite(0);
    piece.SetPrefixeSuite("");
    piece.SetNumeroSuite(0);
    Update(pos);
    if (verrouille)
        Lock(pos, true);
    return false;
}
