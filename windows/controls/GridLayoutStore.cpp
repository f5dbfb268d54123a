/*
 * Holds the two installed layout services as plain pointers and copies column widths between a
 * table and the store. Neither pointer is owned, so the installer must keep the object alive until
 * it sets another or null.
 */
#include "windows/controls/GridLayoutStore.h"

#include <QTableWidget>

namespace {
IGridLayoutStore* g_store = nullptr;
IEditGridLayouts* g_editLayouts = nullptr;
} // namespace

namespace tx::windows {

void SetGridLayoutStore(IGridLayoutStore* store) {
    g_store = store;
}

IGridLayoutStore* GetGridLayoutStore() {
    return g_store;
}

void SetEditGridLayouts(IEditGridLayouts* layouts) {
    g_editLayouts = layouts;
}

IEditGridLayouts* GetEditGridLayouts() {
    return g_editLayouts;
}

void RestoreColumnWidths(QTableWidget& table, const Chaine& key) {
    if (g_store == nullptr || key.IsEmpty())
        return;
    const std::vector<int> widths = g_store->ReadColumnWidths(key);
    // With 4 columns and 5 saved widths, only columns 0 to 2 are set. A width of 0, which Qt
    // reports for a hidden column, is skipped.
    for (size_t c = 0; c < widths.size() && int(c) + 1 < table.columnCount(); ++c)
        if (widths[c] > 0)
            table.setColumnWidth(int(c), widths[c]);
}

void SaveColumnWidths(const QTableWidget& table, const Chaine& key) {
    if (g_store == nullptr || key.IsEmpty())
        return;
    std::vector<int> widths;
    for (int c = 0; c < table.columnCount(); ++c)
        widths.push_back(table.columnWidth(c));
    g_store->SaveColumnWidths(key, widths);
}

} // namespace tx::windows
