/*
 * Runs an editable grid on an item card page: it builds the grid, restores and saves its column
 * layout, and carries out the commands of its context menu. A derived page first hands its handler
 * to Own, then calls MakeGrid, which attaches that handler to the grid. A right click travels from
 * the grid to ItemGridMsg::OnMenu and on to ShowGridMenu, whose commands come back through the
 * page's message map. Changes go the other way, from the handler through the page to the card.
 */
#include "cards/items/ItemGridPage.h"

#include "cards/items/CArticleView.h"
#include "core/AppServices.h"
#include "core/ResourceText.h"
#include "dictionary/rec/Article.h"
#include "platform/engine/EDataTable.h"
#include "platform/ui/Menu.h"
#include "tables/items/CArticle.h"
#include "windows/CardView.h"
#include "windows/InPlaceControl.h"
#include "windows/controls/GridLayoutStore.h"

namespace tx::cards::items {

// The handler gets its own CArticle, so that looking up another item does not go through the
// card's record.
ItemGridMsg::ItemGridMsg(ItemGridPage& page)
    : m_page(page), m_card(page.Card()), m_items(std::make_unique<CArticle>()) {}
// Defined here because CArticle is only declared in the header, and unique_ptr needs the complete
// type to delete it.
ItemGridMsg::~ItemGridMsg() = default;

// The key is filled with zeros to its full width, and a code longer than the width less one is
// cut. An empty code returns false without any read.
bool ItemGridMsg::ReadItem(std::string_view code) {
    char key[tx::rec::Article::kCodeWidth] = {};
    code.copy(key, sizeof key - 1);
    return key[0] != 0 && m_items->GetEqual(0, key, int(sizeof key)) >= 0;
}

void ItemGridMsg::OnMenu(int, CPoint point) {
    m_page.ShowGridMenu(point);
}

void ItemGridMsg::TellCard(UINT id) {
    m_page.TellCard(id);
}

// The constant false lets a check show its message and refuse the line in one return statement.
bool ItemGridMsg::Refuse(const Chaine& message, TaskIcon icon) {
    TaskMessageBox(&m_card, message, kTaskOk, nullptr, icon, 0);
    return false;
}

bool ItemGridMsg::Refuse(uint32_t message, TaskIcon icon) {
    return Refuse(tx::core::ResourceText(message), icon);
}

// Returns a copy, which stays valid when the card's record changes.
std::string ItemGridMsg::ItemCode() const {
    return std::string(tx::rec::Article(m_card.Record()).Code());
}

IMPLEMENT_DYNAMIC(ItemGridPage, ItemPage)

BEGIN_MESSAGE_MAP(ItemGridPage, ItemPage)
ON_COMMAND(ItemGridPage::kInsert, OnInsertLine)
ON_COMMAND(ItemGridPage::kDelete, OnDeleteLine)
ON_UPDATE_COMMAND_UI(ItemGridPage::kInsert, OnUpdateInsertLine)
ON_UPDATE_COMMAND_UI(ItemGridPage::kDelete, OnUpdateDeleteLine)
ON_COMMAND(ItemGridPage::kProperties, OnProperties)
ON_WM_DESTROY()
END_MESSAGE_MAP()

ItemGridPage::ItemGridPage(CArticleView& card, UINT templateId, UINT gridPlace, const char* layout)
    : ItemPage(card, templateId), m_gridPlace(gridPlace), m_layout(layout) {}

void ItemGridPage::TellCard(UINT id) {
    // Sent rather than posted, so the card has reacted before the caller goes on.
    m_card.SendMessage(tx::windows::kMsgFieldModified, id, 0);
}

void ItemGridPage::MakeGrid(EDataTable& rows, std::initializer_list<uint32_t> columns) {
    tx::windows::CreateInPlaceOf(m_grid, *this, m_gridPlace);
    m_grid.AttachMsg(m_handler.get());
    m_grid.AttachData(&rows);
    IEditGridLayouts* layouts = tx::windows::GetEditGridLayouts();
    // The default columns are added only when there is no layout service or it loads nothing for
    // this page; otherwise they would double the loaded ones.
    if (layouts == nullptr || !layouts->Load(m_grid, m_layout))
        for (uint32_t column : columns)
            m_grid.AddCol(column);
    m_grid.Reset();
}

void ItemGridPage::OnProperties() {
    if (IEditGridLayouts* layouts = tx::windows::GetEditGridLayouts(); layouts && m_grid.IsWindow())
        layouts->ShowProperties(m_grid, m_layout, &m_card, {});
}

void ItemGridPage::OnDestroy() {
    // The layout is saved before the base handler runs, while the grid still has its window and
    // columns.
    if (IEditGridLayouts* layouts = tx::windows::GetEditGridLayouts(); layouts && m_grid.IsWindow())
        layouts->Save(m_grid, m_layout);
    ItemPage::OnDestroy();
}

BOOL ItemGridPage::OnKillActive() {
    // The line being edited is saved before the base class decides whether the page may be left.
    m_grid.SaveCurrent();
    return ItemPage::OnKillActive();
}

void ItemGridPage::ShowGridMenu(CPoint point) {
    CMenu menu;
    if (!menu.LoadMenu(kMenu))
        return;
    CMenu* popup = menu.GetSubMenu(0);
    if (popup == nullptr)
        return;
    // Inserting or deleting works on one line at a time.
    const bool one = m_grid.GetSelectedRows().size() == 1;
    for (UINT id : {UINT(kInsert), UINT(kDelete)})
        popup->EnableMenuItem(id, one ? MF_ENABLED : MF_GRAYED);
    m_grid.ClientToScreen(&point);
    // The popup belongs to `menu`, which must therefore live until tracking ends. Passing this
    // page as owner brings the chosen command to its message map.
    popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, point.x, point.y, this);
}

void ItemGridPage::OnInsertLine() {
    const int focus = m_grid.GetFocusRow();
    // Any negative focus row becomes -1, the value passed when no row has the focus.
    m_grid.OnInsert(focus >= 0 ? focus : -1);
}

void ItemGridPage::OnDeleteLine() {
    m_grid.OnDelete();
}

void ItemGridPage::OnUpdateInsertLine(CCmdUI* pCmdUI) {
    // Lines hang off the item's code, so none can be inserted until the item has one.
    pCmdUI->Enable(!tx::rec::Article(m_card.Record()).Code().empty());
}

void ItemGridPage::OnUpdateDeleteLine(CCmdUI* pCmdUI) {
    pCmdUI->Enable(m_grid.GetRowCount() > 0);
}

} // namespace tx::cards::items
