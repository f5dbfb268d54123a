// CNIIComboPays: a two-column drop-down of countries, the two-letter code and the name, listing
// the countries of a list (the application's by default) whose flag byte is set. The code is
// the combo's text.
#pragma once

#include "platform/ui/Controls.h"
#include "tables/base/AppTables.h"

#include <vector>

class CNIIComboPays : public CComboBox {
    DECLARE_DYNAMIC(CNIIComboPays)
public:
    // Adds the flagged countries of `list` (nullptr: the application's list) after the items
    // already there.
    void FillPays(const std::vector<InfoPays>* list);
    int GetColumnCount() const;
    // The text of column 0 (code) or 1 (name) of an item; empty outside the list.
    Chaine GetColumnText(int index, int column) const;

protected:
    QWidget* CreateWidget(QWidget* parent) override;
};
