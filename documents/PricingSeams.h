// What the line calculator needs from the rest of the dossier and reaches through small
// interfaces, so that pricing stays testable on bare records: the exchange rate of a currency at
// a date, the names of the document kinds, the dossier currency, and the weight units.
#pragma once

#include "core/Chaine.h"
#include "platform/engine/EDate.h"

#include <optional>
#include <string_view>
#include <vector>

// Rates of the currency table; the dossier installs the one reading its currency records.
class ExchangeRates {
public:
    virtual ~ExchangeRates() = default;
    // Rate of `currency` at `date`, or nothing when the currency is unknown.
    virtual std::optional<double> RateAt(std::string_view currency, EDate date) const = 0;
};

// The settings the calculator takes from the open dossier.
struct PricingContext {
    Chaine dossierCurrency;                 // company record's currency code
    const ExchangeRates* rates = nullptr;   // null: no currency table to read
    std::vector<Chaine> supplierKindNames;  // kinds 9 to 18
    std::vector<Chaine> customerKindNames;  // kinds 19 and above

    static PricingContext& Get();
};

// Kilograms in `weight` expressed in `unit` (0 gram, 1 kilogram, 2 tonne, 3 milligram); 0 for
// an unknown unit.
double WeightToKg(double weight, int unit);
