// The document kinds the accounting transfer takes, and the sides of its payments.
#pragma once

#include "dossier/PieceKinds.h"

namespace tx::accounting {

// Invoices and till receipts on the sales side, supplier invoices on the purchase side.
using tx::documents::IsVenteFacturee;
using tx::documents::kFacture;
using tx::documents::kFactureFournisseur;
using tx::documents::kTicket;

// The sides of a payment.
constexpr unsigned char kCoteClient = 0;
constexpr unsigned char kCoteFournisseur = 2;

} // namespace tx::accounting
