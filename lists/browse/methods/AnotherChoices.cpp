/*
 * Fills a combo box from a ChoiceList, either in the list's own order or sorted by text, each
 * entry carrying its value as item data because its position says nothing about the value.
 */
#include "lists/browse/methods/AnotherChoices.h"

#include "platform/ui/Controls.h"
#include "tables/base/ChoiceList.h"

#include <string>

void FillAnotherCombo(CComboBox* combo, const ChoiceList& choices) {
    if (combo == nullptr)
        return;
    combo->ResetContent();
    for (const ChoiceList::Item& item : choices.Items())
        combo->SetItemData(combo->AddString(item.text.c_str()), DWORD_PTR(intptr_t(item.data)));
    if (choices.GetCurSel() >= 0)
        combo->SetCurSel(choices.GetCurSel());
}

void FillSortedCombo(CComboBox& combo, const ChoiceList& choices) {
    combo.ResetContent();
    int selection = -1;
    for (size_t i = 0; i < choices.Items().size(); ++i) {
        const ChoiceList::Item& item = choices.Items()[i];
        int at = 0;
        // Passing over equal texts as well puts a new entry after them, so entries that differ
        // only by case keep the list's order.
        while (at < combo.GetCount() &&
               Chaine(combo.GetLBText(at).c_str()).CompareNoCase(item.text) <= 0)
            ++at;
        at = combo.InsertString(at, item.text.c_str());
        combo.SetItemData(at, DWORD_PTR(intptr_t(item.data)));
        // An entry inserted at or above the selected one pushes it down: with the selection at 1,
        // a text going in at 0 moves it to 2.
        if (int(i) == choices.GetCurSel())
            selection = at;
        else if (selection >= at)
            ++selection;
    }
    combo.SetCurSel(selection);
}
