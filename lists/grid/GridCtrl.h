// The program's grid: the kit's control over a CGridData, with seven line styles, the commands
// and notifications it sends to the window that holds it, and sorting by a heading.
//
// Double click or Enter opens the row (command 5581; a list picking a record validates the
// pick; a dialog gets IDOK unless m_bNoDialogDefault); Insert and Delete send 5582 and 5580 to a
// view; F5 reads the rows again from the first record; Ctrl+Home and Ctrl+End go to the first
// and the last record without reading what lies between; a typed character goes to the search
// box of a list or lookup; a double click on the heading of the sort column reverses the
// order, on another heading asks for that column's key.
#pragma once

#include "lists/grid/GridData.h"
#include "platform/ui/CommonDialogs.h"
#include "platform/ui/grid/UGCtrl.h"

#include <array>
#include <map>
#include <memory>
#include <vector>

class CGridSettings;
class CMenu;
class QFont;

struct sLineStyle {
    COLORREF textColor = 0;
    COLORREF backColor = 0xFFFFFF;
    LOGFONT font;
    int32_t reserved1 = 0;
    int32_t reserved2 = 0;
};

// A line style drawn on the rows that meet the condition of a saved filter.
struct sHighlightStyle {
    sLineStyle style;
    int32_t filterId = -1;
    int32_t order = -1; // among the highlights a row meets, the lowest order is drawn
    int32_t enabled = 0;
};

// Window messages of the grid to its parent. A right click sends WM_GRID_CONTEXTMENU with the
// grid and a pointer to the point in its cell area; WM_GRID_OPEN carries the grid in lParam.
enum : UINT {
    WM_GRID_ROWCHANGED = 0x0872,
    WM_GRID_CONTEXTMENU = 0x093F,
    WM_GRID_SORTBYVARIABLE = 0x0940,
    WM_GRID_COLUMNSSWAPPED = 0x0941,
    WM_GRID_PAINTED = 0x0942,
    WM_GRID_OPEN = 0x15CD,
};

// Grid commands shared by every list.
enum : UINT {
    ID_GRID_DELETE = 5580,
    ID_GRID_OPEN = 5581,
    ID_GRID_NEW = 5582,
};

class CGridCtrl : public CUGCtrl {
    DECLARE_DYNAMIC(CGridCtrl)
public:
    static constexpr int kStyles = 7;
    // The menu every grid offers until its owner loads another.
    static constexpr UINT kDefaultPopupMenu = 4498;

    CGridCtrl();
    ~CGridCtrl() override;

    // The control keeps using `data` without owning it; the caller keeps it alive. Null gives
    // the control an empty source of its own again.
    void SetGridData(CGridData* data);
    CGridData* GetGridData() const { return m_pGridData; }

    const sLineStyle& GetStyle(int type) const { return m_aStyles[size_t(type)]; }
    void SetStyle(int type, const sLineStyle& style);

    // Highlight styles by filter id, in the order they were first given (a replaced filter id
    // keeps its place), each with the font made from it.
    void SetHighlightStyle(const sHighlightStyle& highlight);
    void RemoveHighlightStyle(int32_t filterId);
    void RemoveAllHighlightStyles();
    bool HasHighlightStyle(int32_t filterId) const {
        return FindHighlightStyle(filterId) != nullptr;
    }
    const sHighlightStyle* FindHighlightStyle(int32_t filterId) const;
    const std::vector<sHighlightStyle>& GetHighlightStyles() const { return m_aHighlights; }
    std::shared_ptr<const QFont> FindHighlightFont(int32_t filterId) const;

    // Fills m_aSelectedPos and m_aSelectedRows from the selection (the current row when none);
    // answers the grid's number of rows.
    long RefreshSelection();
    const std::vector<int32_t>& GetSelectedPositions() const { return m_aSelectedPos; }
    const std::vector<long>& GetSelectedRowNumbers() const { return m_aSelectedRows; }

    // Columns of the data source shown again with their widths; answers the column count.
    int ApplyColumnWidths();
    void RemoveAllColumns();
    // The data source's columns in display order.
    std::vector<int> GetColumnOrder() const;

