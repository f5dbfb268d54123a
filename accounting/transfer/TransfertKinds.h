// The document kinds the accounting transfer takes, and its default accounts.
#pragma once

namespace tx::accounting {

constexpr int kFactureVente = 23;
constexpr int kTicketCaisse = 24;
constexpr int kFactureAchat = 12;

// The sides of a payment.
constexpr unsigned char kCoteClient = 0;
constexpr unsigned char kCoteFournisseur = 2;

constexpr bool EstVente(int kind) {
    return kind == kFactureVente || kind == kTicketCaisse;
}

} // namespace tx::accounting
