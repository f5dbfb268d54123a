// The accounts page of the item card ("Numéros de comptes"): the item's accounts for sales or
// for purchases, one per VAT code, then the EU and international ones. Both sides live in the
// record: switching side binds the same edits to the other side's fields.
#pragma once

#include "cards/items/AccountEdits.h"
#include "cards/items/ItemPage.h"

namespace tx::cards::items {

class CArtComptes : public ItemPage {
public:
    enum : UINT { kTemplate = 4055, kSales = 27001, kPurchases = 27003 };
    static constexpr int kVatCodes = kAccountVatCodes;

    explicit CArtComptes(CArticleView& card);

    // The edit of VAT code `code`'s account, then the EU (10) and international (11) ones.
    EEditNoCompta& Account(int index) { return m_accounts[size_t(index)]; }
    bool ShowsPurchases() const { return m_purchases; }

protected:
    void BindControls() override;
    void OnVentes() { BindAccounts(false); }
    void OnAchats() { BindAccounts(true); }
    DECLARE_MESSAGE_MAP()

private:
    void BindAccounts(bool purchases);

    AccountEditRow m_accounts;
    bool m_purchases = false;
};

} // namespace tx::cards::items
