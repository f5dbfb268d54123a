// The numbering's view of the documents on file: the documents, their lines and the customer
// payments of the open dossier, so that a counter that lags behind them (a restored file, a
// number set by hand) never hands out a number already used, and so that an invoice's date is
// checked against the last invoice. The documents library installs it for every company table.
#pragma once

#include "tables/company/NumerosPieces.h"

namespace tx::documents {

class NumerosPiecesDossier final : public INumerosPieces {
public:
    bool ExistePieceSuivante(sPieceKey& key) override;
    bool ExisteReglementCommande(const sPieceKey& order) override;
    bool DernierePieceParDate(int8_t kind, sPieceKey& key, EDate& date, Chaine& title) override;
    bool DernierReglementClient(Chaine& prefixe, int32_t& numero) override;

    // Makes it the company tables' numbering (INumerosPieces::Dossier).
    static void Installer();
};

// The last payment of a side (0 customers' remittances, 2 disbursements) in payment-number
// order: its prefix and number; false when there is none.
bool DernierPaiement(uint8_t cote, Chaine& prefixe, int32_t& numero);

// The number after the last document of `kind` in key order: that document's prefix and its
// number plus one; false when the kind has no document.
bool NumeroApresDernierePiece(int8_t kind, sNumeroPiece& numero);

} // namespace tx::documents
