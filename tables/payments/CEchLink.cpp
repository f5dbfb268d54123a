// Payment and due-date links.
#include "tables/payments/CEchLink.h"

#include "dictionary/rec/GEcheance.h"
#include "dictionary/rec/Paiement.h"
#include "dictionary/rec/Piece.h"
#include "tables/parties/PartyKeys.h"

#include <cstring>

using tx::parties::PartyPrefix;

namespace {
using Link = tx::rec::EchLink;
using Paiement = tx::rec::Paiement;
using Echeance = tx::rec::GEcheance;
using Piece = tx::rec::Piece;
constexpr int kKeyLien = 0, kKeyPiece = 1;
// Side, party code, payment number and order: the leading part of key 0, which selects all links
// of one payment.
constexpr int kPaiementKeyWidth = 24;
constexpr uint8_t kLienPiece = 1;

// The record views take a mutable pointer; this helper and the two below cast const away so that
// the source records can be read through them.
Paiement P(const unsigned char* r) {
    return Paiement(const_cast<unsigned char*>(r));
}
Echeance E(const unsigned char* r) {
    return Echeance(const_cast<unsigned char*>(r));
}
Piece D(const unsigned char* r) {
    return Piece(const_cast<unsigned char*>(r));
}

// The payment's part of a link: its side (or `side`), party, number and order.
void DuPaiement(Link k, const unsigned char* paiement, int side = -1) {
    // The view is passed by value but writes to the record behind it. A side of 0 is a real value,
    // which is why -1 stands for "use the payment's own".
    k.SetTypeTiers(side >= 0 ? uint8_t(side) : P(paiement).Cote());
    k.SetCodeTiers(P(paiement).CodeTiers());
    k.SetNumPaiement(P(paiement).NumPaiement());
    k.SetOrdre(P(paiement).Ordre());
}

// The due date's part: its party, key fields and document.
void DeLEcheance(Link k, const unsigned char* echeance) {
    // Overwrites the party code set from the payment. Searching and inserting call the two helpers
    // in the same order, so they arrive at the same key.
    k.SetCodeTiers(E(echeance).CodeTiers());
    k.SetNumEcheance(E(echeance).NumEcheance());
    k.SetOrdreEcheance(E(echeance).Ordre());
    k.SetPrefixePiece(E(echeance).Prefixe());
    k.SetNumPiece(E(echeance).Numero());
}

// A document without due dates: its party and reference.
void DeLaPiece(Link k, const unsigned char* piece) {
    k.SetCodeTiers(D(piece).CodeTiers());
    k.SetPrefixePiece(D(piece).Prefixe());
    k.SetNumPiece(D(piece).Numero());
}

// A link built in a work record, whose fields are laid out as key 0's segments: the payment
// and due-date fields, then the document.
struct Travail {
    // Starts as zeros, so fields that a caller does not set, such as the due date of a document
    // link, enter the key as zero.
    unsigned char record[Link::kBufferLength] = {};
    Link Rec() { return Link(record); }
    int32_t Lit(CEchLink& links) {
        // The key is not one contiguous piece of the record: the amounts lie between its two
        // parts. It takes everything before them, then the document's prefix and number, 4 bytes
        // each.
        unsigned char key[Link::kMontantOffset + 8];
        std::memcpy(key, record, Link::kMontantOffset);
        std::memcpy(key + Link::kMontantOffset, record + Link::kPrefixePieceOffset, 8);
        links.SetCurKey(kKeyLien);
        return links.GetEqual(kKeyLien, key, int(sizeof key));
    }
};
} // namespace

CEchLink::CEchLink() : GDataTable(int(Link::kTable)) {}

// On success the link found is the current record, ready for Rec or DeleteOne.
bool CEchLink::GetEqualLien(uint8_t kind, const unsigned char* paiement,
                            const unsigned char* echeance) {
    Travail w;
    DuPaiement(w.Rec(), paiement, kind);
    DeLEcheance(w.Rec(), echeance);
    return w.Lit(*this) >= 0;
}

// The due-date fields stay zero, so this finds links made by InsertLienPiece and not those of a
// due date with a number.
bool CEchLink::GetEqualLienPiece(const unsigned char* paiement, const unsigned char* piece) {
    Travail w;
    DuPaiement(w.Rec(), paiement);
    DeLaPiece(w.Rec(), piece);
    return w.Lit(*this) >= 0;
}

// Returns the first link, negative if there is none; GetNext then stays within this payment's
// links.
int32_t CEchLink::SetRangePaiement(const unsigned char* paiement) {
    Travail w;
    DuPaiement(w.Rec(), paiement);
    SetCurKey(kKeyLien);
    SetKeyRange(kKeyLien, w.record, kPaiementKeyWidth, nullptr, 0);
    return GetFirst();
}

int32_t CEchLink::GetFirstLienPiece(const unsigned char* piece) {
    Travail w;
    w.Rec().SetTypeTiers(kLienPiece);
    DeLaPiece(w.Rec(), piece);
    // Key 1 leaves out the payment and due-date fields, so side and party are joined directly to
    // the document reference.
    unsigned char key[1 + tx::parties::kCodeWidth + 8];
    std::memcpy(key, w.record, 1 + tx::parties::kCodeWidth);
    std::memcpy(key + 1 + tx::parties::kCodeWidth, w.record + Link::kPrefixePieceOffset, 8);
    SetCurKey(kKeyPiece);
    SetKeyRange(kKeyPiece, key, int(sizeof key), nullptr, 0);
    return GetFirst();
}

