// The saved layout of one grid, per user, under the application's settings key: its columns
// (dictionary variable and width, in display order), its row height, row-selector width,
// heading height and line styles. Values:
//   "#Columns"            number of saved columns
//   "Column<n>"           "<variable>,<width>,0,4294967295,<links>l", n from 1 in display order
//   "Link-<i>-<n>"        "<link variable> ": link i of column n's chain, 0 the grid table's
//   "RowsHeight", "SizeHeader" (row-selector width), "SizeSelector" (heading height)
//   "StyleHeader", "StyleSelector", "StyleLineOdd", "StyleLineEven", "StyleCurrentLine",
//   "StyleIndexLineOdd", "StyleIndexLineEven": the seven line styles in the style format
//   "<r1> <r2>, <back> <text>, <height> <width> <esc> <orient> <weight> <italic> <underline>
//    <strike> <charset> <outprec> <clipprec> <quality> <pitch> <face>" (spaces of the face
//   written as '@').
// Heights and the width of a column not saved fall back on the grid's section of "Liste.ini";
// highlights live in the dossier's "HighLights.ini", under the key path unless the owner names
// another section (ListeIni.h).
// With an empty key path every operation does nothing and reads give 0.
#pragma once

#include "core/Chaine.h"
#include "lists/grid/GridColumnStore.h"
#include "lists/grid/ListeIni.h"
#include "platform/os/RegKey.h"

#include <cstdint>
#include <vector>

class CGridCtrl;
struct sLineStyle;
struct sHighlightStyle;

class CGridSettings : public IGridColumnStore {
public:
    CGridSettings() = default;
    explicit CGridSettings(const Chaine& keyPath) { SetKeyPath(keyPath); }

    // "Listes/Client": the grid's key below the application's per-user key.
    // The highlight section becomes the key path.
    void SetKeyPath(const Chaine& keyPath);
    void SetHighlightSection(const Chaine& section) { m_highlights.SetSection(section); }
    const Chaine& GetKeyPath() const { return m_keyPath; }
    const ERegKey& Key() const { return m_key; }

    // Heights, styles and highlights to the control (stored, else the defaults); answers
    // whether a layout was saved before.
    bool Load(CGridCtrl& ctrl);
    // Adds the saved columns to the control's data source; a saved column whose variable the
    // table no longer has is dropped from the layout. Answers the columns added.
    int LoadColumns(CGridCtrl& ctrl);
    // Saves the columns in display order with their widths, and the heights.
    void SaveColumns(CGridCtrl& ctrl);

    // A settings key path with '/' between names as the registry writes it.
    static Chaine RegistryPath(const Chaine& keyPath);

    // The style of `type` of a grid without saved styles.
    static sLineStyle DefaultStyle(int type);
    bool ReadStyle(int type, sLineStyle& style) const;
    void WriteStyle(int type, const sLineStyle& style);
    static Chaine FormatStyle(const sLineStyle& style);
    static bool ParseStyle(const Chaine& text, sLineStyle& style);

    struct Column {
        uint32_t variable = 0;
        uint32_t width = 0;
        uint32_t third = 0;
        uint32_t links = 0;
    };
    // Column n as saved; when nothing is saved, the "Liste.ini" width of column n (the variable
    // left as it is), true when that width is not 0.
    bool ReadColumn(int n, Column& column) const;
    // Column n with its link chain given nearest link first (the link to the variable's table
    // first, the grid table's link last), stored from the grid table's link on as "Link-<i>-<n>";
    // all zero and no links: column n is deleted.
    void SaveColumn(int n, uint32_t variable, uint32_t width, uint32_t third,
                    const std::vector<uint32_t>& nearestFirst);
    // Appends the `count` link values of column n in stored order (the grid table's link
    // first); a missing or unreadable value empties the list and answers false.
    bool ReadLinks(int n, std::vector<uint32_t>& links, uint32_t count) const;
    // Columns a and b (from 1) were swapped in the grid: their stored link chains exchange
    // places at once; each keeps its own variable, width and third value until the columns are
    // saved. Nothing when either column is not stored.
    void SwapColumnLinks(int a, int b);
    // Deletes the stored columns from number `first` on.
    void ClearColumns(int first = 1);

    // Highlight n gets order n, enabled; false when its style does not parse.
    int32_t GetHighlightCount() const;
    bool ReadHighlight(int n, sHighlightStyle& highlight) const;
    // An enabled highlight is saved under the number of its order.
    void SaveHighlight(const sHighlightStyle& highlight);
    void ClearHighlights() { m_highlights.Clear(); }

    int32_t GetColumnCount() const;
    void SetColumnCount(int32_t count);
    int32_t GetRowsHeight() const;

    // --- the column store of the property sheet's "Champs" page ---
    std::vector<StoredColumn> ReadStoredColumns() const override;
    void WriteColumns(const std::vector<StoredColumn>& columns, CGridCtrl& ctrl) override;

private:
    bool IsSet() const { return !m_keyPath.IsEmpty(); }

    Chaine m_keyPath;
    ERegKey m_key;
    CHighlightsIni m_highlights;
};
