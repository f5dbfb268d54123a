#include "lists/browse/SearchControls.h"

#include "lists/browse/BrowseGridMethod.h"
#include "platform/ui/Controls.h"

#include <string>

void FillSortCombo(CComboBox& combo, const CBrowseGridMethod& method) {
    combo.ResetContent();
    int selected = 0;
    for (int key : method.GetSortKeys()) {
        const int index = combo.AddString(method.GetSortTitle(key).c_str());
        combo.SetItemData(index, DWORD_PTR(key));
        if (key == method.GetSortKey())
            selected = index;
    }
    combo.SetCurSel(selected);
}

void TypeIntoSearch(CEdit& search, UINT character) {
    if (!search.IsWindow())
        return;
    search.SetFocus();
    std::string text = search.GetWindowText();
    if (character == VK_BACK) {
        if (!text.empty())
            text.pop_back();
    } else {
        text += char(character);
    }
    search.SetWindowText(text);
    const int end = int(text.size());
    search.SetSel(end, end);
}
