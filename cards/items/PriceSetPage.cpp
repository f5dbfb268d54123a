// The pages of the item's price sets and their price rules.
#include "cards/items/PriceSetPage.h"

#include "cards/items/CArticleView.h"
#include "cards/items/ItemFields.h"
#include "cards/items/PageGridMsg.h"
#include "core/AppServices.h"
#include "core/ResourceText.h"
#include "dictionary/rec/Article.h"
#include "dictionary/rec/Famille.h"
#include "dictionary/rec/Societe.h"
#include "dossier/GDataTable.h"
#include "platform/dictionary/DRubricTable.h"
#include "platform/ui/Menu.h"
#include "resources/StringIds.h"
#include "tables/base/AppTables.h"
#include "tables/base/ChoiceList.h"
#include "tables/company/CSociete.h"
#include "tables/items/ArticleSociete.h"
#include "tables/items/CArticle.h"
#include "windows/CardView.h"
#include "windows/InPlaceControl.h"
#include "windows/controls/GridLayoutStore.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace tx::cards::items {

namespace {

enum : UINT {
    kPurchase = 25117,
    kApproach = 25118,
    kCost = 27139,
    kGrid = 25116,
};

using tx::rec::Article;

// The item fields of a price set.
struct SetFields {
    const char *purchase, *approach, *cost;
    const char* columns[PriceSetPage::kColumns];
    const char* layout;
};
// Indexed by m_second: entry 0 is the current set, entry 1 the new one. The names in columns must
// stay in the order of PriceSetPage::Column, because ColumnOf uses the enum value as the index.
constexpr SetFields kSets[2] = {
    {"PxAchat",
     "FraisApproche",
     "PxRevient",
     {"Coeff", "PxVenteHT", "PxVenteTTC", "Marge", "PourcMarge", "CodeTVA"},
     "Grilles/Article/Tarifs"},
    {"NouveauPrixAchat",
     "NouveauFraisApproch",
     "NouveauPrixRevient",
     {"NouveauCoeff", "NouveauPxVenteHT", "NouveauPxVenteTTC", "NouvelleMarge", "NouveauPourcMarge",
      "NouveauCodeTVA"},
     "Grilles/Article/Nouveaux Tarifs"},
};
// Same order as PriceSetPage::Column, since MakeGrid walks both with one counter.
constexpr uint32_t kColumnTitles[PriceSetPage::kColumns] = {
    tx::res::ids::kColonneCoefficient,  tx::res::ids::kColonnePrixVenteHT,
    tx::res::ids::kColonnePrixVenteTTC, tx::res::ids::kColonneMarge,
    tx::res::ids::kColonnePourcMarge,   tx::res::ids::kAccountsVat};

// The place of element `element` of the item variable `variable` in a record.
struct Span {
    uint32_t offset = 0, width = 0;
};
// Gives an empty span (offset 0, width 0) when the table has no rubric, the variable is unknown or
// the element is past its count. A copy sized by such a span moves no bytes.
Span SpanOf(const EDataTable& items, uint32_t variable, int element) {
    if (const DRubricTable* rubric = items.GetRubric())
        for (const auto& v : rubric->GetVariables())
            if (v->GetAccelerator() == variable && element < v->GetCount())
                return {v->GetElementOffset(element), v->GetElementWidth()};
    return {};
}

// A level's row is kept under its number as code: the grid lists the rows by code.
Chaine LevelRowKey(int level) {
    char key[8];
    std::snprintf(key, sizeof key, "%d", level);
    return Chaine(key);
}

} // namespace

// The level names lie one after another in the company record, each kNomTarif1Width wide. For n =
// 2 the name is read two widths after the first; if it is empty or the company cannot be read, the
// numbered text is made with 3, as levels count from 0 and their displayed numbers from 1.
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
// Returns copies, so the rules can still test the typed values after the calculator has started
// changing the record. The cost price belongs to the whole set and is the same for each level.
LevelValues Values(const Article& a, int n, bool second) {
    if (second)
        return {a.NouveauCoeff(n), a.NouveauPrixRevient(), a.NouvelleMarge(n),
                a.NouveauPourcMarge(n)};
    return {a.Coeff(n), a.PxRevient(), a.Marge(n), a.PourcMarge(n)};
}

} // namespace

