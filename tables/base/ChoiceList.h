// A list of choices with item data and a selection, as the table classes offer them to a
// combo box: a window copies it into its control, a test reads it.
#pragma once

#include "core/Chaine.h"

#include <cstdint>
#include <vector>

class ChoiceList {
public:
    struct Item {
        Chaine text;
        int32_t data = 0;
        // The image shown before the text (a resource id), 0 for none.
        int icon = 0;
    };

    void Clear();
    // Adds an item at the end and answers its index.
    int AddItem(const Chaine& text, int32_t data, int icon = 0);
    void SetCurSel(int index) { m_selected = index; }
    int GetCurSel() const { return m_selected; }
    // The index of the first item whose text is exactly `text`, or -1.
    int FindStringExact(const Chaine& text) const;
    const std::vector<Item>& Items() const { return m_items; }

private:
    std::vector<Item> m_items;
    int m_selected = -1;
};