    // --- the grid's own popup menu (GridPopupMenu.cpp) ---
    // Off by default: a right click then only tells the parent (WM_GRID_CONTEXTMENU). When on,
    // the grid also shows its menu there and posts the chosen command to its parent.
    // Empties the menu, then takes the first popup of menu resource `id` (0 or none: empty);
    // the menu is made at its first use, most lists being closed without it.
    void LoadPopupMenu(UINT id);
    // A command, or a separator for an empty text; 0 when added.
    int AppendPopupMenuItem(UINT id, const char* text);
    // A copy of `submenu`'s items as a sub-menu titled `text`; 0 when added.
    int AppendPopupMenuItem(CMenu* submenu, const char* text);
    void EnablePopupMenu(bool on) { m_bPopupMenu = on; }
    CMenu* GetPopupMenu() { return &PopupMenu(); }
    // A point of the cell area in screen coordinates (the row selectors and headings added).
    CPoint CellAreaToScreen(CPoint point);

    CGridSettings* GetSettings() const { return m_pSettings; }
    void SetSettings(CGridSettings* settings) { m_pSettings = settings; }

    int m_nRowHeight = 0;
    int m_nSideHeadingWidth = 0;
    int m_nTopHeadingHeight = 0;
    bool m_bNoDialogDefault = false;
    // A left click on the rows offers their text to a drag-and-drop.
    bool m_bDragSource = false;

    // --- kit notifications ---
    void OnSetup() override;
    void OnDClicked(int col, long row) override;
    void OnTH_DClicked(int col) override;
    void OnRClicked(int col, long row, CPoint point) override;
    bool OnKeyDown(UINT key) override;
    bool OnCharDown(UINT character) override;
    void OnRowChange(long oldRow, long newRow) override;
    void OnColSwapped(int from, int to) override;
    void OnColSized(int col, int width) override;
    // A view or dialog parent learns the clicked row (posted); a view the changed selection
    // (row 0); the parent that the cells were painted.
    void OnLClicked(int col, long row) override;
    void OnSelectionChanged() override;
    void OnPainted() override;
    // A dragged row's height (at least 1) becomes every row's and m_nRowHeight, which the
    // settings save.
    void OnRowSized(int height) override;
    // The heading row and the row selectors stay between 1 pixel and the client size less 20;
    // a size outside is brought back to the limit and refused (GridUserSizing.cpp).
    bool OnTopHdgSizing(int& height) override;
    bool OnSideHdgSizing(int& width) override;
    // Numbers (number, boolean, currency cells) by value; text and any other type byte-wise,
    // a cell without text after the others (GridSortEvaluate.cpp).
    int OnSortEvaluate(CUGCell* cell1, CUGCell* cell2, int flags) override;

private:
    // What kind of window holds the grid.
    enum class Parent { None, ListView, Lookup, View, Dialog, Other };
    Parent ParentKind() const;
    void PostCommand(UINT id);
    void OpenRow();
    // F1: a form or dialog parent opens the help topic of its template; false for others.
    bool OpenParentHelp();
    // Escape: closes the list, lookup, dialog or frame the grid is shown in.
    void CloseHostWindow();
    void GoToEnd(bool last);

    std::unique_ptr<CGridData> m_ownedData;
    CGridData* m_pGridData = nullptr;
    std::array<sLineStyle, kStyles> m_aStyles;
    std::vector<sHighlightStyle> m_aHighlights;
    std::map<int32_t, std::shared_ptr<const QFont>> m_mapHighlightFonts;
    std::vector<int32_t> m_aSelectedPos;
    std::vector<long> m_aSelectedRows;
    CGridSettings* m_pSettings = nullptr;
    // The popup menu, made from resource m_menuId when first asked.
    CMenu& PopupMenu();
    UINT m_menuId = 0;
    std::unique_ptr<CMenu> m_pMenu;
    std::vector<std::unique_ptr<CMenu>> m_aSubMenus; // the sub-menus copied into m_pMenu
    bool m_bPopupMenu = false;
};
