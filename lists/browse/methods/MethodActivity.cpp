/*
 * Lists suppliers or representatives by activity on top of the one-value controller. The shared
 * class fills the combo and reacts to a choice, while the two concrete classes supply only the
 * variable to restrict on, the extra menu and the states. FillAnother reaches those states through
 * the virtual FillStates.
 */
#include "lists/browse/methods/MethodActivity.h"

#include "core/ResourceText.h"
#include "resources/StringIds.h"
#include "tables/parties/CFourn.h"
#include "tables/parties/CRepresentant.h"

using tx::core::ResourceText;
namespace ids = tx::res::ids;

CBrowseGridMethodActivity::CBrowseGridMethodActivity(CWnd* owner, const char* variable,
                                                     UINT extraMenu)
    : CBrowseGridMethodOneValue(owner, {variable, kAll, true}, kAll) {
    ShowFiltres(true);
    SetAnother(0, 0);
    SetExtraMenu(extraMenu);
}

void CBrowseGridMethodActivity::FillAnother() {
    ChoiceList states;
    FillStates(states);
    FillAnotherWith(states);
}

// The value -1 is none of the three states, so it can stand for "no choice" here, and nothing is
// restricted before a sort is attached. SelectAnother also comes through this method, so the
// starting entry is applied in the same way as a choice of the user.
void CBrowseGridMethodActivity::OnSelchangeAnother() {
    if (AnotherData(-1) != -1 && IsSortAttached())
        Restrict();
}

Chaine CBrowseGridMethodActivity::GetAnotherTitle() const {
    return ResourceText(ids::kAnotherClassification);
}

Chaine CBrowseGridMethodActivity::GetAnotherTip() const {
    return ResourceText(ids::kAnotherStatutTip);
}

CBrowseGridMethodFourn::CBrowseGridMethodFourn(CWnd* owner)
    : CBrowseGridMethodActivity(owner, "Etat", 4506) {}

void CBrowseGridMethodFourn::FillStates(ChoiceList& states) const {
    FillComboEtatFourn(states, true, kActive);
}

CBrowseGridMethodRepresentant::CBrowseGridMethodRepresentant(CWnd* owner)
    : CBrowseGridMethodActivity(owner, "Statut", 28126) {}

void CBrowseGridMethodRepresentant::FillStates(ChoiceList& states) const {
    CRepresentant::FillComboStatut(states, true, kActive);
}
