// The document kinds' names.
#include "shell/app/DocumentKindNames.h"

#include "core/ResourceText.h"
#include "resources/StringIds.h"

#include <initializer_list>

namespace tx::shell {

namespace {
namespace ids = tx::res::ids;

void Append(std::vector<Chaine>& list, std::initializer_list<uint32_t> strings) {
    for (const uint32_t id : strings)
        list.push_back(tx::core::ResourceText(id));
}
} // namespace

void DocumentKindNames::Declare() {
    Append(purchasePlurals,
           {ids::kKindInventaires, ids::kKindCommandesFournisseur, ids::kKindBonsReception,
            ids::kKindFacturesFournisseur, ids::kKindEntrees});
    Append(salesPlurals, {ids::kKindFacturesAcompte, ids::kTitreDevis, ids::kKindCommandesClient,
                          ids::kKindBonsLivraison, ids::kKindFactures, ids::kKindTicketsCaisse,
                          ids::kKindSorties, ids::kKindOrdresFabrication, ids::kKindTransferts});
    Append(salesTitles,
           {ids::kTitreFactureAcompte, ids::kTitreDevis, ids::kTitreCommandeClient,
            ids::kTitreBonLivraison, ids::kTitreFacture, ids::kTitreAvoir, ids::kTitreTicket});
    Append(purchaseTitles,
           {ids::kTitreInventaire, ids::kTitreCommandeFournisseur, ids::kTitreReception,
            ids::kTitreFactureFournisseur, ids::kTitreAvoirFournisseur});
    Append(stockTitles, {ids::kTitreEntreeStock, ids::kTitreSortieStock,
                         ids::kTitreOrdreFabrication, ids::kTitreTransfert});
}

} // namespace tx::shell
