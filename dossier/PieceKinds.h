// The kinds of commercial documents: the number in the first byte of a document's key, which the
// lines, payments, due dates, actions and links of the document repeat as their `TypePiece`. The
// kinds decide stock, statistics, payments, numbering and prints, so every layer from the dossier
// up names them here, with what they mean; no code compares a kind with a bare number.
#pragma once

#include <cstdint>
#include <string_view>

namespace tx::documents {

// The number a payment, a line, an action or a link holds when it belongs to no document.
inline constexpr int kAucunePiece = 0;
// The supplier and stock side, then the customer side.
inline constexpr int kInventaire = 9, kCommandeFournisseur = 10, kReception = 11,
                     kFactureFournisseur = 12, kEntreeStock = 13, kFactureAcompte = 19, kDevis = 20,
                     kCommandeClient = 21, kBonLivraison = 22, kFacture = 23, kTicket = 24,
                     kSortieStock = 25, kOrdreFabrication = 26, kTransfert = 27;
// Kinds up to this one are on the supplier side (purchase and stock documents), the later ones on
// the customer side.
inline constexpr int kDernierCoteFournisseur = 18;

// Kinds up to 18 are on the supplier side: purchase documents, and the stock documents that count
// or bring goods in.
constexpr bool IsCoteFournisseur(int kind) {
    return kind <= kDernierCoteFournisseur;
}
// From the deposit invoice on, the customer side.
constexpr bool IsCoteClient(int kind) {
    return kind > kDernierCoteFournisseur;
}
// Quotes and the kinds after them are sales documents (a deposit invoice is on the customer side
// without being a sale).
constexpr bool IsVente(int kind) {
    return kind >= kDevis;
}
// Supplier orders, receptions and supplier invoices.
constexpr bool IsAchat(int kind) {
    return kind >= kCommandeFournisseur && kind <= kFactureFournisseur;
}
// The sales that are invoiced: invoices and till receipts.
constexpr bool IsVenteFacturee(int kind) {
    return kind == kFacture || kind == kTicket;
}
// Stock documents: counts, entries, exits, manufacturing orders and transfers.
constexpr bool IsPieceStock(int kind) {
    return kind == kInventaire || kind == kEntreeStock || kind == kSortieStock ||
           kind == kOrdreFabrication || kind == kTransfert;
}
// The stock documents whose movements take each line's own date rather than the document's: all
// but transfers.
constexpr bool IsMouvementALaLigne(int kind) {
    return IsPieceStock(kind) && kind != kTransfert;
}
// The documents that bring goods into stock: counts, receptions, supplier invoices and entries.
constexpr bool IsEntreeStock(int kind) {
    return kind == kInventaire || (kind >= kReception && kind <= kEntreeStock);
}
// The documents that take goods out: delivery notes, invoices, till receipts and stock exits.
constexpr bool IsSortieStock(int kind) {
    return kind >= kBonLivraison && kind <= kSortieStock;
}
// Purchase and stock documents carry their lines' net price as cost, but for stock entries and
// counts: those carry the item's cost, which a count's empty prices would bring to 0.
constexpr bool CoutDuPrixNet(int kind) {
    return !IsVente(kind) && kind != kEntreeStock && kind != kInventaire;
}
// The side byte that leads a payment's key: 1 till receipt, 2 supplier side, 0 customer side.
constexpr uint8_t SidePaiement(int kind) {
    return kind == kTicket ? 1 : IsCoteFournisseur(kind) ? 2 : 0;
}
// Whether a payment, a line or an action names a document: a kind, and a prefix or a number.
constexpr bool NommePiece(int kind, std::string_view prefixe, int32_t numero) {
    return kind != kAucunePiece && (!prefixe.empty() || numero != 0);
}
// An invoice or supplier invoice whose total excluding taxes is negative is a credit note.
constexpr bool IsAvoir(int kind, double totalHT) {
    return (kind == kFacture || kind == kFactureFournisseur) && totalHT < 0;
}

} // namespace tx::documents
