// The items page of the supplier card: the supplier's item links in an editable grid over a
// working copy, loaded the first time the page is shown after a record is shown. A line names
// an existing item (its purchase price and reorder multiple come with it), picked in the items'
// list from its cell; its electrical-waste and furniture levies are picked by number in their
// lookups; the grid's menu inserts and deletes lines and sets the columns, which are kept. The card
// replaces the supplier's stored links with the working rows when it saves a supplier whose lines
// changed.
#pragma once

#include "cards/parties/FournPages.h"
#include "cards/parties/GridCodeLookup.h"
#include "tables/items/CArtFourn.h"
#include "windows/controls/EGrid.h"

#include <memory>
#include <string>

class EGridMsg;

namespace tx::parties {

class CFrnArticles : public FournPage {
public:
    enum : UINT { kItemsGrid = 25136 };

    explicit CFrnArticles(CFournView& card);
    ~CFrnArticles() override;

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    // The card shows another record: the working rows are dropped until the page is shown.
    void Reload() override;
    // The supplier's stored links replaced with the working rows, when lines changed since the
    // record was shown; stops at the first row that cannot be written.
    void StoreLinks(std::string_view code);
    // A line was written or deleted.
    void LinesChanged();
    EGrid& Grid() { return m_grid; }
    // The lookup of the cell of `column` (the item, or a levy), `text` typed in the cell first
    // searched there.
    void OpenLookup(uint32_t column, const Chaine& text);
    // The grid's context menu at `point` (grid coordinates): insert or delete a line, the
    // grid's properties.
    void ShowMenu(CPoint point);
    // Keeps the grid's columns (once the grid was made).
    void SaveLayout();
    // The code the working rows are filed under (the supplier's when the page was loaded).
    std::string_view RowsCode() const { return m_rowsCode; }

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    // The working rows of `code`.
    void Restrict(std::string_view code);
    void LoadLinks();

    CArtFourn m_links;
    std::string m_rowsCode;
    bool m_loaded = false;
    bool m_changed = false;
    std::unique_ptr<EGridMsg> m_handler;
    GridCodeLookup m_items;
    GridCodeLookup m_waste;
    GridCodeLookup m_furniture;
    EGrid m_grid;
};

} // namespace tx::parties
