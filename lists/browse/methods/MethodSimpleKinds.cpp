/*
 * Two lists whose combo entries carry a kind as item data, which the base class turns into a
 * restriction. Each constructor starts on its own "all" value, and a selection is applied through
 * Restrict, which reads the combo again.
 */
#include "lists/browse/methods/MethodSimpleKinds.h"

#include "core/ResourceText.h"
#include "resources/StringIds.h"
#include "tables/reference/ChoixListes.h"

using tx::core::ResourceText;
namespace ids = tx::res::ids;

CBrowseGridMethodBA::CBrowseGridMethodBA(CWnd* owner)
    : CBrowseGridMethodOneValue(owner, {kKindVariable, kAll, false}, kAll) {
    ShowFiltres(true);
    SetAnother(0, 0);
    SetExtraMenu(20622);
}

void CBrowseGridMethodBA::FillAnother() {
    ChoiceList kinds;
    // This entry's data equals the restriction's "all" value, so choosing it makes BuildPrefix add
    // no segment.
    kinds.AddItem(ResourceText(ids::kTousLesDepots), kAll);
    kinds.AddItem(ResourceText(ids::kRaccourciBonAchat), kPurchaseVoucher);
    kinds.AddItem(ResourceText(ids::kChequeCadeau), kGiftCheque);
    FillAnotherWith(kinds);
}

void CBrowseGridMethodBA::OnSelchangeAnother() {
    if (HasGridWindow())
        Restrict();
}

Chaine CBrowseGridMethodBA::GetAnotherTitle() const {
    return ResourceText(ids::kAnotherType);
}

Chaine CBrowseGridMethodBA::GetAnotherTip() const {
    return ResourceText(ids::kAnotherBonsTip);
}

CBrowseGridMethodObjet::CBrowseGridMethodObjet(CWnd* owner)
    : CBrowseGridMethodOneValue(owner, {"TypeAction", kAll, false}, kAll) {
    ShowFiltres(true);
    SetAnother(0, 0);
    SetExtraMenu(4864);
}

void CBrowseGridMethodObjet::FillAnother() {
    ChoiceList kinds;
    FillComboTypesObjet(kinds);
    FillAnotherWith(kinds);
}

void CBrowseGridMethodObjet::OnSelchangeAnother() {
    if (HasGridWindow())
        Restrict();
}

// The value is the low bound and this the high one: choosing 4 lists 4 to 5, while choosing 5
// lists 5 alone.
int CBrowseGridMethodObjet::HighValue() const {
    return GetValue() == kOutgoingMail ? kIncomingMail : GetValue();
}

Chaine CBrowseGridMethodObjet::GetAnotherTitle() const {
    return ResourceText(ids::kAnotherObjets);
}

Chaine CBrowseGridMethodObjet::GetAnotherTip() const {
    return ResourceText(ids::kAnotherObjetsTip);
}
