// The switch of one generation option of many periodic invoices at once: refresh the prices or
// apply the promotions, on or off, for the periodic invoices of all customers or a range of
// them (by code, or by their family's code), or of all customer families or a range of them,
// those families' customers included when asked. Nothing else of a periodic invoice changes.
#pragma once

#include <string>

namespace tx::doclists {

struct MajFactPeriodiqueChoix {
    bool actualiserPrix = true; // else apply promotions
    bool activer = true;
    bool clients = true; // else customer families
    bool plageClients = false;
    bool plageFamilles = false;
    bool appliquerClients = true;
    std::string clientDe, clientA, familleDe, familleA;
};

// The periodic invoices changed.
int AppliquerMajFactPeriodique(const MajFactPeriodiqueChoix& choix);

} // namespace tx::doclists
