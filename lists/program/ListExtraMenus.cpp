/*
 * Looks up the extra context menu of a list by its table's dictionary id. The pairs sit in a
 * constant array built at compile time and are scanned in order, so the function holds no changing
 * state. Adding a menu for a table means adding one row; a second row for the same table would be
 * unreachable, since the first match returns.
 */
#include "lists/program/ListExtraMenus.h"
#include "dictionary/rec/Article.h"
#include "dictionary/rec/CNC8.h"
#include "dictionary/rec/Client.h"
#include "dictionary/rec/Connexions.h"
#include "dictionary/rec/Contacts.h"
#include "dictionary/rec/DEEE.h"
#include "dictionary/rec/Depot.h"
#include "dictionary/rec/EtatAffaire.h"
#include "dictionary/rec/FamCli.h"
#include "dictionary/rec/Famille.h"
#include "dictionary/rec/FamilleFourn.h"
#include "dictionary/rec/Fourn.h"
#include "dictionary/rec/HistoTransfertsCompta.h"
#include "dictionary/rec/NAF.h"
#include "dictionary/rec/Objet.h"
#include "dictionary/rec/Raccourcis.h"
#include "dictionary/rec/Representant.h"
#include "dictionary/rec/Villes.h"

#include <utility>

UINT ListExtraMenu(uint32_t table) {
    // Two rows give the table id as a number where the others take it from a record class.
    static constexpr std::pair<uint32_t, UINT> kMenus[] = {
        {tx::rec::Article::kTable, 4078},                // items
        {tx::rec::Client::kTable, 4475},                 // customers
        {tx::rec::Depot::kTable, 20637},                 // warehouses
        {tx::rec::Famille::kTable, 4639},                // item families
        {tx::rec::Fourn::kTable, 4506},                  // suppliers
        {tx::rec::Contacts::kTable, 4887},               // contacts
        {tx::rec::Representant::kTable, 28126},          // representatives
        {tx::rec::FamCli::kTable, 4637},                 // customer families
        {tx::rec::FamilleFourn::kTable, 4638},           // supplier families
        {tx::rec::NAF::kTable, 20629},                   // activity codes
        {tx::rec::Connexions::kTable, 4640},             // workstation connections
        {tx::rec::CNC8::kTable, 20638},                  // customs codes
        {tx::rec::EtatAffaire::kTable, 4863},            // deal states
        {tx::rec::Objet::kTable, 4864},                  // objects
        {tx::rec::Raccourcis::kTable, 4866},             // till shortcuts
        {tx::rec::DEEE::kTable, 20634},                  // recycling scales
        {25760, 28130},                                  // restaurant tables
        {26914, 28131},                                  // service zones
        {tx::rec::HistoTransfertsCompta::kTable, 28193}, // accounting-transfer history
        {tx::rec::Villes::kTable, 4495},                 // postal codes and towns
    };
    // A customers' list fails the first comparison, matches the second row and gets 4475.
    for (const auto& [listed, menu] : kMenus)
        if (listed == table)
            return menu;
    // Zero serves as the no-menu answer, so no row may use it as a menu id.
    return 0;
}
