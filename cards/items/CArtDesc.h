// The long-description page of the item card ("Description longue"): the item's long
// description in rich text.
#pragma once

#include "cards/items/ItemTextPage.h"

namespace tx::cards::items {

class CArtDesc : public ItemTextPage {
public:
    enum : UINT { kTemplate = 4471, kKind = 0 };

    explicit CArtDesc(CArticleView& card) : ItemTextPage(card, kTemplate) {}

protected:
    Chaine ReadText(std::string_view code) override;
    void WriteText(std::string_view code, const Chaine& rtf, bool empty) override;
};

} // namespace tx::cards::items
