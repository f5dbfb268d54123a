// The one-time upgrade steps of the dossier opening. Each answers true when it did its work
// (or found none to do) and false when a write failed: the opening runs every step in one
// transaction with its marker and rolls a failed one back whole, so it runs again next time.
#pragma once

#include "core/Chaine.h"
#include "dossier/DossierSeams.h"

#include <functional>

class EDataTable;

namespace tx::upgrade {

// What the steps take from the application: its dossier record, as the opening holds it (null
// while none is open), and whether the command line asks for no message.
struct UpgradeContext {
    std::function<EDataTable*()> dossierRecord;
    std::function<bool()> quiet;
};

// Gives the opening every step built here.
void RegisterUpgradeSteps(tx::dossier::UpgradeSteps& steps, UpgradeContext context);

// Item statistics: the purchase and sales blocks folded into entries and exits.
bool UpgradeStatArticles();
// The rates 10 and 20 written into free entries of the VAT rate table of the dossier record
// buffer (not written: the opening writes it), and the user told; `quiet` shows nothing.
bool AddNouveauxTauxTVA(unsigned char* dossierRecord, bool quiet);
// Payments and their due dates linked again from their group numbers.
bool RebuildLiensEcheances();
// Documents with an electrical eco-tax on a line and none in their total are flagged.
bool UpgradeControleDEEE();
// Warehouses get the dates and number of their latest inventories; every payment is rewritten.
bool UpgradeInventairesDepots();
// Customer and supplier families without an account-number mode get mode 2.
bool UpgradeFamillesTiers();
// Contacts of the old supplier kind 3 become kind 2.
bool CorrigerTypeContacts();
// Every item rewritten through its own update rules.
bool RecalcArticles();
// Customers with a periodic invoice get their periodic-invoicing flag.
bool UpgradeClientsFactPeriode();
// The items' replenishment settings become those of the default warehouse `depot`.
bool UpgradeReapproDepots(const Chaine& depot);
// Documents without a payment mode take the one of their first payment.
bool UpgradeModeReglementPieces();
// The eco-participation scales and item codes of the four files in `folder`.
bool ImportBaremesEcoMobilier(const Chaine& folder);

} // namespace tx::upgrade