BEGIN_MESSAGE_MAP(PriceSetPage, ItemPage)
ON_COMMAND(PriceSetPage::kProperties, OnProperties)
ON_WM_DESTROY()
END_MESSAGE_MAP()

PriceSetPage::PriceSetPage(CArticleView& card, UINT templateId, bool second)
    : ItemPage(card, templateId), m_second(second),
      m_rows(std::make_unique<GDataTable>(Article::kTable, nullptr, -1, 0, false)),
      m_msg(std::make_unique<PageGridMsg<PriceSetPage>>(*this)) {}
PriceSetPage::~PriceSetPage() = default;

uint32_t PriceSetPage::ColumnOf(Column column) const {
    return ItemVariable(kSets[m_second].columns[column]);
}

const char* PriceSetPage::Layout() const {
    return kSets[m_second].layout;
}

void PriceSetPage::BindControls() {
    using tx::windows::CreateInPlaceOf;
    unsigned char* record = m_card.Record();
    tx::windows::CreateInPlaceAtItsTurn(m_purchase, *this, kPurchase);
    CreateInPlaceOf(m_approach, *this, kApproach);
    CreateInPlaceOf(m_cost, *this, kCost);
    const SetFields& fields = kSets[m_second];
    // The three fields are bound straight to the card's record, so the calculator and the edits
    // work on the same bytes.
    BindItemField(m_purchase, fields.purchase, record);
    BindItemField(m_approach, fields.approach, record);
    BindItemField(m_cost, fields.cost, record);
    m_purchase.InitControl();
    MakeGrid();
}

void PriceSetPage::MakeGrid() {
    tx::windows::CreateInPlaceOf(m_grid, *this, kGrid);
    m_grid.AttachMsg(m_msg.get());
    m_grid.AttachData(m_rows.get());
    m_grid.SetModeInsert(false);
    IEditGridLayouts* layouts = tx::windows::GetEditGridLayouts();
    // The six columns are added in enum order only when there is no layout store or it has no
    // layout to load.
    if (layouts == nullptr || !layouts->Load(m_grid, Layout()))
        for (int c = 0; c < kColumns; ++c)
            m_grid.AddCol(ColumnOf(Column(c)));
    // The titles are the page's own, whatever the layout kept.
    for (int c = 0; c < kColumns; ++c)
        m_grid.SetColTitle(ColumnOf(Column(c)), tx::core::ResourceText(kColumnTitles[c]));
    ChoiceList rates;
    if (CSociete* company = AppTables::Get().societe)
        company->FillComboTVA(rates);
    m_grid.SetColChoices(ColumnOf(kVat), rates);
    // The rows come last, once the grid has its table, columns and VAT choices.
    LoadRows();
}

// A grid row is a whole item buffer in which element 0 of each column's field stands for the
// level. For level 3, element 3 of the coefficient in the card's record goes to element 0 in the
// row, and likewise for the other five columns.
void PriceSetPage::LevelToRow(int level, unsigned char* row) {
    for (int c = 0; c < kColumns; ++c) {
        const uint32_t variable = ColumnOf(Column(c));
        const Span from = SpanOf(*m_rows, variable, level), to = SpanOf(*m_rows, variable, 0);
        std::memcpy(row + to.offset, m_card.Record() + from.offset, from.width);
    }
}

// The reverse of LevelToRow: element 0 of each field in the row goes to element `level` in the
// card's record. The other levels' elements are not touched.
void PriceSetPage::RowToLevel(const unsigned char* row, int level) {
    for (int c = 0; c < kColumns; ++c) {
        const uint32_t variable = ColumnOf(Column(c));
        const Span from = SpanOf(*m_rows, variable, 0), to = SpanOf(*m_rows, variable, level);
        std::memcpy(m_card.Record() + to.offset, row + from.offset, from.width);
    }
}

