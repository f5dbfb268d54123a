// The document kinds' names.
#include "shell/app/DocumentKindNames.h"

#include "core/ResourceText.h"
#include "documents/KindTitles.h"
#include "resources/StringIds.h"

#include <initializer_list>
#include <span>

namespace tx::shell {

namespace {
namespace ids = tx::res::ids;

void Append(std::vector<Chaine>& list, std::span<const uint32_t> strings) {
    for (const uint32_t id : strings)
        list.push_back(tx::core::ResourceText(id));
}
void Append(std::vector<Chaine>& list, std::initializer_list<uint32_t> strings) {
    Append(list, std::span<const uint32_t>(strings.begin(), strings.size()));
}
} // namespace

void DocumentKindNames::Declare() {
    Append(purchasePlurals,
           {ids::kKindInventaires, ids::kKindCommandesFournisseur, ids::kKindBonsReception,
            ids::kKindFacturesFournisseur, ids::kKindEntrees});
    Append(salesPlurals, {ids::kKindFacturesAcompte, ids::kTitreDevis, ids::kKindCommandesClient,
                          ids::kKindBonsLivraison, ids::kKindFactures, ids::kKindTicketsCaisse,
                          ids::kKindSorties, ids::kKindOrdresFabrication, ids::kKindTransferts});
    Append(salesTitles, tx::documents::kSalesKindTitles);
    Append(purchaseTitles, tx::documents::kPurchaseKindTitles);
    Append(stockTitles, {ids::kTitreEntreeStock, ids::kTitreSortieStock,
                         ids::kTitreOrdreFabrication, ids::kTitreTransfert});
}

} // namespace tx::shell
