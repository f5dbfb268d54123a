// Which kinds a selection of documents may be transferred into, and the one proposed, by the
// kind of the selected documents and whether one of them was already carried over.
#pragma once

#include <cstdint>
#include <vector>

namespace tx::doclists {

struct TransferChoices {
    std::vector<uint8_t> enabled; // in the order of the dialog's choices
    uint8_t target = 0;
};

// Sales: quote, order, delivery note, invoice. A carried-over order or delivery note goes only
// back to an earlier stage.
TransferChoices SalesTransferChoices(uint8_t source, bool transferred);
// Purchase: supplier order, reception, supplier invoice. A carried-over reception goes only
// back to an order.
TransferChoices PurchaseTransferChoices(uint8_t source, bool transferred);

} // namespace tx::doclists
