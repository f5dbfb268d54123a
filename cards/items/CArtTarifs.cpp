#include "cards/items/CArtTarifs.h"

#include "cards/items/CArticleView.h"
#include "cards/items/CDlgFraisApproche.h"
#include "dictionary/rec/Article.h"
#include "tables/items/CArticle.h"
#include "windows/CardView.h"

namespace tx::cards::items {

namespace {

constexpr UINT kTemplate = 4120, kLandedCosts = 25403;

} // namespace

BEGIN_MESSAGE_MAP(CArtTarifs, PriceSetPage)
ON_BN_CLICKED(kLandedCosts, OnFraisApproche)
END_MESSAGE_MAP()

CArtTarifs::CArtTarifs(CArticleView& card) : PriceSetPage(card, kTemplate, false) {}

void CArtTarifs::OnPriceEdited() {
    tx::rec::Article item(m_card.Record());
    EDate today;
    today.Today();
    if (item.DateNouveauxPrix().IsValid() && item.DateNouveauxPrix() == today)
        item.SetDateNouveauxPrix(EDate());
}

void CArtTarifs::OnFraisApproche() {
    CDlgFraisApproche dialog(m_card);
    if (dialog.DoModal() != IDOK || !dialog.IsModified())
        return;
    m_card.Items().CalcPrixRevientArticle(false);
    RecomputePrices(false);
    SendMessage(tx::windows::kMsgFieldModified, WPARAM(kLandedCosts), 0);
}

void CArtTarifs::OnPurchasePriceChanged() {
    tx::rec::Article item(m_card.Record());
    OnPriceEdited();
    // Once the family's settings were taken, a new item (or an item whose family keeps its
    // prices from its coefficients) starts from the family's coefficients.
    const bool isNew = m_card.IsNewItem();
    if (m_card.FamilySettingsApplied() && (isNew || m_card.FamilyRecomputeChoice() == 0)) {
        for (int n = 0; n < kLevels; ++n) {
            if (isNew)
                item.SetCoeff(n, DefaultCoefficient(n));
            item.SetNouveauPxVenteHT(n, 0);
        }
    }
    m_card.Items().CalcPrixRevientArticle(false);
    RecomputePrices(false);
}

} // namespace tx::cards::items
