/*
 * Keeps one process-wide set of services: installing replaces it whole, and readers get a
 * reference to that same object.
 */
#include "accounting/transfer/TransfertServices.h"

namespace tx::accounting {

namespace {
TransfertServices theTransfertServices;
} // namespace

void SetTransfertServices(TransfertServices services) {
    theTransfertServices = std::move(services);
}

const TransfertServices& GetTransfertServices() {
    return theTransfertServices;
}

} // namespace tx::accounting
