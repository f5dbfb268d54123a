// Where a simple grid of the controls keeps its column widths between sessions: under a key
// of the program's window-layout settings, which the lists library keeps and installs at
// start-up. Without a store a grid opens with the toolkit's widths and keeps nothing.
#pragma once

#include "core/Chaine.h"

#include <cstdint>
#include <vector>

class CWnd;
class EGrid;
class QTableWidget;

class IGridLayoutStore {
public:
    virtual ~IGridLayoutStore() = default;
    // The widths saved under `key`, first column first; empty when none were saved.
    virtual std::vector<int> ReadColumnWidths(const Chaine& key) = 0;
    virtual void SaveColumnWidths(const Chaine& key, const std::vector<int>& widths) = 0;
};

// Where an editable grid of a card keeps the columns it shows under a name its window gives, and
// the display-property sheet in which the user chooses them; the lists library keeps both and
// installs them at start-up. Without them a grid shows the columns its window gives it.
class IEditGridLayouts {
public:
    virtual ~IEditGridLayouts() = default;
    // Shows the columns saved under `name`; false when none are (the grid keeps its own).
    virtual bool Load(EGrid& grid, const Chaine& name) = 0;
    virtual void Save(const EGrid& grid, const Chaine& name) = 0;
    // Saves the grid's columns under `name`, then opens the display-property sheet over them;
    // the fields of the tables `hiddenTables` are never offered.
    virtual void ShowProperties(EGrid& grid, const Chaine& name, CWnd* parent,
                                const std::vector<uint32_t>& hiddenTables) = 0;
};

namespace tx::windows {
// The store stays the caller's; null removes it.
void SetGridLayoutStore(IGridLayoutStore* store);
IGridLayoutStore* GetGridLayoutStore();
// The same for the editable grids' layouts.
void SetEditGridLayouts(IEditGridLayouts* layouts);
IEditGridLayouts* GetEditGridLayouts();
// The widths saved under `key` given to the table's columns but the last, which stretches to
// the grid's edge; nothing without a store or a key.
void RestoreColumnWidths(QTableWidget& table, const Chaine& key);
// The table's column widths saved under `key`; nothing without a store or a key.
void SaveColumnWidths(const QTableWidget& table, const Chaine& key);
} // namespace tx::windows
