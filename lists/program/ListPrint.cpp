/*
 * Keeps one print function per table and calls it with the selected positions, for the list print
 * (false) or the labels (true). A table without a registered function prints nothing, and its
 * label command stays disabled.
 */
#include "lists/program/ListPrint.h"
#include "dictionary/rec/Article.h"
#include "dictionary/rec/Client.h"
#include "dictionary/rec/Fourn.h"
#include "lists/program/ProgramList.h"

#include <map>

namespace {

// Built on first call, so registration works even from another file's static initialisation.
std::map<uint32_t, ListPrinter>& Printers() {
    static std::map<uint32_t, ListPrinter> printers;
    return printers;
}

} // namespace

// Registering a table again replaces its printer.
void RegisterListPrinter(uint32_t table, ListPrinter printer) {
    Printers()[table] = std::move(printer);
}

// Uses find rather than operator[], so asking about an unregistered table adds no entry; the
// caller gets an empty function to test.
ListPrinter FindListPrinter(uint32_t table) {
    const auto it = Printers().find(table);
    return it != Printers().end() ? it->second : ListPrinter();
}

bool PrintsListLabels(uint32_t table) {
    return table == tx::rec::Article::kTable || table == tx::rec::Client::kTable ||
           table == tx::rec::Fourn::kTable;
}

void CBrowseViewTarlen::PrintSelection(uint32_t tableId, const std::vector<int32_t>& positions) {
    if (const ListPrinter printer = FindListPrinter(tableId))
        printer(positions, false);
}

void CBrowseViewTarlen::OnLabels() {
    const ListPrinter printer = PrintsListLabels(m_tableId) ? FindListPrinter(m_tableId) : nullptr;
    if (printer && SelectionCount() > 0)
        printer(Grid().GetSelectedPositions(), true);
}

void CBrowseViewTarlen::OnUpdateLabels(CCmdUI* pCmdUI) {
    // The task panel offers the labels of items only.
    const bool prints = pCmdUI->FromTaskPanel() ? m_tableId == tx::rec::Article::kTable
                                                : PrintsListLabels(m_tableId);
    pCmdUI->Enable(prints && FindListPrinter(m_tableId) && SelectionCount() > 0);
}
