// The combination tree of the master-item card: its leaves are the master's variant items. A
// combination added takes the company's item defaults and, when the card names a family, the
// family's settings and prices; a node is deleted only when none of the stored variants under
// it is in use.
#pragma once

#include "windows/controls/GammeTreeCtrl.h"

class CArtMasterView;

// The caption over a combination tree: the combination table's header and the labels of the
// ranges the tree shows.
Chaine CombinationsCaption(const GGammeDataTreeCtrl& tree);

class CArtMasterGammeDataTreeCtrl : public GGammeDataTreeCtrl {
public:
    explicit CArtMasterGammeDataTreeCtrl(CArtMasterView& card) : m_card(card) {}

    bool DeleteNode(const std::vector<int>& ranges, const GammeCombinations::Codes& path) override;

protected:
    void OnCombinationAppended(EFieldSet& fields) override;

private:
    CArtMasterView& m_card;
};
