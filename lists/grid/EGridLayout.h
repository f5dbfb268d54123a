// The saved layout of an editable grid under a name its window gives: the columns it shows, read
// back when the window opens and kept when it closes, and the display-property sheet in which the
// user chooses them. Every name takes the layout version prefix, so that a program whose grids
// differ reads none of them.
#pragma once

#include "core/Chaine.h"
#include "lists/grid/EGridSettings.h"
#include "platform/ui/UiTypes.h"

#include <cstdint>
#include <vector>

class CWnd;
class EGrid;

class EGridLayout {
public:
    static Chaine GetLayoutVersion() { return "19"; }
    // "v19/".
    static Chaine GetLayoutVersionPrefix() { return "v" + GetLayoutVersion() + "/"; }

    // Shows the columns saved under `name`; false when none are (the caller then adds its own).
    bool Load(EGrid& grid, const Chaine& name);
    // Keeps the grid's columns and their widths under the name last loaded.
    void Save(const EGrid& grid);
    // The display-property sheet over the grid, its line being edited written first: `hidden`
    // variables are never offered as columns, nor the fields of `hiddenTables`.
    void ShowProperties(EGrid& grid, CWnd* parent, const std::vector<uint32_t>& hidden,
                        const std::vector<uint32_t>& hiddenTables = {});
    // The menu of a grid's heading (its single command: the display properties, 5584) at
    // `point` in the grid's coordinates, for `owner`.
    static void ShowHeadingMenu(EGrid& grid, CPoint point, CWnd* owner);

private:
    EGridSettings m_settings;
};
