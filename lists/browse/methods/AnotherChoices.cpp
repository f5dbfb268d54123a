#include "lists/browse/methods/AnotherChoices.h"

#include "platform/ui/Controls.h"
#include "tables/base/ChoiceList.h"

void FillAnotherCombo(CComboBox* combo, const ChoiceList& choices) {
    if (combo == nullptr)
        return;
    combo->ResetContent();
    for (const ChoiceList::Item& item : choices.Items())
        combo->SetItemData(combo->AddString(item.text.c_str()), DWORD_PTR(intptr_t(item.data)));
    if (choices.GetCurSel() >= 0)
        combo->SetCurSel(choices.GetCurSel());
}
