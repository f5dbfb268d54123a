// EGridMsg: the handler through which an editable grid (EGrid) asks its owner about each line
// it edits: the key and defaults of an inserted line, whether a line may be written, what
// follows a write or a deletion, which cells may be edited and what a cell change does. The
// defaults accept everything and do nothing more.
#pragma once

#include "core/Chaine.h"
#include "platform/ui/UiTypes.h"

#include <cstdint>

class CWnd;
class ChoiceList;
class EGrid;

class EGridMsg {
public:
    EGridMsg() = default;
    EGridMsg(const EGridMsg&) = delete;
    EGridMsg& operator=(const EGridMsg&) = delete;
    virtual ~EGridMsg() = default;

    EGrid* GetGrid() const { return m_grid; }

    // Whether the cell of `column` (a dictionary variable) on the focused line may be edited.
    virtual bool IsEditCol(uint32_t /*column*/) { return true; }
    // A new line was started between `previous` and `next` (record buffers, either null): the
    // handler fills its key and defaults in the table's buffer.
    virtual void BeforeInsertLine(const unsigned char* /*previous*/,
                                  const unsigned char* /*next*/) {}
    // False keeps the edited line in the grid, unwritten.
    virtual bool BeforeWriteLine() { return true; }
    // After the line in the table's buffer was written; the grid's old buffer holds it as it
    // was before editing.
    virtual void AfterWriteLine() {}
    // The table refused to write the line BeforeWriteLine accepted (another station's work held
    // the dossier, the disk failed): the line stays in the grid, unwritten, for the handler to
    // tell the user.
    virtual void WriteLineFailed() {}
    // The line in the table's buffer is about to be deleted; false keeps it.
    virtual bool BeforeDeleteLine() { return true; }
    // After the line in the table's buffer was deleted.
    virtual void AfterDeleteLine() {}
    virtual void OnSetFocusLine(int /*row*/, uint32_t /*column*/) {}
    // The user changed the cell of `column` to `value` (already stored in the buffer); false
    // refuses the value: the line goes back to what it was before it.
    virtual bool OnModifyControl(uint32_t /*column*/, const Chaine& /*value*/) { return true; }
    // Columns whose cells the handler supplies, for values the record keeps elsewhere: whether
    // `column` (no field of the table) is one, and its heading.
    virtual bool IsTextCol(uint32_t /*column*/, Chaine& /*title*/) { return false; }
    // The text of such a column for the record in the table's buffer; `edited` when that record
    // is the line being edited, whose typed values are not written yet.
    virtual Chaine GetColText(uint32_t /*column*/, bool /*edited*/) { return Chaine(); }
    // The user typed `text` in such a column of the line being edited; false refuses it. The
    // handler keeps it until the line is written (BeforeWriteLine) or given up (OnCancel).
    virtual bool SetColText(uint32_t /*column*/, const Chaine& /*text*/) { return false; }
    // The choices of the cell of `column` on the focused line when it is edited in a drop-down
    // list (filled into `list`); false for a cell typed as text.
    virtual bool GetDropDownList(uint32_t /*column*/, ChoiceList& /*list*/) { return false; }
    // Whether the cell of `column` is looked up in a list: its editor has a button, and F4
    // there or on the grid opens the list (OnOpenList).
    virtual bool HasLookup(uint32_t /*column*/) { return false; }
    // Whether what is typed in the looked-up cell of `column` is a code, typed in capitals.
    virtual bool IsUpperCaseCol(uint32_t /*column*/) { return false; }
    // The user asked for the list of the cell of `column`, `text` typed in it so far.
    virtual void OnOpenList(uint32_t /*column*/, const Chaine& /*text*/) {}
    // The edit of `row` was cancelled.
    virtual void OnCancel(int /*row*/) {}
    // The resource of the image shown in the selector of `row`, whose record is in the table's
    // buffer; 0 for none.
    virtual int GetIDBitmapLine(int /*row*/) { return 0; }
    // The height of `row`, whose record is in the table's buffer; 0 for the grid's default.
    virtual int GetSizeLine(int /*row*/) { return 0; }
    // The user resized `row` (kNewRow: the empty row under the lines) to `height`.
    virtual void SetSizeLine(int /*row*/, int /*height*/) {}
    // The title shown in the selector of `row` in place of its image; empty for none.
    virtual Chaine GetTitleLine(int /*row*/) { return Chaine(); }
    // A click (or a double click) on the cell of `row` and `column` (a dictionary variable),
    // after the focus moved to the row.
    virtual void OnClick(int /*row*/, uint32_t /*column*/) {}
    virtual void OnDblClick(int /*row*/) {}
    // A double click on the heading of `column`.
    virtual void OnDblClickHeading(uint32_t /*column*/) {}
    // A right click: zone 1 the heading, 2 the lines; `point` in client coordinates.
    virtual void OnMenu(int /*zone*/, CPoint /*point*/) {}
    // A key pressed in the grid (a virtual key, outside a cell being typed); true when the
    // handler took it, the grid then doing nothing more with it.
    virtual bool OnKeyDown(UINT /*key*/) { return false; }

protected:
    // Menu `menuId`'s first popup at `point` (client coordinates of the grid), its commands
    // sent to `owner`; nothing without a grid or such a menu.
    void TrackMenu(UINT menuId, CPoint point, CWnd* owner);

private:
    friend class EGrid;
    EGrid* m_grid = nullptr;
};
