// What the opening of a dossier takes from the table classes: the reading of the company record,
// and the steps of the opening that only the tables do: the dossier's lists (countries,
// warehouses, currencies), the standard customer statuses, the agenda's indexes, the orders
// the items and suppliers lists open in, the
// document-footer text, this workstation's connection and the clean-up of
// the lock tables (only the rows of ended holders, this station's leftovers among them; never
// the rows of a running process).
#pragma once

#include "dossier/DossierSeams.h"
#include "platform/engine/Backend.h"

#include <cstdint>
#include <functional>

class CSociete;
class EDataTable;

namespace tx::tables {

void RegisterDossierTables(tx::dossier::UpgradeSteps& steps);
// The dossier's lists of countries and warehouses, read again (the step LoadListes).
void ChargeListesDossier();
// The items and suppliers lists open on the active ones, in an order their status leads, then
// their first key: the order is made when the file lacks it (the step BuildListOrders), so that
// the lists open for every user, building an order being a right of its own, and values a
// rewrite left missing are made. With KeyValues::ByNextWrites (the step PrepareListOrders,
// before the rewrite of every item), the items' order is declared with its values left to
// that rewrite, which gives each item its value in the write it makes anyway. False when one
// could not be made.
bool OrdresListes(tx::engine::KeyValues valeurs = tx::engine::KeyValues::Now);
// Reads the company record at opening (the first record of another table) and, from it and
// the warehouses, the item side's settings; then tells those who follow the company record.
int32_t LitDossierRecord(EDataTable& record);
// The item side's settings (prices, codes, ranges, warehouses) taken again from the company
// record: at opening, and after the preferences changed them.
void ChargeArticleSociete(const CSociete& societe);
// The item side's warehouses taken again from the warehouse list, once it was read again after
// a warehouse was added, changed or removed.
void SuivreListeDepots();

// Who follows the company record: called with it after it was read at opening and after every
// write of it, so that what was taken from it stays in step.
using SuiviSociete = std::function<void(const CSociete& societe)>;
void SuivreSociete(SuiviSociete suivi);
// Tells every follower (the company table calls it after it wrote its record).
void SocieteChangee(const CSociete& societe);

} // namespace tx::tables
