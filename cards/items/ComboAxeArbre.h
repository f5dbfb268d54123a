// The entry level of the master-item card's grid pages: above a final item, whether a value is
// typed once for every variant under the selected node, once for the variants that share the
// values of the levels below it, or for each variant. The user's choice is kept per kind of
// node ("Axe0" to "Axe3" in the card's settings).
#pragma once

#include "core/Chaine.h"
#include "platform/ui/Controls.h"

#include <vector>

class GGammeDataTreeCtrl;

class CComboAxeArbre : public CComboBox {
public:
    // The ranges whose values tell the rows of an entry apart; none: one row for the node.
    using Ranges = std::vector<int>;

    // The entries for the node selected in `tree`, the stored choice selected (the default
    // when none is stored, the first entry when it is beyond the list); hidden and empty at a
    // final item.
    void Fill(const GGammeDataTreeCtrl& tree, const Chaine& settingsKey);
    // The ranges of the selected entry; every range of the tree at a final item.
    Ranges SelectedRanges(const GGammeDataTreeCtrl& tree) const;
    // Keeps the selection as the choice for nodes of this kind.
    void StoreSelection(const Chaine& settingsKey) const;

private:
    std::vector<Ranges> m_entries;
    Chaine m_valueName;
};
