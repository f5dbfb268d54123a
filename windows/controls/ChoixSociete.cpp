// The company record's choices of the wizards.
#include "windows/controls/ChoixSociete.h"

#include "platform/ui/Controls.h"
#include "tables/company/CSociete.h"

namespace tx::windows {

// The record is read afresh on each call, and the list is returned by value, so it doesn't depend
// on the record afterwards.
ChoiceList ChoixTarifs() {
    CSociete societe;
    societe.ReadSociete();
    ChoiceList list;
    societe.FillComboTarifs(list);
    return list;
}

ChoiceList ChoixTva() {
    CSociete societe;
    societe.ReadSociete();
    ChoiceList list;
    societe.FillComboTVA(list);
    return list;
}

void Remplit(CComboBox& combo, const ChoiceList& list) {
    // Emptied first, so a refill doesn't double the entries. The data is attached at the index
    // AddString returns, which stays right even if the combo sorts.
    combo.ResetContent();
    for (const ChoiceList::Item& item : list.Items())
        combo.SetItemData(combo.AddString(item.text.c_str()), DWORD_PTR(item.data));
}

int IndexDe(const ChoiceList& list, int32_t data) {
    // The first match wins when two entries carry the same data.
    for (size_t i = 0; i < list.Items().size(); ++i)
        if (list.Items()[i].data == data)
            return int(i);
    return -1;
}

} // namespace tx::windows
