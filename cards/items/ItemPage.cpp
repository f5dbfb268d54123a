/*
 * Runs the common life of an item card page: controls are bound, then shown from the record, and
 * each change passes through RelayToCardView. That method stores the value in the card's record,
 * asks OnFieldChanged, and either forwards the message to the card or restores the record.
 */
#include "cards/items/ItemPage.h"

#include "cards/items/CArticleView.h"
#include "cards/items/ItemFields.h"
#include "dictionary/rec/Article.h"
#include "windows/CardView.h"
#include "windows/bound/EControl.h"

#include <cstring>
#include <vector>

namespace tx::cards::items {

IMPLEMENT_DYNAMIC(ItemPage, GResizablePage)

ItemPage::ItemPage(CArticleView& card, UINT templateId)
    : GResizablePage(templateId, 0), m_card(card) {}

BOOL ItemPage::OnInitDialog() {
    GResizablePage::OnInitDialog();
    // Binding comes before Reload, which redisplays the bound controls.
    BindControls();
    Reload();
    m_card.WatchPageTyping();
    return TRUE;
}

void ItemPage::Reload() {
    RedisplayBound(*this);
}

LRESULT ItemPage::RelayToCardView(WPARAM wParam, LPARAM lParam) {
    // The control tells its change before it stores the value: the rule reads the record.
    unsigned char* record = m_card.Record();
    const std::vector<unsigned char> before(record, record + tx::rec::Article::kBufferLength);
    auto* control = dynamic_cast<EControl*>(reinterpret_cast<CWnd*>(lParam));
    // A value outside its limits is not stored, yet the rule still runs and the card is still
    // told.
    if (control && control->IsBound() && control->IsInMinMax())
        control->StoreValue();
    if (!OnFieldChanged(UINT(wParam))) {
        // The whole record is put back, so other fields the rule altered before refusing are
        // undone too.
        std::memcpy(record, before.data(), before.size());
        Reload();
        return 0;
    }
    return m_card.SendMessage(tx::windows::kMsgFieldModified, wParam, lParam);
}

LRESULT ItemPage::RelayOpenList(WPARAM wParam, LPARAM lParam) {
    return m_card.SendMessage(tx::windows::kMsgOpenList, wParam, lParam);
}

LRESULT ItemPage::RelayRestoreFocus(WPARAM wParam, LPARAM lParam) {
    return m_card.SendMessage(tx::windows::kMsgRestoreFocus, wParam, lParam);
}

} // namespace tx::cards::items
