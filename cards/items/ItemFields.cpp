/*
 * Links controls to fields of the item record through dictionary names, and moves integer codes in
 * and out of combos. A name is resolved to its dictionary number, with 0 for an unknown name, and
 * that number is what a control is bound with. Combos carry their codes as item data, which
 * FillCombo writes and SelectCode and SelectedCode read back.
 */
#include "cards/items/ItemFields.h"

#include "dictionary/rec/Article.h"
#include "platform/dictionary/DDico.h"
#include "platform/dictionary/DRubricTable.h"
#include "platform/engine/EDate.h"
#include "platform/engine/ESchema.h"
#include "platform/ui/Controls.h"
#include "tables/base/ChoiceList.h"
#include "tables/items/ArticleSociete.h"
#include "tables/reference/CDepot.h"
#include "windows/InPlaceControl.h"
#include "windows/bound/EButton.h"
#include "windows/bound/EControl.h"
#include "windows/bound/EEdit.h"

#include <QWidget>
#include <string>

namespace tx::cards::items {

// Needs a current schema with its dictionary, so it can only be called once the schema is open.
uint32_t TableVariable(const char* table, const char* name) {
    const DVariable* variable =
        ESchema::Current()->GetDico()->FindVariable(std::string(table) + "." + name);
    return variable ? variable->GetAccelerator() : 0;
}

EDate InitialQuantityDate() {
    EDate date;
    date.Today();
    const EDate inventory =
        CDepot::GetDateDernierInventaire(ArticleSociete::Get().depotDefaut.c_str());
    // The validity test comes first: without a usable inventory date, today is returned. An
    // inventory dated five days ahead wins over today, one dated yesterday does not.
    return inventory.IsValid() && date < inventory ? inventory : date;
}

uint32_t ItemVariable(const char* name) {
    return TableVariable(tx::rec::Article::kName, name);
}

// An unknown name returns false before the control is touched.
bool BindItemField(EControl& control, const char* name, unsigned char* record, int element) {
    const uint32_t variable = ItemVariable(name);
    return variable != 0 &&
           control.BindVariable(*ESchema::Current()->GetDico(), variable, record, element);
}

void PlaceItemField(CWnd& page, unsigned id, EControl& control, const char* name,
                    unsigned char* record, int element) {
    // The control must also be a CWnd, or this reference cast throws std::bad_cast.
    tx::windows::CreateInPlaceOf(dynamic_cast<CWnd&>(control), page, id,
                                 dynamic_cast<EButton*>(&control) != nullptr);
    // The window is made before binding, and the edit is initialised only after it. With an
    // unknown field name the control still appears, but unbound.
    BindItemField(control, name, record, element);
    if (auto* edit = dynamic_cast<EEdit*>(&control))
        edit->InitControl();
}

void FillCombo(CComboBox& combo, const ChoiceList& choices) {
    combo.ResetContent();
    // The code is attached at the index AddString returns, so it stays with its text even if the
    // combo sorts its items.
    for (const ChoiceList::Item& item : choices.Items())
        combo.SetItemData(combo.AddString(item.text.c_str()), DWORD_PTR(intptr_t(item.data)));
}

void SelectCode(CComboBox& combo, int code) {
    // Clearing first leaves nothing selected when no item matches; if several items carry the
    // code, the last one ends up selected.
    combo.SetCurSel(CB_ERR);
    for (int i = 0; i < combo.GetCount(); ++i)
        if (int(intptr_t(combo.GetItemData(i))) == code)
            combo.SetCurSel(i);
}

// When nothing is selected, `code` keeps the value the caller gave it.
bool SelectedCode(CComboBox& combo, int& code) {
    if (combo.GetCurSel() < 0)
        return false;
    code = int(intptr_t(combo.GetItemData(combo.GetCurSel())));
    return true;
}

void RedisplayBound(CWnd& form) {
    if (!form.GetWidget())
        return;
    // The search goes through all levels of nested widgets; those without a permanent CWnd, or
    // whose window is not a bound control, are skipped.
    for (QWidget* child : form.GetWidget()->findChildren<QWidget*>())
        if (auto* control = dynamic_cast<EControl*>(CWnd::FromHandlePermanent(child));
            control && control->IsBound())
            control->ValueInString();
}

} // namespace tx::cards::items
