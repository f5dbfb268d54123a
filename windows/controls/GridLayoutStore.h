// Where a simple grid of the controls keeps its column widths between sessions: under a key
// of the program's window-layout settings, which the lists library keeps and installs at
// start-up. Without a store a grid opens with the toolkit's widths and keeps nothing.
#pragma once

#include "core/Chaine.h"

#include <vector>

class QTableWidget;

class IGridLayoutStore {
public:
    virtual ~IGridLayoutStore() = default;
    // The widths saved under `key`, first column first; empty when none were saved.
    virtual std::vector<int> ReadColumnWidths(const Chaine& key) = 0;
    virtual void SaveColumnWidths(const Chaine& key, const std::vector<int>& widths) = 0;
};

namespace tx::windows {
// The store stays the caller's; null removes it.
void SetGridLayoutStore(IGridLayoutStore* store);
IGridLayoutStore* GetGridLayoutStore();
// The widths saved under `key` given to the table's columns but the last, which stretches to
// the grid's edge; nothing without a store or a key.
void RestoreColumnWidths(QTableWidget& table, const Chaine& key);
// The table's column widths saved under `key`; nothing without a store or a key.
void SaveColumnWidths(const QTableWidget& table, const Chaine& key);
} // namespace tx::windows
