/*
 * Binds one row of account edits to the record's sales or purchase accounts, and binds it again
 * when a radio changes the side shown.
 */
#include "cards/items/CArtComptes.h"

#include "cards/items/CArticleView.h"
#include "dictionary/rec/Article.h"
#include "platform/ui/Controls.h"

namespace tx::cards::items {

BEGIN_MESSAGE_MAP(CArtComptes, ItemPage)
ON_BN_CLICKED(CArtComptes::kSales, OnVentes)
ON_BN_CLICKED(CArtComptes::kPurchases, OnAchats)
END_MESSAGE_MAP()

CArtComptes::CArtComptes(CArticleView& card) : ItemPage(card, kTemplate) {}

void CArtComptes::BindControls() {
    MakeAccountEdits(*this, m_accounts, 26763, 26766);
    // Checked by hand to agree with the sales side bound just below.
    if (CWnd* sales = GetDlgItem(int(kSales)))
        sales->SendMessage(BM_SETCHECK, 1);
    BindAccounts(false);
}

void CArtComptes::BindAccounts(bool purchases) {
    m_purchases = purchases;
    BindAccountSide(m_accounts, tx::rec::Article::kName, m_card.Record(), purchases);
}

} // namespace tx::cards::items
