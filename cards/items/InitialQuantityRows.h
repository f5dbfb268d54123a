// The initial stock a new item enters in each warehouse of a dossier with several: one row per
// warehouse of the program's list, in its order, holding the quantity and the date the
// quantity enters stock. The rows live in a scratch table, so that an editable grid shows and
// edits them; they keep their values while the card stays on the new item.
#pragma once

#include "core/Chaine.h"
#include "platform/engine/CreateTemporaryRubric.h"
#include "platform/engine/EDate.h"
#include "platform/ui/UiTypes.h"

#include <vector>

class CWnd;
class EDataTable;
class EGrid;
class EGridMsg;

namespace tx::cards::items {

class InitialQuantityRows {
public:
    struct Row {
        Chaine warehouse;
        float quantity = 0;
        EDate date;
    };

    InitialQuantityRows();

    // The rows' table; null when it could not be made.
    EDataTable* Table() const { return m_scratch.GetTable(); }
    // The fields of Table() holding the quantity and the date.
    uint32_t QuantityField() const { return m_quantity; }
    uint32_t DateField() const { return m_date; }
    // Every row back to a quantity of 0 entering today; the rows follow the warehouse list.
    void Reset();
    // The rows as they stand, in the list's order.
    std::vector<Row> Rows() const;
    // The name of the warehouse of row `row`; empty past the last one.
    Chaine Title(int row) const;

    // The rows' grid, made in place of control `place` of `parent` and handled by `msg`: the
    // quantity and date columns, with the widths kept under `layout` (the titles' 140 wide when
    // none are).
    void ShowIn(EGrid& grid, CWnd& parent, UINT place, EGridMsg& msg, const Chaine& layout);
    // Keeps the widths of the grid's titles and columns under `layout`.
    void SaveLayout(const EGrid& grid, const Chaine& layout) const;
    // One stock entry per row given a quantity, of the item `item` with that quantity, on the
    // row's day; `parent` is told of what goes wrong.
    void EnterStock(CWnd* parent, const unsigned char* item) const;

private:
    CCreateTemporaryRubric m_scratch;
    uint32_t m_code = 0, m_quantity = 0, m_date = 0;
    std::vector<Chaine> m_titles;
};

} // namespace tx::cards::items
