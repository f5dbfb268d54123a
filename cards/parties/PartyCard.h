// What the customer and supplier cards give the pages they share: the code their working rows
// are filed under and the working copies of their contacts and addresses.
#pragma once

#include "cards/parties/PartyWorkCopies.h"

#include <cstdint>
#include <string_view>

namespace tx::parties {

class PartyCard {
public:
    virtual PartyWorkCopies& Copies() = 0;
    // The code the working copies hold the record's rows under.
    virtual std::string_view Code() const = 0;
    // The party's billing address now stands in a town of `country` with `postalCode`.
    virtual void BillingTownChosen(int16_t /*country*/, std::string_view /*postalCode*/) {}

protected:
    ~PartyCard() = default;
};

} // namespace tx::parties
