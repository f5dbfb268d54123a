/*
 * Edits the item's second price set and its date directly in the card's record, on top of the
 * behaviour shared through PriceSetPage. The record is the reference: the tick box shows only
 * whether the stored date is valid, and Reload derives it again after each change. A changed
 * purchase price first settles the new coefficients, then the cost, then the prices, each step
 * using the one before.
 */
#include "cards/items/CArtNouveauxTarifs.h"

#include "cards/items/CArticleView.h"
#include "cards/items/ItemFields.h"
#include "dictionary/rec/Article.h"
#include "tables/items/ArticleSociete.h"
#include "tables/items/CArticle.h"
#include "windows/InPlaceControl.h"

namespace tx::cards::items {

namespace {

enum : UINT { kNewPricesTemplate = 4470, kDateTicked = 25792, kNewPricesDate = 26841 };

} // namespace

CArtNouveauxTarifs::CArtNouveauxTarifs(CArticleView& card)
    : PriceSetPage(card, kNewPricesTemplate, true) {}

void CArtNouveauxTarifs::BindControls() {
    PriceSetPage::BindControls();
    Chaine caption;
    // The caption is read from the template's control before the bound button takes its place,
    // then given to the new button.
    if (CWnd* place = GetDlgItem(int(kDateTicked)))
        place->GetWindowText(caption);
    tx::windows::CreateInPlaceOf(m_dateTicked, *this, kDateTicked);
    m_dateTicked.SetWindowText(caption.c_str());
    m_dateTicked.Bind(kTypeBool, &m_dateOn, 1);
    tx::windows::CreateInPlaceOf(m_date, *this, kNewPricesDate);
    BindItemField(m_date, "DateNouveauxPrix", m_card.Record());
    m_date.InitControl();
}

void CArtNouveauxTarifs::Reload() {
    const bool dated = tx::rec::Article(m_card.Record()).DateNouveauxPrix().IsValid();
    m_dateOn = dated ? 1 : 0;
    m_date.EnableWindow(dated);
    PriceSetPage::Reload();
}

bool CArtNouveauxTarifs::OnFieldChanged(UINT id) {
    if (id == kDateTicked) {
        OnDateApplication();
        return true;
    }
    return PriceSetPage::OnFieldChanged(id);
}

// m_dateOn must be read before Reload, which recomputes it from the record. Unticking stores a
// default EDate, so Reload finds no valid date and disables the date field; the new VAT codes
// already copied stay in the record.
void CArtNouveauxTarifs::OnDateApplication() {
    tx::rec::Article item(m_card.Record());
    EDate date;
    if (m_dateOn != 0) {
        date.Today();
        for (int n = 0; n < kLevels; ++n)
            item.SetNouveauCodeTVA(n, item.CodeTVA(n));
    }
    item.SetDateNouveauxPrix(date);
    Reload();
}

void CArtNouveauxTarifs::OnPurchasePriceChanged() {
    tx::rec::Article item(m_card.Record());
    // A new item, or an item whose family derives its coefficients, starts the new set from
    // the current coefficients; otherwise a level without a new coefficient takes the family's.
    const bool fromCurrent = m_card.IsNewItem() || m_card.FamilyRecomputeChoice() == 1;
    const bool hasFamily = !item.CodeFam().empty();
    for (int n = 0; n < kLevels; ++n) {
        const double current = item.Coeff(n);
        if (fromCurrent)
            item.SetNouveauCoeff(n, current != 0 ? current : DefaultCoefficient(n));
        else if (hasFamily && item.NouveauCoeff(n) == 0)
            item.SetNouveauCoeff(n, DefaultCoefficient(n));
        else
            item.SetNouveauCoeff(n,
                                 current != 0 ? current : ArticleSociete::Get().coeff[size_t(n)]);
    }
    m_card.Items().CalcPrixRevientArticle(true);
    RecomputePrices(false);
}

} // namespace tx::cards::items
