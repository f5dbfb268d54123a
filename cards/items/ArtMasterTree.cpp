/*
 * Ties node deletion and combination adding in the master card's tree to the stored variants and
 * the family. A deletion asks the variants under the node first and reaches the base tree only
 * when none refuses. An addition changes the card's item buffer.
 */
#include "cards/items/ArtMasterTree.h"

#include "cards/items/ArtMasterVariants.h"
#include "cards/items/CArtMasterView.h"
#include "dictionary/rec/ArtMaster.h"
#include "tables/items/CArticle.h"
#include "tables/items/CFamille.h"
#include "tables/items/CGamme.h"

Chaine CombinationsCaption(const GGammeDataTreeCtrl& tree) {
    return GetTitreCombiGammes(int(tree.GetGammeMask()));
}

bool CArtMasterGammeDataTreeCtrl::DeleteNode(const std::vector<int>& ranges,
                                             const GammeCombinations::Codes& path) {
    if (!m_card.IsNewMaster()) {
        CArticle items;
        // The walk stops at the first variant that refuses; a node with no stored variant gives
        // true and is deleted.
        const bool deletable = tx::cards::items::ForEachVariant(
            items, m_card.Master().CodeMaster(), ranges, path,
            [&] { return items.IsSupprimable(&m_card, true, true); });
        if (!deletable)
            return false;
    }
    return GGammeDataTreeCtrl::DeleteNode(ranges, path);
}

void CArtMasterGammeDataTreeCtrl::OnCombinationAppended(EFieldSet&) {
    // The new combination's record is in the card's item table.
    CFamille family;
    if (m_card.ReadMasterFamily(family))
        tx::cards::items::ApplyFamily(m_card.VariantItems(), family.GetBuffer());
}
