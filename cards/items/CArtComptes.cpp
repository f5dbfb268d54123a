#include "cards/items/CArtComptes.h"

#include "cards/items/CArticleView.h"
#include "cards/items/ItemFields.h"
#include "core/ResourceText.h"
#include "dictionary/rec/Article.h"
#include "platform/dictionary/DDico.h"
#include "platform/engine/ESchema.h"
#include "platform/ui/Controls.h"
#include "resources/StringIds.h"
#include "windows/InPlaceControl.h"

namespace tx::cards::items {

namespace {

// The edits, VAT code 0 to 9, then EU and international, with the labels of the first ten.
constexpr UINT kEdits[] = {26765, 26767, 26768, 26769, 26770, 26771,
                           26772, 26773, 26774, 26775, 26763, 26766};
constexpr UINT kLabels[] = {27040, 27041, 27042, 27043, 28208, 28213, 28209, 28210, 27044, 28211};
// The accounts of sales and of purchases: the list opens on that class of accounts.
constexpr int kSalesClass = 700, kPurchasesClass = 600;
// A VAT code's purchase and sales accounts are one block of the record per code; the EU and
// international ones are four texts, purchase before sales.
constexpr int kVatBlock = 32, kTextWidth = 16;

} // namespace

BEGIN_MESSAGE_MAP(CArtComptes, ItemPage)
ON_BN_CLICKED(CArtComptes::kSales, OnVentes)
ON_BN_CLICKED(CArtComptes::kPurchases, OnAchats)
END_MESSAGE_MAP()

CArtComptes::CArtComptes(CArticleView& card) : ItemPage(card, kTemplate) {}

void CArtComptes::BindControls() {
    for (size_t i = 0; i < m_accounts.size(); ++i)
        tx::windows::CreateInPlaceOf(m_accounts[i], *this, kEdits[i]);
    for (int v = 0; v < kVatCodes; ++v)
        if (CWnd* label = GetDlgItem(int(kLabels[v])))
            label->SetWindowText(
                tx::core::ResourceText(tx::res::ids::kLibTvaExo + uint32_t(v)).c_str());
    if (CWnd* sales = GetDlgItem(int(kSales)))
        sales->SendMessage(BM_SETCHECK, 1);
    BindAccounts(false);
}

void CArtComptes::BindAccounts(bool purchases) {
    m_purchases = purchases;
    const DDico& dico = *ESchema::Current()->GetDico();
    unsigned char* record = m_card.Record();
    const uint32_t vatField = ItemVariable(purchases ? "TexteA" : "TexteB");
    const uint32_t otherField = ItemVariable("Texte");
    for (int i = 0; i < int(m_accounts.size()); ++i) {
        EEditNoCompta& edit = m_accounts[size_t(i)];
        edit.m_accountClass = purchases ? kPurchasesClass : kSalesClass;
        if (i < kVatCodes)
            edit.SetBuffer(dico, vatField, record + i * kVatBlock);
        else
            edit.SetBuffer(dico, otherField,
                           record + ((i - kVatCodes) * 2 + (purchases ? 0 : 1)) * kTextWidth);
        edit.InitControl();
        edit.ValueInString();
    }
}

} // namespace tx::cards::items
