// The "Autre recherche" group of a search pane: the choice of another order of the searched table
// (the orders of its own groups left out) and, beneath it, the editor of a value for the first
// field of the chosen order, shaped by that field's type (text, box or date). A table offers
// hundreds of orders: they are listed the first time they are needed (the group opened, or an
// order asked for), not with the pane.
#pragma once

#include "windows/controls/EditVariable.h"
#include "windows/controls/SortKeyCombo.h"

#include <set>
#include <string>

class CSearchPanel;
class DRubricTable;

class COtherSearch {
public:
    enum : UINT { kOrderChoice = 5538, kValueEditor = 26085 };

    // Adds to `panel`'s group `group` the choice of the orders of `table` that begin with `fixed`
    // (neither the `keys` nor those led by the `variables`), then the value editor, hidden until
    // an order shapes it.
    void Create(CSearchPanel& panel, UINT group, const DRubricTable& table, const SortKey& fixed,
                const std::set<int>& keys, const std::set<uint32_t>& variables);
    // Lists the orders and shapes the editor for the first one, unless they are listed already.
    void ListOrders() const;
    // The value editor takes the type of the chosen order's first field after the fixed ones.
    void ShowValueForOrder();
    // Chooses the first order on variable `field`; false when none is offered.
    bool ChooseOrderOn(uint32_t field);
    // The chosen order, null when none.
    const SortKey* Order() const;
    // The value typed (a box: "1" or "0"); empty when none.
    std::string Value() const;
    // The group's control that control `id` speaks for (the editor's own controls speak for the
    // editor), 0 when `id` is none of them.
    static UINT ControlOf(UINT id);

    CTriVariableCombo& Orders();
    EEditVariable& ValueEditor();

private:
    // The editor takes the type of the selected order's first field after the fixed ones.
    void ShapeValue() const;

    // The orders and editor are filled on first need, from const readers too.
    mutable CTriVariableCombo m_orders;
    mutable EEditVariable m_value;
    const DRubricTable* m_table = nullptr;
    SortKey m_fixedSegments;
    int m_fixed = 0;
    mutable bool m_listed = false;
};
