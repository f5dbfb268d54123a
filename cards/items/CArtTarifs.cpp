/*
 * Edits the item's current price set: VAT and TPF codes, eco levies, calculation mode and landed
 * costs. Handlers write to the card's record first, then recompute what depends on it, and most
 * then tell the card that a field changed. Costs are computed before the prices, which build on
 * them. A change of calculation mode also recomputes the second price set, so the new prices page
 * is reloaded when it has a window.
 */
#include "cards/items/CArtTarifs.h"

#include "cards/items/CArtNouveauxTarifs.h"
#include "cards/items/CArticleView.h"
#include "cards/items/CDlgFraisApproche.h"
#include "cards/items/CMessageCalculTarif.h"
#include "cards/items/EcoTaxText.h"
#include "cards/items/ItemFields.h"
#include "core/ResourceText.h"
#include "dictionary/rec/Article.h"
#include "dictionary/rec/DEEE.h"
#include "dictionary/rec/EcoMobilier.h"
#include "dossier/DossierApp.h"
#include "resources/StringIds.h"
#include "tables/base/AppTables.h"
#include "tables/base/ChoiceList.h"
#include "tables/company/CSociete.h"
#include "tables/items/ArticleSociete.h"
#include "tables/items/CArticle.h"
#include "tables/items/CFamille.h"
#include "windows/CardView.h"
#include "windows/InPlaceControl.h"

#include <QWidget>

