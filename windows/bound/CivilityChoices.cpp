#include "windows/bound/CivilityChoices.h"

#include "tables/base/AppTables.h"
#include "tables/base/ChoiceList.h"
#include "tables/company/CSociete.h"
#include "windows/bound/EComboBox.h"

void AddCivilityChoices(EComboBox& combo) {
    combo.AddString("");
    const CSociete* company = AppTables::Get().societe;
    if (company == nullptr)
        return;
    ChoiceList civilities;
    company->FillComboCivilites(civilities);
    for (const ChoiceList::Item& item : civilities.Items())
        combo.AddString(item.text.c_str());
}
