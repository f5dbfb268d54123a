// Payment and due-date links.
#include "tables/CEchLink.h"

#include "dictionary/rec/GEcheance.h"
#include "dictionary/rec/Paiement.h"
#include "dictionary/rec/Piece.h"
#include "tables/PartyKeys.h"

#include <cstring>

using tx::parties::PartyPrefix;

namespace {
using Link = tx::rec::EchLink;
using Paiement = tx::rec::Paiement;
using Echeance = tx::rec::GEcheance;
using Piece = tx::rec::Piece;
constexpr int kKeyLien = 0, kKeyPiece = 1;
constexpr int kPaiementKeyWidth = 24;
constexpr uint8_t kLienPiece = 1;

// Key 0 of a link held in a work record: the payment and due-date fields, then the document.
struct CleLien {
    unsigned char bytes[Link::kMontantOffset + 8];
    explicit CleLien(const unsigned char* work) {
        std::memcpy(bytes, work, Link::kMontantOffset);
        std::memcpy(bytes + Link::kMontantOffset, work + Link::kPrefixePieceOffset, 8);
    }
};

Paiement P(const unsigned char* r) { return Paiement(const_cast<unsigned char*>(r)); }
Echeance E(const unsigned char* r) { return Echeance(const_cast<unsigned char*>(r)); }
Piece D(const unsigned char* r) { return Piece(const_cast<unsigned char*>(r)); }
} // namespace

CEchLink::CEchLink() : GDataTable(int(Link::kTable)) {}

bool CEchLink::GetEqualLien(uint8_t kind, const unsigned char* paiement,
                            const unsigned char* echeance) {
    // The key is built in a work record: its fields are laid out as the key's segments.
    unsigned char work[Link::kBufferLength] = {};
    Link k(work);
    k.SetTypeTiers(kind);
    k.SetCodeTiers(E(echeance).CodeTiers());
    k.SetNumPaiement(P(paiement).NumPaiement());
    k.SetOrdre(P(paiement).Ordre());
    k.SetNumEcheance(E(echeance).NumEcheance());
    k.SetOrdreEcheance(E(echeance).Ordre());
    k.SetPrefixePiece(E(echeance).Prefixe());
    k.SetNumPiece(E(echeance).Numero());
    const CleLien key(work);
    SetCurKey(kKeyLien);
    return GetEqual(kKeyLien, key.bytes, int(sizeof key.bytes)) >= 0;
}

bool CEchLink::GetEqualLienPiece(const unsigned char* paiement, const unsigned char* piece) {
    unsigned char work[Link::kBufferLength] = {};
    Link k(work);
    k.SetTypeTiers(P(paiement).Cote());
    k.SetCodeTiers(P(paiement).CodeTiers());
    k.SetNumPaiement(P(paiement).NumPaiement());
    k.SetOrdre(P(paiement).Ordre());
    k.SetPrefixePiece(D(piece).Prefixe());
    k.SetNumPiece(D(piece).Numero());
    const CleLien key(work);
    SetCurKey(kKeyLien);
    return GetEqual(kKeyLien, key.bytes, int(sizeof key.bytes)) >= 0;
}

int32_t CEchLink::SetRangePaiement(const unsigned char* paiement) {
    unsigned char work[Link::kBufferLength] = {};
    Link k(work);
    k.SetTypeTiers(P(paiement).Cote());
    k.SetCodeTiers(P(paiement).CodeTiers());
    k.SetNumPaiement(P(paiement).NumPaiement());
    k.SetOrdre(P(paiement).Ordre());
    SetCurKey(kKeyLien);
    SetKeyRange(kKeyLien, work, kPaiementKeyWidth, nullptr, 0);
    return GetFirst();
}

int32_t CEchLink::GetFirstLienPiece(const unsigned char* piece) {
    unsigned char work[Link::kBufferLength] = {};
    Link k(work);
    k.SetTypeTiers(kLienPiece);
    k.SetCodeTiers(D(piece).CodeTiers());
    k.SetPrefixePiece(D(piece).Prefixe());
    k.SetNumPiece(D(piece).Numero());
    unsigned char key[1 + tx::parties::kCodeWidth + 8];
    key[0] = work[Link::kTypeTiersOffset];
    std::memcpy(key + 1, work + Link::kCodeTiersOffset, tx::parties::kCodeWidth);
    std::memcpy(key + 1 + tx::parties::kCodeWidth, work + Link::kPrefixePieceOffset, 8);
    SetCurKey(kKeyPiece);
    SetKeyRange(kKeyPiece, key, int(sizeof key), nullptr, 0);
    return GetFirst();
}

int32_t CEchLink::InsertLien(uint8_t kind, const unsigned char* paiement,
                             const unsigned char* echeance, bool montantsPaiement) {
    InitBuffer();
    auto r = Rec();
    r.SetTypeTiers(kind);
    r.SetCodeTiers(E(echeance).CodeTiers());
    r.SetNumPaiement(P(paiement).NumPaiement());
    r.SetOrdre(P(paiement).Ordre());
    r.SetNumEcheance(E(echeance).NumEcheance());
    r.SetOrdreEcheance(E(echeance).Ordre());
    r.SetPrefixePiece(E(echeance).Prefixe());
    r.SetNumPiece(E(echeance).Numero());
    r.SetMontant(montantsPaiement ? P(paiement).Montant() : E(echeance).Regle());
    r.SetMontantDevise(montantsPaiement ? P(paiement).MontantDevise() : E(echeance).RegleDevise());
    return EDataTable::Insert();
}

int32_t CEchLink::InsertLienPiece(const unsigned char* paiement, const unsigned char* piece) {
    InitBuffer();
    auto r = Rec();
    r.SetTypeTiers(P(paiement).Cote());
    r.SetCodeTiers(D(piece).CodeTiers());
    r.SetNumPaiement(P(paiement).NumPaiement());
    r.SetOrdre(P(paiement).Ordre());
    r.SetPrefixePiece(D(piece).Prefixe());
    r.SetNumPiece(D(piece).Numero());
    r.SetMontant(D(piece).NetAPayer());
    r.SetMontantDevise(D(piece).NetAPayer());
    return EDataTable::Insert();
}

bool CEchLink::DeleteLiensTiers(uint8_t kind, std::string_view code) {
    PartyPrefix prefix(kind, code);
    SetCurKey(kKeyLien);
    SetKeyRange(kKeyLien, prefix.bytes, prefix.length, nullptr, 0);
    return DeleteLoop();
}