void PriceSetPage::LoadRows() {
    // Reload can be called while the grid has no window; there is then nothing to fill.
    if (!m_grid.GetSafeHwnd())
        return;
    m_grid.SaveCurrent();
    // The first row is asked for again after each deletion, as the previous position no longer
    // exists. A deletion that fails ends the loop, which would otherwise meet the same row for
    // ever.
    for (int32_t pos = m_rows->GetFirst(); pos >= 0; pos = m_rows->GetFirst())
        if (!m_rows->DeleteOne(pos))
            break;
    for (int n = 0; n < kLevels; ++n) {
        m_rows->InitBuffer();
        LevelToRow(n, m_rows->GetBuffer());
        // The code is set after the copy and makes the rows sort as "0" to "4". Row n is therefore
        // level n, which RowTitle, IsCellEditable and OnCellModified rely on when they use a row
        // number as a level.
        Article(m_rows->GetBuffer()).SetCode(LevelRowKey(n).c_str());
        if (m_rows->Insert() < 0)
            break;
    }
    m_grid.Reset();
}

void PriceSetPage::Reload() {
    LoadRows();
    ItemPage::Reload();
}

BOOL PriceSetPage::OnSetActive() {
    RecomputePrices(true);
    return ItemPage::OnSetActive();
}

BOOL PriceSetPage::OnKillActive() {
    m_grid.SaveCurrent();
    return ItemPage::OnKillActive();
}

void PriceSetPage::RecomputePrices(bool onActivation) {
    // True only outside an activation, for an existing item whose family choice is 1: the prices
    // are then kept and the coefficients follow. With the same item and onActivation true it is
    // false, so the coefficients give the prices.
    const bool derive = !onActivation && !m_card.IsNewItem() && m_card.FamilyRecomputeChoice() == 1;
    CCalculPrix& prices = *m_card.Items().CalculPrix();
    for (int n = 0; n < kLevels; ++n) {
        prices.CalcPrixVente(n, derive, m_second, 0);
        prices.ArrondirPrix(n, m_second);
    }
    // The calculator wrote to the card's record only, so the rows and fields have to be loaded
    // again.
    Reload();
}

bool PriceSetPage::OnFieldChanged(UINT id) {
    if (id == kPurchase)
        OnPurchasePriceChanged();
    return true;
}

Chaine PriceSetPage::RowTitle(int row) const {
    return row >= 0 && row < kLevels ? PriceLevelName(row) : Chaine();
}

bool PriceSetPage::IsCellEditable(uint32_t column) {
    const int level = m_grid.GetFocusRow();
    if (level < 0 || level >= kLevels)
        return false;
    // A level kept including VAT takes its price including VAT, the others excluding VAT.
    const bool inclVat = Article(m_card.Record()).Arrondi(level) != 0;
    if (column == ColumnOf(kPriceExclVat))
        return !inclVat;
    if (column == ColumnOf(kPriceInclVat))
        return inclVat;
    return true;
}

// Runs as all or nothing. The typed row is first put into the card's record, because the rules
// work there, and a refusal puts back the saved bytes. A margin rate of 120, for example, reaches
// the record, is refused by OnCellChanged, and the whole record returns to what it was.
bool PriceSetPage::OnCellModified(uint32_t column) {
    const int level = m_grid.GetFocusRow();
    if (level < 0 || level >= kLevels)
        return false;
    int changed = -1;
    for (int c = 0; c < kColumns; ++c)
        if (ColumnOf(Column(c)) == column)
            changed = c;
    if (changed < 0)
        return false;
    unsigned char* record = m_card.Record();
    // The whole record is saved, not just the level, since a rule can also change the cost price
    // shared by the levels.
    const std::vector<unsigned char> before(record, record + Article::kBufferLength);
    RowToLevel(m_rows->GetBuffer(), level);
    if (!OnCellChanged(level, Column(changed))) {
        std::memcpy(record, before.data(), before.size());
        return false;
    }
    // The level's row shows what its rule gave; the other levels are as they were.
    LevelToRow(level, m_rows->GetBuffer());
    // The base class's Reload is called on purpose: the page's own would delete and insert again
    // the grid's rows while one of their cells is being modified.
    ItemPage::Reload();
    m_card.SendMessage(tx::windows::kMsgFieldModified, kGrid, 0);
    return true;
}

