// The document kinds the accounting transfer takes, and its default accounts.
#pragma once

namespace tx::accounting {

constexpr int kFactureVente = 23;
constexpr int kTicketCaisse = 24;
constexpr int kFactureAchat = 12;

constexpr bool EstVente(int kind) {
    return kind == kFactureVente || kind == kTicketCaisse;
}

} // namespace tx::accounting
