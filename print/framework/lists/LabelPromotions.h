// The promotions the item labels print walks, when the user asked for the discounted prices:
// those active on the first or the last day of the period chosen, or those of a range of codes.
// Under each, an item is in the promotion when the promotion lists it (by its code, else its
// family, else its generic item) or lists nothing at all; it gets the promotion's price, or the
// price its own line in the promotion gives, rounded to the dossier's price decimals, and may be
// left out inside or outside the promotion.
#pragma once

#include "dictionary/rec/Article.h"
#include "print/options/OptionEtiquettes.h"
#include "tables/items/PromosRemises.h"

#include <functional>

namespace tx::print {

class LabelPromotions {
public:
    explicit LabelPromotions(const PromotionsEtiquettes& choices) : m_choices(choices) {}

    // `play` under each promotion that counts, in code order; false as soon as it is.
    bool ForEach(const std::function<bool()>& play);
    // The item's line of the current promotion, its promotional price, discount and kind
    // written into it (all 0 outside the promotion); false when the item is left out.
    bool Prepare(const tx::rec::Article& item);
    // The promotion lines, as the report reads them.
    CPromItem& Lines() { return m_lines; }

private:
    bool Counts() const;

    PromotionsEtiquettes m_choices;
    CPromo m_promotions;
    CPromItem m_lines;
};

} // namespace tx::print
