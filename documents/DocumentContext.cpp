#include "documents/DocumentContext.h"

#include "platform/dictionary/Descriptors.h"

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
    if (kind >= 9 && kind <= 18) {
        names = &supplierKindNames;
        index = size_t(kind - 9);
    } else if (kind >= 19) {
        names = &customerKindNames;
        index = size_t(kind - 19);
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
    return weight * kMilligrams[unit] / 1e6;
}
