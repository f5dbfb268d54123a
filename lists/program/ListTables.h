// The lists of the program's tables, by dictionary id: the name the list's layout is kept
// under, its default columns, the table class that lists it, and its deletion check. The cards
// subsystems register the card each list opens; a list without a card opens nothing.
#pragma once

#include "lists/browse/BrowseView.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class CWnd;
class DRubricTable;
class DVariable;
class EDataTable;

// A check before a list deletes the current record of `table`: true to delete; when it refuses,
// it has told the user or left its reason in `reason`.
using ListDeleteCheck = bool (*)(EDataTable& table, CWnd* parent, Chaine& reason);

struct ListTableInfo {
    uint32_t table;
    const char* listName;             // null: "Listes/" and the table's name
    std::vector<const char*> columns; // field names; none: DefaultListColumns
    std::unique_ptr<EDataTable> (*open)();
    // The check on its current record. Null: records are not deleted from this list.
    ListDeleteCheck canDelete;
};

// The check a list's deletion asks of a record of `table`: its entry's, else the table class's
// own (CanDeleteRecord); null when lists delete no record of the table.
ListDeleteCheck DeleteCheckOf(uint32_t table);

// The tables listed through their table class (customers, suppliers, items, documents,
// families, ranges, ...); null for the others.
const ListTableInfo* FindListTable(uint32_t table);

// The settings key ("Listes/...") and default columns of a table's list, `info` its entry (null
// for a table listed through its dictionary).
struct ListLayout {
    Chaine name;
    std::vector<uint32_t> columns;
    std::vector<int> widths; // 0 or absent: the column's own width
};
ListLayout DefaultListLayout(const ListTableInfo* info, const DRubricTable& rubric);

// The title of a table's list: the table's name as the dictionary shows it.
Chaine ListTitle(const DRubricTable& rubric);

// A new object of a table to list: its table class when it has an entry, else the dossier's
// table factory; null when the table cannot be opened.
std::unique_ptr<EDataTable> OpenListTable(uint32_t table);

// The columns of a table that has no list of its own: the fields of its first key, then its
// first text fields, four at most (fields repeated in arrays and computed ones left out).
std::vector<uint32_t> DefaultListColumns(const DRubricTable& rubric);

// The text that names a record of `table` in a deletion's confirmation (its code, read from
// the record buffer); empty for a table whose records have no such text.
Chaine ListRecordCode(uint32_t table, const unsigned char* record, uint32_t length);

// The tables whose records a list deletes without a card (deal states, objects, shortcuts,
// recorded transfers...).
bool IsDeletedWithoutCard(uint32_t table);
// The tables whose records a list deletes one at a time: a recorded transfer goes alone, with
// what it sent.
bool IsDeletedOneAtATime(uint32_t table);

// The field of a table that the list sorts by to show a record's copy; null when none.
const DVariable* ListCodeVariable(const DRubricTable& rubric);

// The copy of a record, as the table's code entry makes it (the cards register it): the copy's
// position, or -1 when the user cancelled.
using ListDuplicator = std::function<int32_t(EDataTable& table, int32_t pos)>;
void RegisterListDuplicator(uint32_t table, ListDuplicator duplicator);
ListDuplicator FindListDuplicator(uint32_t table);
// The tables whose card finishes the copy their list wrote: the card opens on the copy with the
// document's copy request still set, and takes it (a master item's copy enters the initial stock
// of its variants there).
void RegisterCopyFinishedByCard(uint32_t table);
bool IsCopyFinishedByCard(uint32_t table);

// The payments window of a customer or a supplier ("Saisie des règlements"), as the payments
// windows register it for the parties' tables.
void RegisterListPayments(uint32_t table, CBrowseView::CardOpener opener);
CBrowseView::CardOpener FindListPayments(uint32_t table);

// The history of a record's movements ("&Historique", 6246), as the windows that show it
// register it for their table.
void RegisterListHistory(uint32_t table, CBrowseView::CardOpener opener);
CBrowseView::CardOpener FindListHistory(uint32_t table);
// The order lines of a record ("Historique des commandes", 20156), as the consultation
// registers it for its table.
void RegisterListOrderHistory(uint32_t table, CBrowseView::CardOpener opener);
CBrowseView::CardOpener FindListOrderHistory(uint32_t table);

// The accounting entries of a customer's or supplier's account ("&Consultation des écritures
// comptables", 6173), as the consultation registers it for their tables.
void RegisterListAccountEntries(uint32_t table, CBrowseView::CardOpener opener);
CBrowseView::CardOpener FindListAccountEntries(uint32_t table);

// The action history of a customer ("Relation Client", 5416), as the customer relations
// windows register it.
void RegisterListRelation(uint32_t table, CBrowseView::CardOpener opener);
CBrowseView::CardOpener FindListRelation(uint32_t table);

// A new agenda event about a customer, a supplier or a contact's party ("Prendre un
// rendez-vous...", 20210), as the agenda registers it for their tables.
void RegisterListAppointment(uint32_t table, CBrowseView::CardOpener opener);
CBrowseView::CardOpener FindListAppointment(uint32_t table);

// The periodic invoices of a customer or of a customer family ("Paramétrage", 20259 and
// 20260), as the periodic invoicing windows register it for their table.
void RegisterListPeriodic(uint32_t table, CBrowseView::CardOpener opener);
CBrowseView::CardOpener FindListPeriodic(uint32_t table);
// The list of the invoices to generate for the current customer or customer family ("Liste des
// factures à générer", 20600 and 20601).
void RegisterListPeriodicPrint(uint32_t table, CBrowseView::CardOpener opener);
CBrowseView::CardOpener FindListPeriodicPrint(uint32_t table);

// The chart of a record's last twelve months ("&Graphiques", 6211), as the chart windows
// register it for their table.
void RegisterListChart(uint32_t table, CBrowseView::CardOpener opener);
CBrowseView::CardOpener FindListChart(uint32_t table);

// The card of a table's records, as the cards subsystems register it.
void RegisterListCard(uint32_t table, CBrowseView::CardOpener opener);
CBrowseView::CardOpener FindListCard(uint32_t table);

// A command of a table's list that another subsystem carries out over the whole table (the
// classification updates of the customers, 20488, the suppliers, 20592, and the
// representatives, 20729), as that subsystem registers it; the list offers it while the table
// has records.
using ListTableCommand = std::function<void()>;
void RegisterListCommand(uint32_t table, UINT command, ListTableCommand run);
ListTableCommand FindListCommand(uint32_t table, UINT command);

// A command of a table's list that another subsystem carries out over the selected records
// (the items' publication on the web shop, 20128, the HTML page of items and customers, 20040,
// the copy of representatives' formulas, 20765), as that subsystem registers it; the list
// offers it while a record is selected and hands it the selected records' positions. A command
// that asks more of the selection (the assembly of a stocked composed item, 6168; a warehouse
// that is not yet the default one, 20523) registers its check of those positions beside it.
using ListSelectionCommand =
    std::function<void(CWnd* parent, const std::vector<int32_t>& positions)>;
using ListSelectionCheck = std::function<bool(const std::vector<int32_t>& positions)>;
void RegisterListSelectionCommand(uint32_t table, UINT command, ListSelectionCommand run,
                                  ListSelectionCheck enabled = {});
ListSelectionCommand FindListSelectionCommand(uint32_t table, UINT command);
// Whether the command registered for `table` is offered for the selected `positions` (not
// empty).
bool IsListSelectionCommandEnabled(uint32_t table, UINT command,
                                   const std::vector<int32_t>& positions);
