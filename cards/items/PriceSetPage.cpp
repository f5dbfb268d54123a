// The pages of the item's price sets and their price rules.
#include "cards/items/PriceSetPage.h"

#include "cards/items/CArticleView.h"
#include "cards/items/ItemFields.h"
#include "core/AppServices.h"
#include "core/ResourceText.h"
#include "dictionary/rec/Article.h"
#include "dictionary/rec/Famille.h"
#include "dictionary/rec/Societe.h"
#include "platform/ui/DialogTemplate.h"
#include "resources/StringIds.h"
#include "tables/company/CSociete.h"
#include "tables/items/ArticleSociete.h"
#include "tables/items/CArticle.h"
#include "windows/InPlaceControl.h"

#include <QWidget>
#include <cstring>
#include <string>

namespace tx::cards::items {

namespace {

enum : UINT {
    kPurchase = 25117,
    kApproach = 25118,
    kCost = 27139,
    kGrid = 25116,
    kFirstCell = 30100,
};

using tx::rec::Article;
using tx::ui::DluToPixelsX;
using tx::ui::DluToPixelsY;

// The item fields of a price set.
struct SetFields {
    const char *purchase, *approach, *cost;
    const char* columns[PriceSetPage::kColumns];
};
constexpr SetFields kSets[2] = {
    {"PxAchat",
     "FraisApproche",
     "PxRevient",
     {"Coeff", "PxVenteHT", "PxVenteTTC", "Marge", "PourcMarge", "CodeTVA"}},
    {"NouveauPrixAchat",
     "NouveauFraisApproch",
     "NouveauPrixRevient",
     {"NouveauCoeff", "NouveauPxVenteHT", "NouveauPxVenteTTC", "NouvelleMarge", "NouveauPourcMarge",
      "NouveauCodeTVA"}},
};
constexpr uint32_t kColumnTitles[PriceSetPage::kColumns] = {
    tx::res::ids::kColonneCoefficient,  tx::res::ids::kColonnePrixVenteHT,
    tx::res::ids::kColonnePrixVenteTTC, tx::res::ids::kColonneMarge,
    tx::res::ids::kColonnePourcMarge,   tx::res::ids::kAccountsVat};

// Geometry of the grid in dialog units, from the top left corner of its group.
constexpr int kGridLeft = 5, kGridTop = 6, kTitleWidth = 60, kCellWidth = 46, kCellStep = 50,
              kRowStep = 16;

} // namespace

Chaine PriceLevelName(int n) {
    CSociete company;
    Chaine name;
    if (company.ReadSociete() >= 0)
        name = std::string(reinterpret_cast<const char*>(company.GetBuffer()) +
                           tx::rec::Societe::kNomTarif1Offset +
                           size_t(n) * tx::rec::Societe::kNomTarif1Width)
                   .c_str();
    if (name.IsEmpty())
        name.FormatRes(tx::res::ids::kTarifNumero, n + 1);
    return name;
}

namespace {

// The values of level `n` of a price set that its rules look at.
struct LevelValues {
    double coefficient, cost, margin, marginRate;
};
LevelValues Values(const Article& a, int n, bool second) {
    if (second)
        return {a.NouveauCoeff(n), a.NouveauPrixRevient(), a.NouvelleMarge(n),
                a.NouveauPourcMarge(n)};
    return {a.Coeff(n), a.PxRevient(), a.Marge(n), a.PourcMarge(n)};
}

} // namespace

PriceSetPage::PriceSetPage(CArticleView& card, UINT templateId, bool second)
    : ItemPage(card, templateId), m_second(second) {}
PriceSetPage::~PriceSetPage() = default;

UINT PriceSetPage::CellId(int level, Column column) {
    return kFirstCell + UINT(level) * 10 + UINT(column);
}

void PriceSetPage::BindControls() {
    using tx::windows::CreateInPlaceOf;
    unsigned char* record = m_card.Record();
    CreateInPlaceOf(m_purchase, *this, kPurchase);
    CreateInPlaceOf(m_approach, *this, kApproach);
    CreateInPlaceOf(m_cost, *this, kCost);
    const SetFields& fields = kSets[m_second];
    BindItemField(m_purchase, fields.purchase, record);
    BindItemField(m_approach, fields.approach, record);
    BindItemField(m_cost, fields.cost, record);
    m_purchase.InitControl();
    MakeGrid();
}

void PriceSetPage::MakeGrid() {
    unsigned char* record = m_card.Record();
    CWnd* group = GetDlgItem(int(kGrid));
    const QPoint origin = group ? group->GetWidget()->geometry().topLeft() : QPoint(0, 0);
    auto Dlu = [origin](int x, int y, int cx, int cy) {
        return CRect(origin.x() + DluToPixelsX(x), origin.y() + DluToPixelsY(y),
                     origin.x() + DluToPixelsX(x + cx), origin.y() + DluToPixelsY(y + cy));
    };
    auto label = [this](const Chaine& text, const CRect& rect) {
        auto window = std::make_unique<CStatic>();
        if (window->Create(nullptr, text.c_str(), WS_CHILD | WS_VISIBLE, rect, this, UINT(-1)))
            m_labels.push_back(std::move(window));
    };
    for (int c = 0; c < kColumns; ++c)
        label(tx::core::ResourceText(kColumnTitles[c]),
              Dlu(kGridLeft + kTitleWidth + c * kCellStep, kGridTop, kCellWidth, 8));
    for (int n = 0; n < kLevels; ++n) {
        const int y = kGridTop + 12 + n * kRowStep;
        label(PriceLevelName(n), Dlu(kGridLeft, y + 2, kTitleWidth - 4, 8));
        for (int c = 0; c < kColumns; ++c) {
            auto cell = std::make_unique<EEdit>();
            if (!cell->Create(nullptr, "", WS_CHILD | WS_VISIBLE | WS_TABSTOP,
                              Dlu(kGridLeft + kTitleWidth + c * kCellStep, y, kCellWidth, 12), this,
                              CellId(n, Column(c))))
                continue;
            BindItemField(*cell, kSets[m_second].columns[c], record, n);
            cell->InitControl();
            m_cells[size_t(n)][size_t(c)] = std::move(cell);
        }
    }
}

void PriceSetPage::Reload() {
    // A level kept including VAT takes its price including VAT, the others excluding VAT.
    const Article item(m_card.Record());
    for (int n = 0; n < kLevels; ++n) {
        const bool inclVat = item.Arrondi(n) != 0;
        if (auto& excl = m_cells[size_t(n)][kPriceExclVat])
            excl->SetReadOnly(inclVat);
        if (auto& incl = m_cells[size_t(n)][kPriceInclVat])
            incl->SetReadOnly(!inclVat);
    }
    ItemPage::Reload();
}

BOOL PriceSetPage::OnSetActive() {
    RecomputePrices(true);
    return ItemPage::OnSetActive();
}

void PriceSetPage::RecomputePrices(bool onActivation) {
    const bool derive = !onActivation && !m_card.IsNewItem() && m_card.FamilyRecomputeChoice() == 1;
    CCalculPrix& prices = *m_card.Items().CalculPrix();
    for (int n = 0; n < kLevels; ++n) {
        prices.CalcPrixVente(n, derive, m_second, 0);
        prices.ArrondirPrix(n, m_second);
    }
    Reload();
}

bool PriceSetPage::OnFieldChanged(UINT id) {
    if (id == kPurchase) {
        OnPurchasePriceChanged();
        return true;
    }
    if (id < kFirstCell || id >= CellId(kLevels, kCoefficient))
        return true;
    const int level = int(id - kFirstCell) / 10, column = int(id - kFirstCell) % 10;
    if (column >= kColumns)
        return true;
    return OnCellChanged(level, Column(column));
}

bool PriceSetPage::ReadFamily(CFamille& family) {
    const std::string code(Article(m_card.Record()).CodeFam());
    char key[tx::rec::Famille::kCodeFamWidth] = {};
    std::strncpy(key, code.c_str(), sizeof key - 1);
    return key[0] != 0 && family.GetEqual(0, key, int(sizeof key)) >= 0;
}

double PriceSetPage::DefaultCoefficient(int level) {
    CFamille family;
    if (ReadFamily(family))
        return family.Rec().Coeff(level);
    return ArticleSociete::Get().coeff[size_t(level)];
}

bool PriceSetPage::OnCellChanged(int n, Column column) {
    const Article item(m_card.Record());
    CCalculPrix& prices = *m_card.Items().CalculPrix();
    const bool set = m_second;
    const LevelValues v = Values(item, n, set);
    OnPriceEdited();
    switch (column) {
    case kCoefficient:
        if (n == 0 && v.coefficient != 0 && v.cost == 0)
            prices.CalcRevientDepuisCoeff(set);
        prices.CalcPrixVente(n, false, set, 0);
        break;
    case kPriceExclVat:
        prices.CalcPrixVente(n, true, set, 0);
        break;
    case kPriceInclVat:
        prices.CalcPrixHT(n, false, set);
        prices.CalcPrixVente(n, true, set, 0);
        break;
    case kMargin:
        if (v.margin != 0 && v.cost == 0)
            prices.CalcRevientDepuisMarge(n, set);
        prices.CalcPrixDepuisMarge(n, set);
        prices.CalcPrixVente(n, true, set, 0);
        break;
    case kMarginRate: {
        if (v.marginRate > 100) {
            TaskMessageBox(&m_card, tx::core::ResourceText(tx::res::ids::kPourcMargeTropGrand),
                           kTaskOk, nullptr, TaskIcon::Warning, 0);
            return false;
        }
        const bool keep = !(m_card.IsNewItem() && n == 0) || m_card.FamilyRecomputeChoice() == 1;
        prices.CalcRevientDepuisPourcMarge(n, keep, set);
        prices.CalcPrixDepuisPourcMarge(n, set);
        prices.CalcPrixVente(n, true, set, 0);
        break;
    }
    case kVat:
        prices.CalcPrixVente(n, !m_card.IsNewItem() && m_card.FamilyRecomputeChoice() == 1, set, 0);
        break;
    }
    prices.ArrondirPrix(n, set);
    Reload();
    return true;
}

} // namespace tx::cards::items
