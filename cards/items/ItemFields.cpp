#include "cards/items/ItemFields.h"

#include "dictionary/rec/Article.h"
#include "platform/dictionary/DDico.h"
#include "platform/dictionary/DRubricTable.h"
#include "platform/engine/ESchema.h"
#include "platform/ui/Controls.h"
#include "tables/base/ChoiceList.h"
#include "windows/bound/EControl.h"

#include <QWidget>
#include <string>

namespace tx::cards::items {

bool BindItemField(EControl& control, const char* name, unsigned char* record, int element) {
    const DDico& dico = *ESchema::Current()->GetDico();
    const DVariable* variable =
        dico.FindVariable(std::string(tx::rec::Article::kName) + "." + name);
    return variable && control.BindVariable(dico, variable->GetAccelerator(), record, element);
}

void FillCombo(CComboBox& combo, const ChoiceList& choices) {
    combo.ResetContent();
    for (const ChoiceList::Item& item : choices.Items())
        combo.SetItemData(combo.AddString(item.text.c_str()), DWORD_PTR(intptr_t(item.data)));
}

void RedisplayBound(CWnd& form) {
    if (!form.GetWidget())
        return;
    for (QWidget* child : form.GetWidget()->findChildren<QWidget*>())
        if (auto* control = dynamic_cast<EControl*>(CWnd::FromHandlePermanent(child));
            control && control->IsBound())
            control->ValueInString();
}

} // namespace tx::cards::items
