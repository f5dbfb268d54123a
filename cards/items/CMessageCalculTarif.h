// The question asked before the item's calculation mode changes: the purchase price and the
// coefficient give either the sale price excluding VAT or the one including VAT.
#pragma once

#include "platform/ui/TaskDialog.h"

namespace tx::cards::items {

class CMessageCalculTarif : public CXTPTaskDialog {
public:
    enum : int { kExcludingVat = 1, kIncludingVat = 2 };

    // `includingVat`: the item's current mode, chosen at first.
    CMessageCalculTarif(bool includingVat, CWnd* parent);

    // The mode the user left chosen.
    bool IncludingVat() const { return GetSelectedRadioButtonId() == kIncludingVat; }
};

} // namespace tx::cards::items
