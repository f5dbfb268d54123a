// EEditVariable: the value editor of a list's search column. A placeholder window that creates
// three controls in its own place (a text edit with a button, a check box, a date edit) and
// shows the one that suits the type of the column chosen for the search: numbers and times in
// the text edit bound to a value of their type (so that only their characters can be typed),
// yes/no values in the check box, dates in the date edit. Its keys drive the host (a list
// window, a lookup dialog or a search panel, ISearchEditHost): Enter chooses (or, with the
// user's "Désactiver la recherche automatique", runs the search: message 2127), Escape closes,
// Page and arrow keys move in the list (Up and Down change a date), Insert creates a record,
// Tab moves on in a dialog or a form. In any other parent those keys do nothing.
#pragma once

#include "core/Chaine.h"
#include "platform/engine/EDate.h"
#include "platform/ui/Wnd.h"

#include <memory>
#include <variant>

class CDateEdit;
class DDico;
class EButton;
class EEditBtn;
class ISearchPanelItem;
class EIxIndex;
using SortKey = EIxIndex;

class EEditVariable : public CWnd {
    DECLARE_DYNAMIC(EEditVariable)
public:
    enum : UINT { kTextId = 1001, kCheckId = 1002, kDateId = 1003, kAlignAnchorId = 5538 };
    // The edited value: none, a text, a yes/no value or a date.
    using Value = std::variant<std::monostate, Chaine, bool, EDate>;

    EEditVariable();
    ~EEditVariable() override;

    BOOL Create(const char* lpszClassName, const char* lpszWindowName, DWORD dwStyle,
                const CRect& rect, CWnd* pParentWnd, UINT nID) override;
    // Creates the three controls in the placeholder's place, as children of its parent, once;
    // the placeholder shrinks to nothing and hides.
    void CreateControls();
    // In a search panel: the rows holding the three controls, shown and hidden instead of them.
    void SetPanelItems(ISearchPanelItem* text, ISearchPanelItem* check, ISearchPanelItem* date);
    // Outside a panel: puts the top of the three controls level with the host's sort choice.
    void AlignWithSortChoice();

    // Shows the control for the column at `position` of the search index (0 when beyond it);
    // false, editor unchanged, for an index without segments or a segment without variable.
    bool SetVariable(const SortKey& index, int position, const DDico& dico);
    Value GetValue();
    void SetValue(const Value& value);
    void FocusControl();
    void SelectAllText();
    // A character typed in the list: the first one replaces the text, the next ones follow.
    LRESULT TypeChar(UINT character);
    bool IsEmpty() const;

    CWnd* GetCurrentControl() const { return m_current; }
    EEditBtn& TextEdit() { return *m_text; }
    EButton& CheckBox() { return *m_check; }
    CDateEdit& DateEdit() { return *m_date; }
    int GetColumnType() const { return m_type; }
    // Characters the text edit takes for the current column.
    int GetTextWidth() const { return m_width; }
    bool IsManualSearch() const { return m_manualSearch; }

    // A key pressed in one of the three controls; true when it was dealt with here.
    bool RouteKey(CWnd& control, UINT key);

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    DECLARE_MESSAGE_MAP()

private:
    void BindText(const SortKey& index, int position, const DDico& dico);
    void ShowControl(CWnd* control, bool show);
    ISearchPanelItem* ItemOf(CWnd* control) const;
    bool HasPanelItems() const { return m_textItem && m_checkItem && m_dateItem; }
    bool MovesFocusInParent(UINT key);

    std::unique_ptr<EEditBtn> m_text;
    std::unique_ptr<EButton> m_check;
    std::unique_ptr<CDateEdit> m_date;
    EDate m_dateValue;
    bool m_checkValue = false;
    int m_type = -1;
    int m_width = 0;
    bool m_typed = false;
    bool m_manualSearch = false;
    CWnd* m_current = nullptr;
    ISearchPanelItem* m_textItem = nullptr;
    ISearchPanelItem* m_checkItem = nullptr;
    ISearchPanelItem* m_dateItem = nullptr;
};
