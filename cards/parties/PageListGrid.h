// The list on a card's page (addresses, contacts): a read-only grid over the card's working copy
// whose columns the user chooses in the display properties of its menu, kept under the list's
// name. Choosing a row, Insert and Delete, and the right click go to the page.
#pragma once

#include "platform/ui/UiTypes.h"
#include "windows/controls/EGrid.h"

#include <functional>
#include <memory>
#include <span>

class EDataTable;

namespace tx::parties {

class PageListGrid {
public:
    enum : UINT { kProperties = 5584 };

    struct Hooks {
        // A row was chosen by the user.
        std::function<void()> chosen;
        // Insert (true) or Delete (false) pressed in the list.
        std::function<void(bool insert)> key;
        // The right click, at a point in the list's coordinates.
        std::function<void(CPoint)> menu;
    };

    explicit PageListGrid(const char* layoutName) : m_layoutName(layoutName) {}
    ~PageListGrid();

    // Makes the list in place of `page`'s control `place`, with the stored columns, or else
    // `columns`.
    void Create(CWnd& page, UINT place, EDataTable* table, std::span<const uint32_t> columns,
                Hooks hooks);
    bool IsMade() const { return m_grid.IsWindow(); }
    EGrid& Grid() { return m_grid; }
    // Lists the table's rows again, the row of `position` chosen (none for -1), without telling.
    void Fill(int32_t position);
    // The record position of the row chosen; -1 for none.
    int32_t Chosen() const;
    // Opens `menuId` at `point`, each of `commands` enabled as `enabled` says: the list's
    // properties are run here, the other commands go to `target`.
    void ShowMenu(CPoint point, UINT menuId, std::span<const UINT> commands,
                  const std::function<bool(UINT)>& enabled, CWnd& target);
    // Stores the columns, then opens the display properties over them.
    void ShowProperties(CWnd& parent);
    // Stores the columns (once the list was made).
    void SaveLayout();

private:
    const char* m_layoutName;
    std::unique_ptr<EGridMsg> m_handler;
    bool m_filling = false;
    EGrid m_grid;
};

} // namespace tx::parties
