// The singular titles of the document kinds as the string table holds them: sales kinds from 19
// on ("Facture d'acompte", "Devis", ... "Ticket de Caisse"), purchase kinds from 9 on
// ("Inventaire", "Commande Fournisseur", ... "Avoir Fournisseur").
#pragma once

#include "core/Chaine.h"
#include "resources/StringIds.h"

#include <cstdint>

namespace tx::documents {

inline constexpr uint32_t kSalesKindTitles[] = {
    tx::res::ids::kTitreFactureAcompte, tx::res::ids::kTitreDevis,
    tx::res::ids::kTitreCommandeClient, tx::res::ids::kTitreBonLivraison,
    tx::res::ids::kTitreFacture,        tx::res::ids::kTitreAvoir,
    tx::res::ids::kTitreTicket};
inline constexpr uint32_t kPurchaseKindTitles[] = {
    tx::res::ids::kTitreInventaire, tx::res::ids::kTitreCommandeFournisseur,
    tx::res::ids::kTitreReception, tx::res::ids::kTitreFactureFournisseur,
    tx::res::ids::kTitreAvoirFournisseur};

// The title of `kind`; empty for a kind neither list holds.
Chaine KindTitle(int kind);

} // namespace tx::documents
