/*
 * Wraps a read-only grid as a page's list and turns its events into calls of the page's hooks.
 * Create comes first: it attaches the handler and the table, then takes the columns from the
 * layout store or, failing that, from the caller. Fill lists the rows again with m_filling raised,
 * which keeps the handler from reporting a choice. The columns are saved when the list is
 * destroyed.
 */
#include "cards/parties/PageListGrid.h"

#include "dictionary/rec/Client.h"
#include "dictionary/rec/Fourn.h"
#include "platform/ui/Menu.h"
#include "windows/InPlaceControl.h"
#include "windows/controls/GridLayoutStore.h"

#include <QAbstractScrollArea>

#include <vector>

namespace tx::parties {

namespace {

// The tables whose fields the lists' display properties never offer as columns.
const std::vector<uint32_t> kHiddenTables{tx::rec::Client::kTable, tx::rec::Fourn::kTable};

// `menuId` at `at` (in `view`'s coordinates), each of `commands` enabled as `enabled` says;
// the command chosen, 0 for none.
UINT TrackPageMenu(QWidget& view, CPoint at, UINT menuId, std::span<const UINT> commands,
                   const std::function<bool(UINT)>& enabled, CWnd& owner) {
    CMenu menu;
    CMenu* popup = menu.LoadMenu(menuId) ? menu.GetSubMenu(0) : nullptr;
    if (popup == nullptr)
        return 0;
    for (UINT id : commands)
        popup->EnableMenuItem(id, enabled(id) ? MF_ENABLED : MF_GRAYED);
    const QPoint screen = view.mapToGlobal(QPoint(at.x, at.y));
    // TPM_RETURNCMD makes the call return the chosen id instead of sending it to the owner, so
    // that ShowMenu can keep the properties command for itself.
    return UINT(popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON | TPM_RETURNCMD, screen.x(),
                                      screen.y(), &owner));
}

// Passes the grid's events on to the hooks. It owns the hooks but only refers to the list's
// m_filling, so it must not outlive the list.
class PageListMsg : public EGridMsg {
public:
    PageListMsg(PageListGrid::Hooks hooks, const bool& filling)
        : m_hooks(std::move(hooks)), m_filling(filling) {}

    bool IsEditCol(uint32_t) override { return false; }
    void OnSetFocusLine(int, uint32_t) override {
        if (!m_filling && m_hooks.chosen)
            m_hooks.chosen();
    }
    bool OnKeyDown(UINT key) override {
        // Insert and Delete return true even when no hook is set; other keys return false.
        if (key != VK_INSERT && key != VK_DELETE)
            return false;
        if (m_hooks.key)
            m_hooks.key(key == VK_INSERT);
        return true;
    }
    void OnMenu(int, CPoint point) override {
        if (m_hooks.menu)
            m_hooks.menu(point);
    }

private:
    PageListGrid::Hooks m_hooks;
    const bool& m_filling;
};

} // namespace

PageListGrid::~PageListGrid() {
    // Runs before the members are destroyed, so the grid's columns can still be read.
    SaveLayout();
}

void PageListGrid::Create(CWnd& page, UINT place, EDataTable* table,
                          std::span<const uint32_t> columns, Hooks hooks) {
    m_handler = std::make_unique<PageListMsg>(std::move(hooks), m_filling);
    tx::windows::CreateInPlaceOf(m_grid, page, place);
    m_grid.SetReadOnly(true);
    m_grid.SetModeInsert(false);
    // The grid gets a raw pointer. m_handler is declared before m_grid and so is destroyed after
    // it.
    m_grid.AttachMsg(m_handler.get());
    m_grid.AttachData(table);
    IEditGridLayouts* layouts = tx::windows::GetEditGridLayouts();
    if (layouts == nullptr || !layouts->Load(m_grid, m_layoutName))
        for (uint32_t column : columns)
            m_grid.AddCol(column);
}

void PageListGrid::Fill(int32_t position) {
    if (!IsMade())
        return;
    // Raised around both the reset and the focus change, so that neither is taken for a choice by
    // the user.
    m_filling = true;
    m_grid.Reset();
    // Looks for the row by its record position: with rows at positions 12, 7 and 30, Fill(7)
    // focuses row 1. A position of -1 ends the loop at once.
    for (int row = 0; position >= 0 && row < m_grid.GetRowCount(); ++row)
        if (m_grid.GetRowPosition(row) == position) {
            m_grid.SetFocusLine(row);
            break;
        }
    m_filling = false;
}

int32_t PageListGrid::Chosen() const {
    const int row = IsMade() ? m_grid.GetFocusRow() : EGrid::kNoRow;
    return row >= 0 ? m_grid.GetRowPosition(row) : -1;
}

void PageListGrid::ShowMenu(CPoint point, UINT menuId, std::span<const UINT> commands,
                            const std::function<bool(UINT)>& enabled, CWnd& target) {
    QWidget* view = m_grid.GetWidget();
    if (view == nullptr)
        return;
    // In a scroll area the point is relative to the viewport, which frame and headers can shift
    // from the widget's own corner.
    if (auto* area = qobject_cast<QAbstractScrollArea*>(view))
        view = area->viewport();
    const UINT chosen = TrackPageMenu(*view, point, menuId, commands, enabled, target);
    if (chosen == kProperties)
        ShowProperties(target);
    else if (chosen != 0)
        target.SendMessage(WM_COMMAND, chosen);
}

void PageListGrid::ShowProperties(CWnd& parent) {
    if (IEditGridLayouts* layouts = tx::windows::GetEditGridLayouts())
        layouts->ShowProperties(m_grid, m_layoutName, &parent, kHiddenTables);
}

void PageListGrid::SaveLayout() {
    if (IEditGridLayouts* layouts = tx::windows::GetEditGridLayouts(); layouts && IsMade())
        layouts->Save(m_grid, m_layoutName);
}

} // namespace tx::parties
