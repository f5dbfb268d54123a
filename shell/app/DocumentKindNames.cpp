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
    Append(salesPlurals, {ids::kKindFacturesAcompte, ids::kKindDevis, ids::kKindCommandesClient,
                          ids::kKindBonsLivraison, ids::kKindFactures, ids::kKindTicketsCaisse,
                          ids::kKindSorties, ids::kKindOrdresFabrication, ids::kKindTransferts});
    Append(salesTitles, {ids::kTitleFactureAcompte, ids::kKindDevis, ids::kTitleCommandeClient,
                         ids::kTitleBonLivraison, ids::kTitleFacture, ids::kTitleAvoir,
                         ids::kTitleTicketCaisse});
    Append(purchaseTitles,
           {ids::kTitleInventaire, ids::kTitleCommandeFournisseur, ids::kTitleBonReception,
            ids::kTitleFactureFournisseur, ids::kTitleAvoirFournisseur});
    Append(stockTitles, {ids::kTitleEntreeStock, ids::kTitleSortieStock,
                         ids::kTitleOrdreFabrication, ids::kTitleTransfert});
}

} // namespace tx::shell