namespace tx::cards::items {

namespace {

constexpr UINT kTemplate = 4120, kLandedCosts = 25403;

using tx::rec::Article;

} // namespace

BEGIN_MESSAGE_MAP(CArtTarifs, PriceSetPage)
ON_BN_CLICKED(kLandedCosts, OnFraisApproche)
ON_BN_CLICKED(CArtTarifs::kCalculationMode, OnModeCalcul)
ON_CBN_SELCHANGE(CArtTarifs::kVat, OnVatChosen)
ON_CBN_SELCHANGE(CArtTarifs::kTpf, OnTpfChosen)
END_MESSAGE_MAP()

CArtTarifs::CArtTarifs(CArticleView& card) : PriceSetPage(card, kTemplate, false) {}
CArtTarifs::~CArtTarifs() = default;

void CArtTarifs::BindControls() {
    PriceSetPage::BindControls();
    unsigned char* record = m_card.Record();
    tx::windows::CreateInPlaceOf(m_vat, *this, kVat);
    m_vat.ShowWindow(SW_HIDE);
    tx::windows::CreateInPlaceOf(m_tpf, *this, kTpf);
    ChoiceList vatRates, tpfRates;
    // Without a company table both lists stay empty and the combos offer no choice.
    if (CSociete* company = AppTables::Get().societe) {
        company->FillComboTVA(vatRates);
        company->FillComboTPF(tpfRates, AppTables::Get().DeviseDossier());
    }
    FillCombo(m_vat, vatRates);
    FillCombo(m_tpf, tpfRates);
    // Each levy field is given its own table before it is placed and bound to the record.
    m_deee.AdoptTable(DossierApp::AllocTable(tx::rec::DEEE::kTable), 0, -1);
    PlaceItemField(*this, kDeee, m_deee, "ReglageFamCourt2", record);
    m_furnitureLevy.AdoptTable(DossierApp::AllocTable(tx::rec::EcoMobilier::kTable), 0, -1);
    PlaceItemField(*this, kFurnitureLevy, m_furnitureLevy, "CodeEcoMobilier", record);
    PlaceItemField(*this, kForcedLevy, m_forcedLevy, "MontantEcoMobilier", record);
}

void CArtTarifs::Reload() {
    PriceSetPage::Reload();
    // Before BindControls has run there are no controls to fill, so only the base class part of
    // the reload applies.
    if (!m_tpf.IsWindow())
        return;
    const Article item(m_card.Record());
    SelectCode(m_vat, item.CodeTVA(0));
    SelectCode(m_tpf, item.CodeTPF());
    SetDlgItemText(int(kDeeeAmount), DeeeAmountText(item.ReglageFamCourt2()).c_str());
    SetDlgItemDataText(int(kFurnitureLevyLabel),
                       FurnitureLevyLabel(item.CodeEcoMobilier()).c_str());
    // A forced amount can be typed only when the item has a furniture levy code; code 0 means none
    // and disables the field.
    m_forcedLevy.EnableWindow(item.CodeEcoMobilier() != 0);
    if (CWnd* mode = GetDlgItem(int(kCalculationMode)); mode && mode->GetWidget())
        mode->GetWidget()->setToolTip(tx::core::ResourceText(item.bCalculTTCAchatCoef()
                                                                 ? tx::res::ids::kCalculPrixVenteTTC
                                                                 : tx::res::ids::kCalculPrixVenteHT)
                                          .c_str());
}

bool CArtTarifs::OnFieldChanged(UINT id) {
    // The amount and the label beside these two fields are computed from their codes, and the
    // forced levy depends on one of them, so the page is reloaded instead of leaving the change to
    // the base class.
    if (id == kDeee || id == kFurnitureLevy) {
        Reload();
        return true;
    }
    return PriceSetPage::OnFieldChanged(id);
}

// Shared by both combos: set writes the chosen code to the record, and the prices are recomputed
// before the card is told. With no selection nothing is changed and no message is sent.
template <class Set> void CArtTarifs::OnCodeChosen(CComboBox& combo, UINT id, Set set) {
    int code = 0;
    if (!SelectedCode(combo, code))
        return;
    Article item(m_card.Record());
    set(item, uint8_t(code));
    RecomputePrices(false);
    m_card.SendMessage(tx::windows::kMsgFieldModified, id, 0);
}

void CArtTarifs::OnVatChosen() {
    OnCodeChosen(m_vat, kVat, [](Article& item, uint8_t code) { item.SetCodeTVA(0, code); });
    m_card.OnSaleVatChanged();
}

void CArtTarifs::OnTpfChosen() {
    OnCodeChosen(m_tpf, kTpf, [](Article& item, uint8_t code) { item.SetCodeTPF(code); });
}

// Cancelling, or confirming the mode already in force, leaves roundings and prices untouched.
void CArtTarifs::OnModeCalcul() {
    Article item(m_card.Record());
    const bool current = item.bCalculTTCAchatCoef() != 0;
    CMessageCalculTarif question(current, &m_card);
    if (question.DoModal() != IDOK || question.IncludingVat() == current)
        return;
    const uint8_t includingVat = question.IncludingVat() ? 1 : 0;
    item.SetbCalculTTCAchatCoef(includingVat);
    // A level is kept including VAT when the family (else the company) keeps it so, and every
    // level is under the mode including VAT.
    CFamille family;
    const bool hasFamily = ReadFamily(family);
    // The || turns the family's or company's setting and the mode into 0 or 1. A level the family
    // has at 0 becomes 1 under the mode including VAT; one it has at 1 stays 1 in either mode. The
    // company's single default serves all levels when no family is found.
    for (int n = 0; n < kLevels; ++n)
        item.SetArrondi(
            n, (hasFamily ? family.Rec().Arrondi(n) : ArticleSociete::Get().arrondiDefaut) ||
                   includingVat);
    CCalculPrix& prices = *m_card.Items().CalculPrix();
    // The first pass handles the current prices, the second the new ones. Each level is calculated
    // before it is rounded, and both steps need the mode and roundings stored above.
    for (const bool second : {false, true})
        for (int n = 0; n < kLevels; ++n) {
            prices.CalcPrixVente(n, false, second, 0);
            prices.ArrondirPrix(n, second);
        }
    Reload();
    if (m_card.NewPricesPage().IsWindow())
        m_card.NewPricesPage().Reload();
    m_card.SendMessage(tx::windows::kMsgFieldModified, kCalculationMode, 0);
}

// A new-prices date equal to today is cleared when the current price is edited; one set for
// tomorrow, or already past, is kept.
void CArtTarifs::OnPriceEdited() {
    Article item(m_card.Record());
    EDate today;
    today.Today();
    if (item.DateNouveauxPrix().IsValid() && item.DateNouveauxPrix() == today)
        item.SetDateNouveauxPrix(EDate());
}

void CArtTarifs::OnFraisApproche() {
    CDlgFraisApproche dialog(m_card);
    // Closing the dialog with OK but no change skips the recalculation, just as cancelling does.
    if (dialog.DoModal() != IDOK || !dialog.IsModified())
        return;
    m_card.Items().CalcPrixRevientArticle(false);
    RecomputePrices(false);
    SendMessage(tx::windows::kMsgFieldModified, WPARAM(kLandedCosts), 0);
}

void CArtTarifs::OnPurchasePriceChanged() {
    Article item(m_card.Record());
    OnPriceEdited();
    // Once the family's settings were taken, a new item (or an item whose family keeps its
    // prices from its coefficients) starts from the family's coefficients.
    const bool isNew = m_card.IsNewItem();
    if (m_card.FamilySettingsApplied() && (isNew || m_card.FamilyRecomputeChoice() == 0)) {
        for (int n = 0; n < kLevels; ++n) {
            // Only a new item has its coefficients replaced; an existing one keeps its own. In
            // both cases the new selling price of each level goes back to 0.
            if (isNew)
                item.SetCoeff(n, DefaultCoefficient(n));
            item.SetNouveauPxVenteHT(n, 0);
        }
    }
    // Comes after the coefficients are settled, and before RecomputePrices, so that the prices are
    // built from the new cost.
    m_card.Items().CalcPrixRevientArticle(false);
    RecomputePrices(false);
}

} // namespace tx::cards::items
