// Which tables open a card built from the dictionary, and how a card opens: from the list of
// its table (a view of the list's document, beside the list, following it) or from any other
// window (a document of its own, through the master-file template).
#pragma once

#include <cstdint>
#include <functional>

class CDocTemplate;
class CFichiersDocTemplate;
class CFichiersView;
struct CRuntimeClass;
class EDataTable;

namespace tx::cards {

// The tables whose lists open a dictionary-built card (customers, suppliers, items, master
// items, representatives, item families, currencies), each under its card class.
bool HasDictionaryCard(uint32_t table);

// The card of record `pos` (-1: a new record) of `table`, beside the open list of that table
// (the active window's when it is one); without such a list, a card of its own. nullptr when
// no card was opened (the record is gone, or the window could not be made: the user was told).
CFichiersView* OpenCardFromList(CFichiersDocTemplate& masterFiles, uint32_t table, int32_t pos);

// A view of class `viewClass` on record `pos` of `table` beside the open list of that table, as
// the card opens (the list's record current); without such a list, a window of its own.
CFichiersView* OpenViewFromList(CFichiersDocTemplate& masterFiles, uint32_t table, int32_t pos,
                                const CRuntimeClass* viewClass);

// The card of record `pos` of `table` for another window's command: OpenFiche with the card
// class, so that an open list of the table comes forward instead. nullptr when none opened.
CFichiersView* OpenRecordCard(CFichiersDocTemplate& masterFiles, uint32_t table, long pos);

// Hands `registrar` the card opener of each table that has a card, over `masterFiles` (the
// application's master-file template, which must outlive the openers).
using CardOpener = std::function<void(EDataTable& table, int32_t pos)>;
using CardRegistrar = std::function<void(uint32_t table, CardOpener opener)>;
void RegisterDictionaryCards(CDocTemplate& masterFiles, const CardRegistrar& registrar);

} // namespace tx::cards
