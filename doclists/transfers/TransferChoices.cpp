/*
 * Works out the kinds a transfer dialog offers and the one it preselects. Both public functions
 * start from the side's full list, let AllBut remove the source kind, then take out the later
 * stages when the source was already carried over.
 */
#include "doclists/transfers/TransferChoices.h"

#include "documents/CPiece.h"

#include <algorithm>

using namespace tx::documents;

namespace tx::doclists {

namespace {

// The order of `kinds` is kept. `target` is not checked against the result, so the caller must
// pass a kind that stays enabled.
TransferChoices AllBut(const std::vector<uint8_t>& kinds, uint8_t source, uint8_t target) {
    TransferChoices choices;
    for (const uint8_t kind : kinds)
        if (kind != source)
            choices.enabled.push_back(kind);
    choices.target = target;
    return choices;
}

void Disable(TransferChoices& choices, uint8_t kind) {
    choices.enabled.erase(std::remove(choices.enabled.begin(), choices.enabled.end(), kind),
                          choices.enabled.end());
}

} // namespace

TransferChoices SalesTransferChoices(uint8_t source, bool transferred) {
    static const std::vector<uint8_t> kinds{kDevis, kCommandeClient, kBonLivraison, kFacture};
    switch (source) {
    case kDevis:
        return AllBut(kinds, source, kCommandeClient);
    case kCommandeClient: {
        // A carried-over order is left with kDevis alone, so the target moves there along with the
        // two removals below.
        TransferChoices choices = AllBut(kinds, source, transferred ? kDevis : kBonLivraison);
        if (transferred) {
            Disable(choices, kBonLivraison);
            Disable(choices, kFacture);
        }
        return choices;
    }
    case kBonLivraison: {
        // Carried over, a delivery note keeps kDevis and kCommandeClient, with kDevis proposed.
        TransferChoices choices = AllBut(kinds, source, transferred ? kDevis : kFacture);
        if (transferred)
            Disable(choices, kFacture);
        return choices;
    }
    // Any other source is handled as an invoice, and `transferred` makes no difference.
    default:
        return AllBut(kinds, kFacture, kDevis);
    }
}

TransferChoices PurchaseTransferChoices(uint8_t source, bool transferred) {
    static const std::vector<uint8_t> kinds{kCommandeFournisseur, kReception, kFactureFournisseur};
    switch (source) {
    case kCommandeFournisseur:
        return AllBut(kinds, source, kReception);
    case kReception: {
        // Carried over, only kCommandeFournisseur remains and is the target.
        TransferChoices choices =
            AllBut(kinds, source, transferred ? kCommandeFournisseur : kFactureFournisseur);
        if (transferred)
            Disable(choices, kFactureFournisseur);
        return choices;
    }
    default:
        return AllBut(kinds, kFactureFournisseur, kCommandeFournisseur);
    }
}

} // namespace tx::doclists
