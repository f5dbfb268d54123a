// The list's context menu: menu 4498 made the list's own (record commands greyed as the rows
// allow, what the list does not offer taken out) and completed with the list's extra menu.
#include "lists/browse/BrowseGridMethod.h"

#include "dictionary/rec/Client.h"
#include "lists/browse/ListPopupTracking.h"
#include "lists/grid/GridCtrl.h"
#include "platform/dictionary/DRubricTable.h"
#include "platform/engine/EDataTable.h"
#include "platform/ui/Menu.h"
#include "platform/ui/Wnd.h"
#include "tables/parties/CStatut.h"

#include <QMenu>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

namespace {

constexpr UINT kModify = 5581, kNew = 5582, kDuplicate = 6171, kDelete = 5580, kPrint = 57607,
               kNewFilter = 6200;
// The accounting-transfer history keeps its deletion without a card.
constexpr UINT kTransferHistoryMenu = 28193;
// The periodic invoicing popup is merged as it stands, even in the customers' menu.
constexpr UINT kPeriodicInvoicing = 20259;
constexpr size_t kMaxItemText = 1024;

bool StartsWithSeparator(CMenu& menu) {
    CMenu* popup = menu.GetSubMenu(0);
    return popup != nullptr && popup->GetMenuItemCount() > 0 && popup->GetMenuItemID(0) == 0 &&
           popup->GetSubMenu(0) == nullptr;
}

std::string ItemText(CMenu& menu, int pos) {
    std::string text = menu.GetMenuString(UINT(pos), MF_BYPOSITION);
    if (text.size() > kMaxItemText)
        text.resize(kMaxItemText);
    return text;
}

// The 16-bit status of the customer at `pos`; 0 when it cannot be read.
int16_t CustomerStatus(EDataTable& table, int32_t pos) {
    const DVariable* field = table.GetRubric()->FindVariable("Statut");
    int16_t status = 0;
    if (field != nullptr && table.RePos(pos) >= 0)
        std::memcpy(&status, table.GetBuffer() + field->GetOffset(), sizeof status);
    return status;
}

} // namespace

void CBrowseGridMethod::ShowContextMenu(CPoint* point) {
    CWnd* owner = m_pGrid != nullptr ? m_pGrid->GetParent() : nullptr;
    CMenu menu;
    if (CMenu* popup = owner != nullptr ? PrepareContextMenu(menu, owner) : nullptr) {
        const CPoint at = m_pGrid->CellAreaToScreen(point != nullptr ? *point : CPoint{0, 0});
        TrackListPopup(popup, TPM_LEFTALIGN | TPM_RIGHTBUTTON, at.x, at.y, owner);
    }
    // The merged popups leave the menu before it goes.
    m_createdPopups.clear();
    menu.DestroyMenu();
}

CMenu* CBrowseGridMethod::PrepareContextMenu(CMenu& menu, CCmdTarget* owner) {
    m_createdPopups.clear();
    if (!menu.LoadMenu(m_contextMenu) || menu.GetSubMenu(0) == nullptr)
        return nullptr;
    TrimContextMenu(&menu, m_contextMenu);
    if (GetExtraMenu() != 0)
        MergeExtraMenu(menu.GetSubMenu(0), GetExtraMenu(), 4, true);
    CMenu* popup = menu.GetSubMenu(0);
    // The owner's handlers decide first (a command none answers stays disabled); the rows
    // then grey what they do not allow.
    if (owner != nullptr)
        tx::ui::UpdateCommandActions(popup->GetQMenu()->actions(), owner);
    const long rows = m_pGrid != nullptr ? m_pGrid->RefreshSelection() : 0;
    if (rows == 0) {
        popup->EnableMenuItem(kDelete, MF_GRAYED);
        popup->EnableMenuItem(kDuplicate, MF_GRAYED);
    }
    if (rows == 0 || m_pGrid->GetSelectedRowNumbers().size() > 1)
        popup->EnableMenuItem(kModify, MF_GRAYED);
    if (GetExtraMenu() != 0)
        OnContextMenu(&menu);
    return popup;
}

