/*
 * Opens the list's table through OpenListTable, dropping the previously adopted one first, and
 * returns the adopted table.
 */
#include "lists/program/ListDoc.h"

#include "lists/program/ListTables.h"
#include "platform/engine/EDataTable.h"

IMPLEMENT_DYNCREATE(CListDoc, CFichiersDoc)

EDataTable* CListDoc::CreateTable(UINT nTableId) {
    AdoptTable(nullptr);
    AdoptTable(OpenListTable(nTableId));
    return GetTable();
}
