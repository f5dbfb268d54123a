// A page of the item card whose rows hang off the item (components, suppliers, linked items):
// an editable grid over one of the card's working copies, restricted to the item, with the
// context menu that inserts and deletes lines and opens the grid's display properties, whose
// columns the grid keeps under the page's layout name. The grid's handler derives from ItemGridMsg:
// it knows the page and the card, tells the card of each change, and refuses a line with the
// program's message over the card.
#pragma once

#include "cards/items/ItemPage.h"
#include "windows/controls/EGrid.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

class CArticle;
class EDataTable;
enum class TaskIcon;

namespace tx::cards::items {

class ItemGridPage;

class ItemGridMsg : public EGridMsg {
public:
    explicit ItemGridMsg(ItemGridPage& page);
    ~ItemGridMsg() override;
    void OnMenu(int zone, CPoint point) override;

protected:
    void TellCard(UINT id);
    // Shows string `message` over the card; false, to refuse the line.
    bool Refuse(const Chaine& message, TaskIcon icon);
    bool Refuse(uint32_t message, TaskIcon icon);
    // The item's code; empty before the user gave it one.
    std::string ItemCode() const;
    // Reads item `code` into Items(); false when there is no such item.
    bool ReadItem(std::string_view code);
    CArticle& Items() { return *m_items; }

    ItemGridPage& m_page;
    CArticleView& m_card;

private:
    std::unique_ptr<CArticle> m_items;
};

class ItemGridPage : public ItemPage {
    DECLARE_DYNAMIC(ItemGridPage)
public:
    enum : UINT { kMenu = 4472, kInsert = 5608, kDelete = 5607, kProperties = 5584 };

    EGrid& Grid() { return m_grid; }
    CArticleView& Card() { return m_card; }
    // The page changed the card's item (control `id`): the card enters edit mode.
    void TellCard(UINT id);
    // The grid's context menu at `point` (grid coordinates).
    void ShowGridMenu(CPoint point);
    BOOL OnKillActive() override;

protected:
    ItemGridPage(CArticleView& card, UINT templateId, UINT gridPlace, const char* layout);

    // The page keeps the grid's handler (it outlives the grid).
    template <class Msg> Msg& Own(std::unique_ptr<Msg> msg) {
        Msg& handler = *msg;
        m_handler = std::move(msg);
        return handler;
    }
    // Makes the grid in place of its place-holder, over `rows` with the page's handler,
    // showing the columns kept under the page's layout, else `columns`.
    void MakeGrid(EDataTable& rows, std::initializer_list<uint32_t> columns);
    void OnInsertLine();
    void OnDeleteLine();
    void OnUpdateInsertLine(CCmdUI* pCmdUI);
    void OnUpdateDeleteLine(CCmdUI* pCmdUI);
    void OnProperties();
    void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    std::unique_ptr<EGridMsg> m_handler;

protected:
    EGrid m_grid;

private:
    UINT m_gridPlace;
    const char* m_layout;
};

} // namespace tx::cards::items
