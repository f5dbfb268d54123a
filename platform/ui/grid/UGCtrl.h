// The grid kit's control: a table view over a data source that pages its rows. The control
// keeps its own row count, asks the source for more rows when the user scrolls past the last
// one, and turns the view's mouse and keyboard events into notifications that a derived grid
// overrides (the kit's defaults do nothing). Rows and columns count from 0; a column index is
// the source's column, whatever place the user dragged it to.
#pragma once

#include "platform/ui/Wnd.h"

#include <QPointer>

#include <functional>
#include <string>
#include <vector>

class CUGDataSource;
class QMimeData;
class QTableView;
struct CUGCell;

namespace tx::ui {
class UGModel;
class UGView;
} // namespace tx::ui

class CUGCtrl : public CWnd {
    DECLARE_DYNAMIC(CUGCtrl)
public:
    CUGCtrl();
    ~CUGCtrl() override;

    // The source must outlive the control or be replaced before it goes.
    void SetDataSource(CUGDataSource* source);
    CUGDataSource* GetDataSource() const { return m_source; }

    // --- rows ---
    long GetNumberRows() const;
    // Takes the source's rows as they are now and shows them again.
    void SetNumberRows(long rows);
    // The source put `count` rows in front of `row`.
    void InsertRows(long row, long count);
    long GetCurrentRow() const;
    // Makes row current and shows it; with clearSelection the other selected rows are let go.
    void GotoRow(long row, bool clearSelection = true);
    void ClearSelection();
    // The selected rows in increasing order; the current row when none is selected.
    std::vector<long> GetSelectedRows() const;
    // Rows the view shows in full between its top and bottom edge.
    long GetVisibleRows() const;
    // Asks the source for rows past the loaded ones, as a scroll to the bottom does.
    void FetchMore();
    // The cells changed; redraws them.
    void RedrawAll();
    // Runs `task` once the event being handled is over (a source may not change its rows while
    // the view reads a cell).
    void PostTask(std::function<void()> task);

    // --- columns ---
    int GetNumberCols() const;
    // The columns of the source, as they are now.
    void ResetColumns();
    int GetColWidth(int col) const;
    void SetColWidth(int col, int width);
    // A width that shows `sample` in the grid's font (bold, as a key column's cells are) with the
    // cell's margins, never narrower than the column's heading needs.
    void SetColWidthForText(int col, const std::string& sample);
    // The width the grid needs to show all its columns side by side, without scrolling.
    int WidthForAllColumns() const;
    // The source column shown at display place `place`.
    int GetColumnAtPlace(int place) const;
    // Moves the column shown at place `from` to place `to`.
    void MoveColumn(int from, int to);
    void SetRowHeight(int height);
    int GetRowHeight() const;
    void SetSideHeadingWidth(int width);
    int GetSideHeadingWidth() const;
    void SetTopHeadingHeight(int height);
    int GetTopHeadingHeight() const;

    // --- sorting in memory ---
    static constexpr int kSortDescending = 2;
    // Shows the loaded rows ordered by the cells of column `col` as OnSortEvaluate compares
    // them (flags are passed on). Rows keep the numbers the source gave them in every call;
    // a reset or new rows drop the order.
    void SortBy(int col, int flags);

    // --- the user drags the bottom edge of the heading row and the right edge of the row
    // selectors; each step is put to OnTopHdgSizing / OnSideHdgSizing, the size they leave is
    // shown, and a refused size ends the drag ---
    bool DragTopHeading(int height);
    bool DragSideHeading(int width);

    // The text of the selected rows (the current row when none): cells in display order
    // separated by tabs, one line a row.
    Chaine GetSelectedText() const;

    // --- background: what the view shows where no row or column covers it ---
    static constexpr int kNoHatch = -1;
    struct Background {
        COLORREF color = 0xFFFFFF;
        COLORREF hatchColor = 0;
        int hatch = kNoHatch;   // a system hatch style: 0 horizontal, 1 vertical, 2 and 3
                                // diagonals, 4 cross, 5 diagonal cross
        std::string image;      // file of the image drawn over it, native path; empty: none
        bool stretched = false; // the image fills the view rather than sitting at the top left
    };
    // A colour, with a hatch drawn over it in the hatch colour unless the hatch is kNoHatch.
    void SetBackground(COLORREF color, COLORREF hatchColor, int hatch);
    // An image over the colour; false, and no image, when the file cannot be read.
    bool SetBackgroundImage(const std::string& nativePath, bool stretched);
    void RemoveBackgroundImage();
    const Background& GetBackground() const { return m_background; }

    QTableView* GetView() const;
    // The selected rows may be dragged out of the view (a copy), as the item views drag them;
    // where they are dropped is the receiver's business. Once the widget exists.
    void EnableRowDrag();

    // --- notifications ---
    virtual void OnSetup() {}
    virtual void OnDClicked(int /*col*/, long /*row*/) {}
    virtual void OnTH_DClicked(int /*col*/) {}
    virtual void OnRClicked(int /*col*/, long /*row*/, CPoint /*point*/) {}
    // True when the key was handled and the view must not see it.
    virtual bool OnKeyDown(UINT /*key*/) { return false; }
    virtual bool OnCharDown(UINT /*character*/) { return false; }
    virtual void OnRowChange(long /*oldRow*/, long /*newRow*/) {}
    virtual void OnColSwapped(int /*from*/, int /*to*/) {}
    virtual void OnColSized(int /*col*/, int /*width*/) {}
    // A left click on a cell (after the view moved there), the selection changed, the cells
    // painted.
    virtual void OnLClicked(int /*col*/, long /*row*/) {}
    virtual void OnSelectionChanged() {}
    virtual void OnPainted() {}
    // The user dragged a row to `height`; every row takes one height.
    virtual void OnRowSized(int /*height*/) {}

    // The size may be changed; false refuses it.
    virtual bool OnTopHdgSizing(int& /*height*/) { return true; }
    virtual bool OnSideHdgSizing(int& /*width*/) { return true; }
    // Below 0 when cell1 goes first, above 0 when cell2 does, 0 when equal.
    virtual int OnSortEvaluate(CUGCell* /*cell1*/, CUGCell* /*cell2*/, int /*flags*/) { return 0; }

    // A moving key sent to the control as WM_KEYDOWN (Up, Down, Page Up, Page Down, Home, End)
    // moves in the view as if typed there, so a search box can steer the grid.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    QWidget* CreateWidget(QWidget* parent) override;
    // Starts a drag-and-drop of `data` from the view (copy); the drag owns it.
    virtual void StartDrag(QMimeData* data);
    // The row number the source knows for the row shown at place `row`.
    long SourceRow(long row) const;

private:
    tx::ui::UGView* View() const;

    CUGDataSource* m_source = nullptr;
    QPointer<tx::ui::UGModel> m_model; // goes with the widget
    Background m_background;
};
