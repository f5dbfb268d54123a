// The saved appearance of a window, per user, one key per window under the application's
// settings key: its placement, the heights and styles of its grid, its background, its
// columns with their link chains, the current sort key, and plain numbers and texts other
// windows keep there (the card forms a list reopens, column widths of a list control).
// Values:
//   "WindowPlacement" (or the caller's name)  "flags,show,minX,minY,maxX,maxY,left,top,right,
//                                             bottom" (flags 2: maximised)
//   "HeightLines", "HeightSelector", "HeightHeader", "#Columns", "KeyIconActive"  numbers
//   "Column<n>"            "<variable>,<width>,<format>,4294967295,<links>l", n from 1
//   "Link-<j>-<variable>"  "<variable> ": link j of a column's chain
//   "CurrentKey"           "<variable> <direction> <third>"
//   "StyleHeader", "StyleSelector", "StyleLineOdd", "StyleLineEven", "StyleCurrentLine"
//                          line styles in the grid settings' style format
//   "Brush"                "<background> <hatch colour> <hatch style>"
//   "Bitmap"               "<flag> <file name>" (spaces of the name written as '@')
//   "IDCommand<n>"         numbers
// With an empty key name nothing is read or written: reads give 0, false or an empty text.
// Given a grid, the settings put the heights, styles, background and columns on it; heights
// and column widths not stored fall back on the window's section of "Liste.ini".
#pragma once

#include "core/Chaine.h"
#include "platform/os/RegKey.h"

#include "lists/grid/GridColumnStore.h"

#include <cstdint>
#include <map>
#include <vector>

class CGridCtrl;
class EGrid;
class CWnd;
class DRubricTable;
struct sLineStyle;

class EGridSettings : public IGridColumnStore {
public:
    static constexpr int kStyles = 5;
    // Heading icons of the columns that lead a key: a key, the current key ascending or
    // descending.
    static constexpr int kIconKey = 19101;

    explicit EGridSettings(const char* keyName = nullptr);

    // Points at `keyName` (when given); answers whether a layout was saved (a non-zero
    // "HeightSelector"). With a grid, its heights, styles and background are loaded too.
    bool Load(const char* keyName, CGridCtrl* grid = nullptr);
    // Adds the stored columns to the grid's data source (each variable once; at most 20 when
    // more than 100 are stored). With `keyIcons`, a column whose variable leads one of `keyIds`
    // shows the key icon (the current key's with its direction). `leadVariables` receives the
    // first variable of each key.
    void LoadColumns(CGridCtrl& grid, bool keyIcons, const std::vector<uint32_t>* keyIds,
                     std::vector<uint32_t>* leadVariables);
    // Stores the grid's columns in display order with their widths and link chains (a column
    // without links takes the one `linkMap` gives its variable), and its heights.
    void SaveColumns(CGridCtrl& grid, bool keyIcons, const std::map<uint32_t, uint32_t>* linkMap);
    // The same for an editable grid, which shows only its table's own fields: the stored
    // columns without links replace its columns; false when none could be shown.
    bool LoadColumns(EGrid& grid);
    void SaveColumns(const EGrid& grid);
    // Replaces the stored columns by `columns`, in order.
    void StoreColumns(const std::vector<StoredColumn>& columns);
    // The first variable of each key of `keyIds` (key numbers); false when there are none.
    static bool GetKeyLeadVariables(const DRubricTable& table, const std::vector<uint32_t>* keyIds,
                                    std::vector<uint32_t>& leadVariables);
    const Chaine& GetKeyName() const { return m_keyName; }

    Chaine GetString(const char* name) const;
    void SetString(const char* name, const Chaine& text);
    int32_t GetColumnValue(unsigned n) const;
    int32_t GetIDCommand(unsigned n) const;
    int32_t GetHeightLines() const { return Number("HeightLines"); }
    int32_t GetHeightSelector() const { return Number("HeightSelector"); }
    int32_t GetHeightHeader() const { return Number("HeightHeader"); }
    int32_t GetKeyIconActive() const { return Number("KeyIconActive"); }
    int32_t GetColumnCount() const { return Number("#Columns"); }
    void SetColumnCount(int32_t count);

    // --- columns and their link chains ---
    struct Column {
        uint32_t variable = 0;
        uint32_t format = 0;
        uint32_t width = 0;
        uint32_t links = 0;
    };
    // Column n; `whenAbsent` when nothing is stored. False when the value does not parse.
    bool ReadColumn(unsigned n, Column& column, bool whenAbsent) const;
    // Writes column n and its links (stored nearest first: `links` is given from the last to
    // the first); all zero without links deletes it.
    void SaveColumn(unsigned n, uint32_t variable, uint32_t width, uint32_t format,
                    const std::vector<uint32_t>* links);
    // Appends the first `count` links of `variable` in stored order; a missing or unreadable
    // link empties the list.
    void ReadLinks(uint32_t variable, std::vector<uint32_t>& links, unsigned count) const;
    void ClearColumns();

    bool ReadCurrentKey(uint32_t& variable, uint32_t& direction, uint32_t& third) const;

    // --- styles and background ---
    // Style `index` (0 headings, 1 selectors, 2 odd lines, 3 even lines, 4 current line).
    bool ReadStyle(int index, sLineStyle& style) const;
    void SaveStyle(int index, const sLineStyle& style);
    // The style used when none is stored.
    static sLineStyle DefaultStyle(int index);
    bool ReadBrush(int32_t& background, int32_t& hatchColour, int32_t& hatchStyle) const;
    void SaveBrush(int32_t background, int32_t hatchColour, int32_t hatchStyle);
    bool ReadBitmap(Chaine& name, int32_t& flag) const;
    void SaveBitmap(const Chaine& name, int32_t flag);
    // Style `index` on the grid: all of it for the headings and selectors, its colours and
    // font for the lines.
    static void ApplyStyle(CGridCtrl& grid, int index, const sLineStyle& style);
    // The background colour, hatched in the hatch colour unless the hatch style is 0.
    static void ApplyBrush(CGridCtrl& grid, int32_t background, int32_t hatchColour,
                           int32_t hatchStyle);
    // The image over the background (none when `name` is empty or cannot be read); with
    // `flag`, stretched over the whole grid.
    static void ApplyBitmap(CGridCtrl& grid, const Chaine& name, int32_t flag);

    // --- the column store of the property sheet's "Champs" page ---
    std::vector<StoredColumn> ReadStoredColumns() const override;
    void WriteColumns(const std::vector<StoredColumn>& columns, CGridCtrl& grid) override;

    // --- placement ---
    // Puts a window back where its value says (null: "WindowPlacement"): a dialog gets only
    // its rectangle; a shown frame is also maximised or minimised again, a hidden one only
    // gets its rectangle and stays hidden.
    // In workbook mode (the main frame's children shown as tabs) frames are maximised instead.
    // False when no placement was kept for the window: it keeps the size it was made with.
    bool RestoreWindowPlacement(CWnd* window, const char* valueName) const;
    // Writes a window's placement; in workbook mode only for dialogs and the main window.
    void SaveWindowPlacement(CWnd* window, const char* valueName);

private:
    bool IsSet() const { return !m_keyName.IsEmpty(); }
    int32_t Number(const char* name) const;

    Chaine m_keyName;
    ERegKey m_key;
};
