// Numbers and dates of the documents, lines and payments on file.
#include "documents/NumerosPiecesDossier.h"

#include "documents/CLigne.h"
#include "documents/CPiece.h"
#include "tables/base/AppTables.h"
#include "tables/payments/CPaiement.h"

namespace tx::documents {

namespace {
// Payments: key 0 leads with the side, the document's kind, prefix and number (10 bytes); key 6
// with the side, the payment's prefix and number.
constexpr int kClePaiementsPiece = 0, kClePaiementsNumero = 6;
constexpr uint8_t kCoteClient = 0;
// Documents: key 1 orders a kind's documents by date.
constexpr int kClePiecesDate = 1;
} // namespace

// Lines are searched before documents, and the number found on a line goes into the key before the
// second search starts. A number that survives only on lines therefore still counts. The method
// writes key.numero only on a hit, and the result is true when either search succeeds.
bool NumerosPiecesDossier::ExistePieceSuivante(sPieceKey& key) {
    bool found = false;
    CLigne lignes;
    lignes.SetReadLinks(false);
    if (lignes.ExistePieceSuivante(key)) {
        key.numero = lignes.Rec().Numero();
        found = true;
    }
    CPiece pieces;
    pieces.SetReadLinks(false);
    if (pieces.ExistePieceSuivante(key)) {
        key.numero = pieces.Rec().Numero();
        found = true;
    }
    return found;
}

bool NumerosPiecesDossier::ExisteReglementCommande(const sPieceKey& order) {
    // One side byte followed by the whole document key, in the order of payment key 0, so the
    // range selects the payments of this one order.
    unsigned char key[1 + sizeof(sPieceKey)] = {kCoteClient};
    std::memcpy(key + 1, &order, sizeof order);
    CPaiement paiements;
    paiements.SetReadLinks(false);
    paiements.SetCurKey(kClePaiementsPiece);
    paiements.SetKeyRange(kClePaiementsPiece, key, sizeof key, nullptr, 0);
    return paiements.GetFirst() >= 0;
}

bool NumeroApresDernierePiece(int8_t kind, sNumeroPiece& numero) {
    CPiece pieces;
    pieces.SetReadLinks(false);
    pieces.SetCurKey(0);
    pieces.SetKeyRange(0, &kind, 1, nullptr, 0);
    if (pieces.GetLast() < 0)
        return false;
    // The output is reset only once a document is found, so a false return leaves the caller's
    // value alone. A last document numbered 41 gives 42 with the same prefix. Last means last in
    // key order, not latest by date.
    numero = sNumeroPiece();
    pieces.CopyPrefixeNumero(&numero);
    ++numero.numero;
    return true;
}

// All three outputs come from the one record GetLast stopped on, and none is touched when the kind
// has no document.
bool NumerosPiecesDossier::DernierePieceParDate(int8_t kind, sPieceKey& key, EDate& date,
                                                Chaine& title) {
    CPiece pieces;
    pieces.SetReadLinks(false);
    pieces.SetCurKey(kClePiecesDate);
    pieces.SetKeyRange(kClePiecesDate, &kind, 1, nullptr, 0);
    if (pieces.GetLast() < 0)
        return false;
    key = pieces.Key();
    date = pieces.Rec().DatePiece();
    title = pieces.GetTitre(false);
    return true;
}

bool NumerosPiecesDossier::DernierReglementClient(Chaine& prefixe, int32_t& numero) {
    return DernierPaiement(kCoteClient, prefixe, numero);
}

bool DernierPaiement(uint8_t cote, Chaine& prefixe, int32_t& numero) {
    CPaiement paiements;
    paiements.SetReadLinks(false);
    paiements.SetCurKey(kClePaiementsNumero);
    paiements.SetKeyRange(kClePaiementsNumero, &cote, 1, nullptr, 0);
    // The side is checked again on the record itself: one from another side counts as no payment,
    // and the outputs stay as they were.
    if (paiements.GetLast() < 0 || paiements.Rec().Cote() != cote)
        return false;
    prefixe = TexteChamp(paiements.Rec().PrefixePaiement());
    numero = paiements.Rec().NumeroPaiement();
    return true;
}

void NumerosPiecesDossier::Installer() {
    // Being static, the object outlives this call, so the pointer handed over stays valid, and
    // repeated calls install the same object.
    static NumerosPiecesDossier numeros;
    INumerosPieces::Installer(&numeros);
}

} // namespace tx::documents
