/*
 * Each function empties a combo list and refills it with texts from the resources, pairing every
 * text with the value its window reads back as item data. The order of the AddItem calls is the
 * order shown, while the values follow their own numbering.
 */
#include "tables/reference/ChoixListes.h"

#include "core/ResourceText.h"
#include "resources/StringIds.h"
#include "tables/parties/CHistAction.h"

using tx::core::ResourceText;
namespace ids = tx::res::ids;

namespace {
// The images shown before the entries of the kinds' combos.
constexpr int kIconClient = 4010, kIconFourn = 4013;
} // namespace

void FillComboNatures(ChoiceList& list) {
    list.Clear();
    // AddItem gives the new entry's index, which SetCurSel takes; -1 is the entry's value, not its
    // position.
    list.SetCurSel(list.AddItem(ResourceText(ids::kTousLesDepots), -1));
    list.AddItem(ResourceText(ids::kNatureActifs), 1);
    list.AddItem(ResourceText(ids::kNatureEnSommeil), 2);
    list.AddItem(ResourceText(ids::kNatureNonFacturables), 0);
}

void FillComboNature(ChoiceList& list) {
    list.Clear();
    list.SetCurSel(list.AddItem(ResourceText(ids::kEtatActif), 1));
    list.AddItem(ResourceText(ids::kNatureEnSommeil), 2);
    list.AddItem(ResourceText(ids::kNatureNonFacturable), 0);
}

void FillComboTypeTiers(ChoiceList& list) {
    list.Clear();
    list.AddItem(ResourceText(ids::kStatutClient), 0, kIconClient);
    // Values jump from 0 to 2: no entry here has the value 1.
    list.AddItem(ResourceText(ids::kAccountsSuppliers), 2, kIconFourn);
    list.AddItem(ResourceText(ids::kTypeTiersAutres), 3);
}

void FillComboTypesObjet(ChoiceList& list) {
    struct Kind {
        int type;
        int icon;
    };
    // Kind 5 has no row because the row for 4 stands for both.
    static constexpr Kind kKinds[] = {{0, 4738}, {1, 4048}, {2, 4735}, {3, 4292},
                                      {4, 4030}, {6, 4005}, {7, 4014}, {8, 4014}};
    list.Clear();
    for (const Kind& k : kKinds) {
        // One entry for both e-mail kinds: the list shows the outgoing and incoming together.
        const Chaine text =
            k.type == 4 ? ResourceText(ids::kModeContactEmail) : CHistAction::LibelleType(k.type);
        list.AddItem(text, k.type, k.icon);
    }
    // Selects by position, so kind 0 must remain the first row.
    list.SetCurSel(0);
}