void CBrowseGridMethod::TrimContextMenu(CMenu* menu, UINT menuId) {
    if (menu == nullptr)
        return;
    if (!IsFiltres())
        menu->RemoveMenu(kNewFilter, MF_BYCOMMAND);
    if (m_hasCard || menuId != kListsContextMenu)
        return;
    bool removed = false;
    for (const UINT id : {kNew, kModify, kDelete, kDuplicate, kPrint})
        if (id != kDelete || GetExtraMenu() != kTransferHistoryMenu)
            removed = menu->RemoveMenu(id, MF_BYCOMMAND) || removed;
    if (!removed)
        return;
    // The commands that led the menu are gone: so are the separators that followed them.
    for (int pass = GetExtraMenu() == 0 ? 2 : 1; pass > 0 && StartsWithSeparator(*menu); --pass)
        menu->GetSubMenu(0)->RemoveMenu(0, MF_BYPOSITION);
}

void CBrowseGridMethod::MergeExtraMenu(CMenu* popup, UINT menuId, int fromEnd,
                                       bool withSeparators) {
    CMenu extra;
    CMenu* items = popup != nullptr && extra.LoadMenu(menuId) ? extra.GetSubMenu(0) : nullptr;
    if (items == nullptr)
        return;
    // The grid's own menu takes the items once; it keeps them for the list's life.
    const bool toGrid = m_pGrid != nullptr && !m_gridMenuMerged;
    m_gridMenuMerged = m_gridMenuMerged || toGrid;
    const bool customers =
        m_pTable != nullptr && m_pTable->GetTableNumber() == tx::rec::Client::kTable;
    // Items left out (the status popup without statuses) leave no gap before the last items.
    UINT at = UINT(std::max(0, popup->GetMenuItemCount() - fromEnd));
    for (int p = 0; p < items->GetMenuItemCount(); ++p) {
        const std::string text = ItemText(*items, p);
        CMenu* sub = items->GetSubMenu(p);
        if (sub == nullptr && !text.empty()) {
            const UINT id = UINT(items->GetMenuItemID(p));
            popup->InsertMenu(at++, MF_BYPOSITION | MF_STRING, id, text.c_str());
            if (toGrid)
                m_pGrid->AppendPopupMenuItem(id, text.c_str());
        } else if (sub != nullptr) {
            auto made = std::make_shared<CMenu>();
            made->CreatePopupMenu();
            if (!customers || sub->GetMenuItemID(0) == int(kPeriodicInvoicing)) {
                for (int i = 0; i < sub->GetMenuItemCount(); ++i)
                    made->AppendMenu(MF_STRING, UINT(sub->GetMenuItemID(i)),
                                     ItemText(*sub, i).c_str());
            } else if (!FillStatusMenu(*made)) {
                continue;
            }
            popup->InsertMenu(at++, MF_BYPOSITION | MF_POPUP, made.get(), text.c_str());
            if (toGrid)
                m_pGrid->AppendPopupMenuItem(made.get(), text.c_str());
            m_createdPopups.push_back(std::move(made));
        } else if (withSeparators) {
            popup->InsertMenu(at++, MF_BYPOSITION | MF_SEPARATOR, 0u, nullptr);
            if (toGrid)
                m_pGrid->AppendPopupMenuItem(0u, "");
        }
    }
}

bool CBrowseGridMethod::FillStatusMenu(CMenu& popup) {
    const ModeStatuts mode = ModeStatuts::Societe();
    if (mode.mode == 0 || m_pGrid == nullptr || m_pTable == nullptr ||
        m_pGrid->RefreshSelection() == 0)
        return false;
    // The current status is checked only when one customer is concerned.
    const std::vector<int32_t>& selected = m_pGrid->GetSelectedPositions();
    const int current = selected.size() == 1 ? CustomerStatus(*m_pTable, selected.front()) : 0;
    CStatut statuses;
    for (const CStatut::Entree& entry : statuses.EntreesMenu(mode)) {
        const UINT id = UINT(CStatut::kCommandeBase + entry.valeur);
        popup.AppendMenu(MF_STRING, id, entry.libelle.c_str());
        if (current != 0 && entry.valeur == current)
            popup.CheckMenuItem(id, MF_CHECKED);
    }
    return true;
}
