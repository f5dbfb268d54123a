/*
 * Links the sort choice, the search box and the context menu of a list to its controller and grid.
 * FillSortCombo offers the controller's orders and keeps each order's key in its entry. The search
 * functions write the box's text and caret, and ShowFromSearchText turns a text into a position
 * and then a current row.
 */
#include "lists/browse/SearchControls.h"

#include "lists/browse/BrowseGridMethod.h"
#include "lists/grid/GridData.h"
#include "platform/os/RegKey.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Menu.h"

#include "platform/dictionary/DRubricTable.h"
#include "platform/engine/EDataTable.h"

#include <algorithm>
#include <string>

namespace {

// The titles the sort choice shows for the orders searching `variables`.
std::vector<Chaine> SortTitles(const CBrowseGridMethod& method,
                               const std::vector<uint32_t>& variables) {
    std::vector<Chaine> titles;
    const EDataTable* table = method.GetTable();
    // Without a table or its rubric no title is found, so FillSortCombo leaves nothing out.
    if (table == nullptr || table->GetRubric() == nullptr)
        return titles;
    for (const auto& variable : table->GetRubric()->GetVariables())
        if (std::find(variables.begin(), variables.end(), variable->GetAccelerator()) !=
            variables.end())
            titles.push_back(variable->GetHeader().IsEmpty() ? variable->GetName()
                                                             : variable->GetHeader());
    return titles;
}

} // namespace

void FillSortCombo(CComboBox& combo, const CBrowseGridMethod& method,
                   const std::vector<uint32_t>& excluded) {
    combo.ResetContent();
    int selected = 0;
    const std::vector<Chaine> left = SortTitles(method, excluded);
    for (int key : method.GetSortKeys()) {
        // Orders are left out by comparing titles, not keys: each order whose title equals that of
        // an excluded variable goes.
        if (std::find(left.begin(), left.end(), method.GetSortTitle(key)) != left.end())
            continue;
        const int index = combo.AddString(method.GetSortTitle(key).c_str());
        // The entry carries its key, since its index differs from the key's place once an order
        // was skipped.
        combo.SetItemData(index, DWORD_PTR(key));
        if (key == method.GetSortKey())
            selected = index;
    }
    // When the current order was left out, `selected` is still 0 and the first entry is chosen.
    combo.SetCurSel(selected);
}

void TypeIntoSearch(CEdit& search, UINT character) {
    if (!search.IsWindow())
        return;
    search.SetFocus();
    std::string text = search.GetWindowText();
    // Backspace removes the last character, wherever the caret was; any other character is added
    // at the end.
    if (character == VK_BACK) {
        if (!text.empty())
            text.pop_back();
    } else {
        text += char(character);
    }
    search.SetWindowText(text);
    const int end = int(text.size());
    // An empty selection at the end: the next character typed extends the text instead of
    // replacing it.
    search.SetSel(end, end);
}

bool EmptiesSearchForField() {
    // The value's name must stay exactly as spelled here, or a stored setting is no longer found
    // and reads as false.
    return ERegValue(ERegKey(kRegAppUser, "Settings"), "Supprimer coontenu zone recherche")
        .GetBool(false);
}

void PrefillSearch(CEdit& search, const Chaine& text) {
    // An empty text still clears the box, but then the focus stays where it is.
    search.SetWindowText(text.c_str());
    if (text.IsEmpty())
        return;
    search.SetFocus();
    search.SetSel(text.GetLength(), text.GetLength());
}

void ShowFromSearchText(CBrowseGridMethod& method, CEdit& search, CGridData& data,
                        const Chaine& text) {
    if (text.IsEmpty())
        return;
    const int32_t pos = method.FindFirst(text);
    if (search.GetWindowTextLength() > 0)
        search.SetWindowText("");
    // A record already among the rows is only made current.
    if (data.RefreshRows(pos, true) >= 0)
        data.FindRow(pos, true);
}

void ShowGridMenu(CWnd& grid, UINT menuId, LPARAM lParam, CWnd* owner) {
    CMenu menu;
    if (!menu.LoadMenu(menuId) || menu.GetSubMenu(0) == nullptr)
        return;
    // A non-zero lParam must point to a CPoint in the grid's client coordinates; with 0 the menu
    // opens at the grid's top left corner.
    CPoint point = lParam != 0 ? *reinterpret_cast<const CPoint*>(lParam) : CPoint{0, 0};
    grid.ClientToScreen(&point);
    menu.GetSubMenu(0)->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, point.x, point.y, owner);
}
