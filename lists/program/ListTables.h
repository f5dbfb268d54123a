// The lists of the program's tables, by dictionary id: the name the list's layout is kept
// under, its default columns, the table class that lists it, and its deletion check. The cards
// subsystems register the card each list opens; a list without a card opens nothing.
#pragma once

#include "lists/browse/BrowseView.h"

#include <cstdint>
#include <memory>
#include <vector>

class CWnd;
class EDataTable;

struct ListTableInfo {
    uint32_t table;
    const char* listName;
    std::vector<const char*> columns; // field names
    std::unique_ptr<EDataTable> (*open)();
    // The table class's check on its current record; when it refuses, it has told the user or
    // left its reason in `reason`. Null: records are not deleted from this list.
    bool (*canDelete)(EDataTable& table, CWnd* parent, Chaine& reason);
};

// Customers, suppliers, items and documents.
const ListTableInfo* FindListTable(uint32_t table);

// The card of a table's records, as the cards subsystems register it.
void RegisterListCard(uint32_t table, CBrowseView::CardOpener opener);
CBrowseView::CardOpener FindListCard(uint32_t table);