// The amounts come either from the whole payment or from the due date's settled fields. To link
// only part, the caller passes a copy of the due date carrying the amounts wanted.
int32_t CEchLink::InsertLien(uint8_t kind, const unsigned char* paiement,
                             const unsigned char* echeance, bool montantsPaiement) {
    // Clears what the previous record left, since the lines below do not set every field.
    InitBuffer();
    auto r = Rec();
    DuPaiement(r, paiement, kind);
    DeLEcheance(r, echeance);
    r.SetMontant(montantsPaiement ? P(paiement).Montant() : E(echeance).Regle());
    r.SetMontantDevise(montantsPaiement ? P(paiement).MontantDevise() : E(echeance).RegleDevise());
    return EDataTable::Insert();
}

int32_t CEchLink::InsertLienPiece(const unsigned char* paiement, const unsigned char* piece) {
    InitBuffer();
    auto r = Rec();
    DuPaiement(r, paiement);
    DeLaPiece(r, piece);
    r.SetMontant(D(piece).NetAPayer());
    r.SetMontantDevise(D(piece).NetAPayer());
    return EDataTable::Insert();
}

// `prefixe` must point to at least 4 readable bytes; they are copied as they are, with no search
// for an ending zero.
int32_t CEchLink::SetRangePiece(uint8_t kind, std::string_view codeTiers, const char* prefixe,
                                int32_t numero) {
    // Key 1: side, party, then the document's prefix and number.
    unsigned char key[1 + tx::parties::kCodeWidth + 8] = {kind};
    const auto code = tx::parties::CodeKey(codeTiers);
    std::memcpy(key + 1, code.data(), code.size());
    std::memcpy(key + 1 + tx::parties::kCodeWidth, prefixe, 4);
    std::memcpy(key + 1 + tx::parties::kCodeWidth + 4, &numero, 4);
    SetCurKey(kKeyPiece);
    SetKeyRange(kKeyPiece, key, int(sizeof key), nullptr, 0);
    return GetFirst();
}

// Key 1 stops at the document, so its links are scanned for the due date's number and order. The
// range stays set on return, and a caller can go on with GetNext but must repeat that comparison.
int32_t CEchLink::GetFirstLienEcheance(uint8_t kind, const unsigned char* echeance) {
    const Echeance e = E(echeance);
    for (int32_t pos = SetRangePiece(kind, e.CodeTiers(), e.Prefixe().data(), e.Numero()); pos >= 0;
         pos = GetNext())
        if (Rec().NumEcheance() == e.NumEcheance() && Rec().OrdreEcheance() == e.Ordre())
            return pos;
    return -1;
}

// Answers true when there is nothing to contradict it: a due date without a pointing number, or
// without a link on side 0. Only an existing link whose payment is not found gives false.
bool CEchLink::PaiementLieExiste(const unsigned char* echeance, GDataTable& paiements) {
    if (tx::rec::GEcheance(const_cast<unsigned char*>(echeance)).NumLettrage() == 0)
        return true;
    if (GetFirstLienEcheance(0, echeance) < 0)
        return true;
    // A link begins with its payment's key 3: side, party code, number, entry identifier.
    constexpr int kPaymentKeyLength = 24;
    return paiements.GetEqual(3, GetBuffer(), kPaymentKeyLength) >= 0;
}

bool CEchLink::DeleteLiensPiece(uint8_t kind, std::string_view codeTiers, const char* prefixe,
                                int32_t numero) {
    SetRangePiece(kind, codeTiers, prefixe, numero);
    EDeleteGuard guard(this);
    // Starts again from the first link after each deletion, until the range is empty. Leaving on a
    // failed deletion matters, as the same link would otherwise come back for ever.
    for (int32_t pos = GetFirst(); pos >= 0; pos = GetFirst())
        if (!DeleteOne(pos))
            return false;
    return true;
}

// The side and party code open key 0, so this prefix covers the party's links to due dates and to
// documents alike.
bool CEchLink::DeleteLiensTiers(uint8_t kind, std::string_view code) {
    PartyPrefix prefix(kind, code);
    SetCurKey(kKeyLien);
    SetKeyRange(kKeyLien, prefix.bytes, prefix.length, nullptr, 0);
    return DeleteLoop();
}

// Reads the current link, so one must be loaded first. The layout is type 1, prefix 4, number 4,
// due-date number 4 and order 8, 21 bytes in all; the array reference makes the compiler reject a
// buffer of another size.
void CEchLink::CleEcheance(uint8_t typePiece, unsigned char (&cle)[21]) const {
    const unsigned char* l = GetBuffer();
    cle[0] = typePiece;
    std::memcpy(cle + 1, l + Link::kPrefixePieceOffset, 4);
    std::memcpy(cle + 5, l + Link::kNumPieceOffset, 4);
    std::memcpy(cle + 9, l + Link::kNumEcheanceOffset, 4);
    std::memcpy(cle + 13, l + Link::kOrdreEcheanceOffset, 8);
}
