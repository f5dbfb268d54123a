/*
 * Keeps the chosen country as the base class's single value, which leads the sort order. That
 * value starts from the company record and is replaced either by the field that opened the list or
 * by the selected combo entry. Here, only the combo path rebuilds the prefix and asks for the
 * index again.
 */
#include "lists/browse/methods/MethodCountry.h"

#include "core/ResourceText.h"
#include "resources/StringIds.h"
#include "tables/company/CSociete.h"
#include "tables/reference/CPays.h"
#include "windows/controls/CompositeKeyEdits.h"

using tx::core::ResourceText;
namespace ids = tx::res::ids;

namespace {
// Gives 0 when GetFirst returns a negative result.
int16_t DossierCountry() {
    CSociete company;
    return company.GetFirst() >= 0 ? company.Rec().PaysDefaut() : 0;
}
} // namespace

CBrowseGridMethodCountry::CBrowseGridMethodCountry(CWnd* owner, const char* variable)
    : CBrowseGridMethodOneValue(owner, {variable, kNeverAll, false}, DossierCountry()) {}

void CBrowseGridMethodCountry::FillAnother() {
    ChoiceList countries;
    CPays::FillListePays(countries, int16_t(GetValue()));
    FillAnotherWith(countries);
}

void CBrowseGridMethodCountry::SetRestriction(GEditCombo* field) {
    const auto* country = dynamic_cast<ECountryKeyEdit*>(field);
    if (country == nullptr || country->m_country == nullptr)
        return;
    SetValue(country->Country());
    SelectAnotherData(country->Country());
}

void CBrowseGridMethodCountry::OnSelchangeAnother() {
    SetValue(int(AnotherData(GetValue())));
    // Without an attached sort only the value is kept.
    if (IsSortAttached()) {
        BuildPrefix();
        RequestIndex();
    }
}

Chaine CBrowseGridMethodCountry::GetAnotherTitle() const {
    return ResourceText(ids::kAnotherPays);
}

Chaine CBrowseGridMethodCountry::GetAnotherTip() const {
    return ResourceText(ids::kAnotherPaysTip);
}
