/*
 * Answers questions about rates, kind names, weight units and currency from one shared context,
 * created on first use. The dossier's opening has to fill it before the answers mean anything.
 * Until then a missing rate gives 0 and a missing kind name gives null.
 */
#include "documents/DocumentContext.h"

#include "dossier/PieceKinds.h"
#include "platform/dictionary/Descriptors.h"

using tx::documents::IsCoteClient;
using tx::documents::IsCoteFournisseur;
using tx::documents::kFactureAcompte;
using tx::documents::kInventaire;

uint32_t DefaultDictionaryVersion() {
    return tx::dico::CompiledDictionary().version;
}

double DocumentContext::TauxOuCours(double taux, std::string_view currency, EDate date) const {
    if (taux != 0.0 || rates == nullptr)
        return taux;
    return rates->RateAt(currency, date).value_or(0.0);
}

const Chaine* DocumentContext::KindName(int kind) const {
    const std::vector<Chaine>* names = nullptr;
    size_t index = 0;
    // Each table starts at its own first kind, so kind 9 is entry 0 of the supplier names. A table
    // that is empty or too short gives null.
    if (kind >= kInventaire && IsCoteFournisseur(kind)) {
        names = &supplierKindNames;
        index = size_t(kind - kInventaire);
    } else if (IsCoteClient(kind)) {
        names = &customerKindNames;
        index = size_t(kind - kFactureAcompte);
    }
    return names != nullptr && index < names->size() ? &(*names)[index] : nullptr;
}

DocumentContext& DocumentContext::Get() {
    static DocumentContext context;
    return context;
}

double WeightToKg(double weight, int unit) {
    // Milligrams per unit, divided by those of a kilogram.
    static constexpr double kMilligrams[] = {1e3, 1e6, 1e9, 1.0};
    if (unit < 0 || unit > 3)
        return 0.0;
    // Two tonnes give 2 * 1e9 / 1e6 = 2000 kilograms.
    return weight * kMilligrams[unit] / 1e6;
}

double RapportUnitesPoids(int from, int to) {
    if (from < 0 || from > 3 || to < 0 || to > 3)
        return 0.0;
    return WeightToKg(1.0, from) / WeightToKg(1.0, to);
}

bool IsDeviseEtrangere(std::string_view currency) {
    const Chaine& dossier = DocumentContext::Get().dossierCurrency;
    return currency != std::string_view(dossier.c_str(), size_t(dossier.GetLength()));
}
