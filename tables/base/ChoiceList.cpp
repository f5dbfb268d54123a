// Choices offered to a combo box.
#include "tables/base/ChoiceList.h"

void ChoiceList::Clear() {
    m_items.clear();
    // The old index would point into removed items; AddItem never selects, so a refilled list has
    // no selection until SetCurSel.
    m_selected = -1;
}

int ChoiceList::AddItem(const Chaine& text, int32_t data, int icon) {
    m_items.push_back({text, data, icon});
    return int(m_items.size()) - 1;
}

int ChoiceList::FindStringExact(const Chaine& text) const {
    for (size_t i = 0; i < m_items.size(); ++i)
        if (m_items[i].text == text)
            return int(i);
    return -1;
}