void PriceSetPage::ShowGridMenu(CPoint point) {
    CMenu menu;
    CMenu* popup = menu.LoadMenu(kMenu) ? menu.GetSubMenu(0) : nullptr;
    if (popup == nullptr)
        return;
    // The point comes in the grid's client coordinates, while TrackPopupMenu expects screen
    // coordinates. The page is the menu's owner, so the properties command arrives at
    // OnProperties.
    m_grid.ClientToScreen(&point);
    popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, point.x, point.y, this);
}

void PriceSetPage::OnProperties() {
    if (IEditGridLayouts* layouts = tx::windows::GetEditGridLayouts(); layouts && m_grid.IsWindow())
        layouts->ShowProperties(m_grid, Layout(), &m_card, {});
}

void PriceSetPage::OnDestroy() {
    // The layout can be saved only while the grid still has its window, so this comes before the
    // base class's handling.
    if (IEditGridLayouts* layouts = tx::windows::GetEditGridLayouts(); layouts && m_grid.IsWindow())
        layouts->Save(m_grid, Layout());
    ItemPage::OnDestroy();
}

bool PriceSetPage::ReadFamily(CFamille& family) {
    const std::string code(Article(m_card.Record()).CodeFam());
    // The search key has the field's full width, filled with zeros after the code, and its last
    // byte stays zero. An empty code ends the search before the table is read.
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

// The record already holds the typed value when this runs. Each case fills in what is missing (a
// cost price, a price excluding VAT) before CalcPrixVente, whose second argument is true when the
// price is kept and the coefficient follows. Returning false leaves it to OnCellModified to
// restore the record.
bool PriceSetPage::OnCellChanged(int n, Column column) {
    const Article item(m_card.Record());
    CCalculPrix& prices = *m_card.Items().CalculPrix();
    const bool set = m_second;
    const LevelValues v = Values(item, n, set);
    OnPriceEdited();
    switch (column) {
    case kCoefficient:
        // Only the first level may give a missing cost price. A coefficient of 1.5 typed at level
        // 0 with a cost of 0 first produces the cost, then the price; typed at level 2, it goes
        // straight to the price.
        if (n == 0 && v.coefficient != 0 && v.cost == 0)
            prices.CalcRevientDepuisCoeff(set);
        prices.CalcPrixVente(n, false, set, 0);
        break;
    case kPriceExclVat:
        prices.CalcPrixVente(n, true, set, 0);
        break;
    case kPriceInclVat:
        // The price excluding VAT must be worked out first, because the next call starts from it.
        prices.CalcPrixHT(n, false, set);
        prices.CalcPrixVente(n, true, set, 0);
        break;
    case kMargin:
        // Unlike the coefficient, a margin other than 0 can supply a missing cost price from any
        // level.
        if (v.margin != 0 && v.cost == 0)
            prices.CalcRevientDepuisMarge(n, set);
        prices.CalcPrixDepuisMarge(n, set);
        prices.CalcPrixVente(n, true, set, 0);
        break;
    case kMarginRate: {
        // Exactly 100 is accepted; 100.5 is refused before the calculator is called.
        if (v.marginRate > 100) {
            TaskMessageBox(&m_card, tx::core::ResourceText(tx::res::ids::kPourcMargeTropGrand),
                           kTaskOk, nullptr, TaskIcon::Warning, 0);
            return false;
        }
        // False only for the first level of a new item whose family choice is not 1. For a new
        // item with another choice, level 0 gives false and level 1 gives true.
        const bool keep = !(m_card.IsNewItem() && n == 0) || m_card.FamilyRecomputeChoice() == 1;
        prices.CalcRevientDepuisPourcMarge(n, keep, set);
        prices.CalcPrixDepuisPourcMarge(n, set);
        prices.CalcPrixVente(n, true, set, 0);
        break;
    }
    case kVat:
        prices.CalcPrixVente(n, !m_card.IsNewItem() && m_card.FamilyRecomputeChoice() == 1, set, 0);
        // The card hears of a VAT change only for level 0 of the current set.
        if (n == 0 && !set)
            m_card.OnSaleVatChanged();
        break;
    }
    // Rounding comes after the rule so that it applies to the final prices; a refused value has
    // already returned.
    prices.ArrondirPrix(n, set);
    return true;
}

} // namespace tx::cards::items
