// The sheet of the item card's pages: a tree of page captions beside the page shown, embedded
// in the card's place-holder.
#pragma once

#include "resources/StringIds.h"
#include "windows/frames/EPropertySheet.h"

namespace tx::cards::items {

class ItemPageSheet : public EPropertySheet {
public:
    explicit ItemPageSheet(CWnd* placeholder)
        : EPropertySheet(tx::res::ids::kOnglet, placeholder, 0) {
        m_layout = Layout::Tree;
    }
};

} // namespace tx::cards::items
