// The consultations beside the master-file lists: the stock movements of an item and the
// purchase history of a supplier ("&Historique", 6246, of the items and suppliers lists), the
// order lines of an item ("Historique des commandes", 20156), the accounting entries of a customer
// or supplier (6173, and the customer card's balances). Installed at start-up.
#pragma once

namespace tx::shell {

void InstallConsultations();

} // namespace tx::shell
