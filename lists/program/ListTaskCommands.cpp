// The list's record commands as the main frame's task panel offers them, by group: "Tiers"
// (customers, suppliers, contacts), "Articles Stock" (items), "Opérations" (the other
// tables), the transfer history's relaunch, and the panel's links to the customers, suppliers
// and items lists, greyed when the list already shows them.
#include "dictionary/rec/Article.h"
#include "dictionary/rec/Client.h"
#include "dictionary/rec/Contacts.h"
#include "dictionary/rec/Fourn.h"
#include "dictionary/rec/HistoTransfertsCompta.h"
#include "lists/program/ProgramList.h"

#include <algorithm>
#include <initializer_list>

namespace {

// The callers pass a short braced list of dictionary ids, so the scan is linear, and an empty list
// answers false.
bool IsOneOf(uint32_t table, std::initializer_list<uint32_t> tables) {
    return std::find(tables.begin(), tables.end(), table) != tables.end();
}

// Contacts count as parties here, unlike in IsPartyList, which holds for customers and suppliers
// alone.
bool IsParties(uint32_t table) {
    return IsOneOf(table,
                   {tx::rec::Client::kTable, tx::rec::Fourn::kTable, tx::rec::Contacts::kTable});
}

// What a task command does on the list.
enum class Act { New, Modify, Duplicate, Delete, Print };

// Pairs a command id with what it does, so that the parallel commands of several groups end in the
// same handler: 20249, 20162 and 20166 all come down to OnNew.
struct TaskCommand {
    UINT id;
    Act act;
};

// A new task command needs three things: a row here, a case in IsTaskCommandEnabled, whose default
// refuses the id, and its entries in the message map. An id enabled there but without a row here
// would do nothing when chosen.
constexpr TaskCommand kTaskCommands[] = {
    {20249, Act::New},    {20248, Act::Modify}, {20159, Act::Duplicate}, {20160, Act::Delete},
    {20169, Act::Print},  {20162, Act::New},    {20161, Act::Modify},    {20163, Act::Duplicate},
    {20164, Act::Delete}, {20170, Act::Print},  {20166, Act::New},       {20830, Act::Modify},
};

} // namespace

// Both the greying of a command and its execution go through this test, so the two cannot drift
// apart. `fromPanel` only tightens the two print commands: on a contacts list with two records
// selected, 20169 is greyed in the task panel but enabled elsewhere.
bool CBrowseViewTarlen::IsTaskCommandEnabled(UINT id, bool fromPanel) {
    const uint32_t t = m_tableId;
    switch (id) {
    case 20249:
        return HasCard() && IsParties(t);
    case 20248:
    case 20159:
    case 20160:
        return HasCard() && IsParties(t) && SelectionCount() == 1;
    case 20169:
        return (!fromPanel || IsOneOf(t, {tx::rec::Client::kTable, tx::rec::Fourn::kTable})) &&
               HasCard() && SelectionCount() > 0;
    case 20162:
        return HasCard() && t == tx::rec::Article::kTable;
    case 20161:
    case 20163:
    case 20164:
        return HasCard() && t == tx::rec::Article::kTable && SelectionCount() == 1;
    case 20170:
        return (!fromPanel || t == tx::rec::Article::kTable) && HasCard() && SelectionCount() > 0;
    case 20166:
        return HasCard() && !IsParties(t) && t != tx::rec::Article::kTable;
    // No card is asked for, because OnModify can run a selection command registered under
    // ID_GRID_OPEN in place of a card.
    case 20830:
        return t == tx::rec::HistoTransfertsCompta::kTable && SelectionCount() == 1;
    default:
        return false;
    }
}

void CBrowseViewTarlen::OnUpdateTaskCommand(CCmdUI* pCmdUI) {
    pCmdUI->Enable(IsReady() && IsTaskCommandEnabled(pCmdUI->m_nID, pCmdUI->FromTaskPanel()));
}

void CBrowseViewTarlen::OnTaskCommand(UINT id) {
    // The state is tested again because a command can arrive without its update handler having
    // run. A command does not say where it came from, so the wider rule, the one outside the
    // panel, applies.
    if (!IsReady() || !IsTaskCommandEnabled(id, false))
        return;
    for (const TaskCommand& command : kTaskCommands) {
        if (command.id != id)
            continue;
        switch (command.act) {
        case Act::New:
            OnNew();
            break;
        case Act::Modify:
            OnModify();
            break;
        case Act::Duplicate:
            OnDuplicate();
            break;
        case Act::Delete:
            OnDelete();
            break;
        case Act::Print:
            OnPrint();
            break;
        }
    }
}

void CBrowseViewTarlen::OnUpdateListLink(CCmdUI* pCmdUI) {
    // The message map sends 5579, 5595 and 5596 here, so the last branch stands for 5596, the
    // items.
    const uint32_t shown = pCmdUI->m_nID == 5579   ? tx::rec::Client::kTable
                           : pCmdUI->m_nID == 5595 ? tx::rec::Fourn::kTable
                                                   : tx::rec::Article::kTable;
    // Only the panel's link to the table already on show is settled here. In the other cases
    // routing continues, so that the handlers further along decide the state.
    if (pCmdUI->FromTaskPanel() && m_tableId == shown)
        pCmdUI->Enable(FALSE);
    else
        pCmdUI->ContinueRouting();
}
