/*
 * Connects the controls of the sales and purchase pages to the card's record and working tables.
 * The sales page shows two grids whose message classes decide what may be edited and report
 * changes to the card; the purchase page binds its edit fields straight to the record buffer. In
 * both, a radio button changes the kind in the record, then columns or labels are rebuilt from it.
 * Reload does nothing until the page has a window and the card a record, so the card may call it
 * at any time.
 */
#include "cards/commerce/DiscountPages.h"

#include "cards/commerce/CRemisesView.h"
#include "core/ResourceText.h"
#include "dictionary/rec/GrilleTarifs.h"
#include "dictionary/rec/Remise.h"
#include "dictionary/rec/RemiseGrille.h"
#include "platform/dictionary/DDico.h"
#include "platform/engine/EDataTable.h"
#include "platform/ui/WaitCursor.h"
#include "resources/StringIds.h"
#include "tables/base/AppTables.h"
#include "tables/base/TextesCles.h"
#include "tables/company/CSociete.h"
#include "windows/CardView.h"
#include "windows/RadioGroups.h"

namespace tx::cards::commerce {

using tx::rec::Remise;

namespace {

constexpr UINT kGridMenu = 4466;
// The variables of the purchase thresholds and discounts (arrays of five).
constexpr uint32_t kPurchaseThresholds = 52476, kPurchaseRates = 52477;
// These two strings are lookup names for GetPrecision, not text shown to the user.
constexpr const char* kTurnoverPrecision = "Paliers CA Codes Remise";
constexpr const char* kQuantityPrecision = "Quantit\xE9";

Chaine RateTitle(bool percent) {
    Chaine title = tx::core::ResourceText(tx::res::ids::kRemise);
    if (percent)
        title += " (%)";
    return title;
}

} // namespace

int BreakDecimals(const DDico& dico, bool turnover) {
    // The card's threshold message and the purchase fields both take their decimals here, so they
    // agree on how a threshold is written.
    return dico.GetPrecision(turnover ? kTurnoverPrecision : kQuantityPrecision);
}

// ---- the grids of the sales page ----

Chaine BreaksGridMsg::GetTitleLine(int row) {
    if (row == 0)
        return tx::core::ResourceText(tx::res::ids::kAPartirDe);
    // Row 0 holds the thresholds, so rows 1 to 5 take the price list names 0 to 4. Without a
    // company the title stays empty.
    const CSociete* company = AppTables::Get().societe;
    return company ? company->NomTarif(row - 1) : Chaine();
}

bool BreaksGridMsg::IsEditCol(uint32_t) {
    return m_card.GetRecordBuffer() != nullptr;
}

bool BreaksGridMsg::OnModifyControl(uint32_t, const Chaine&) {
    // Returning false refuses the change when the card cannot enter modification.
    if (!m_card.CanModify())
        return false;
    m_card.TellModified(DiscountSalesPage::kBreaksPlace);
    return true;
}

void BreaksGridMsg::OnMenu(int, CPoint point) {
    TrackMenu(kGridMenu, point, &m_card);
}

bool GridLinesMsg::IsEditCol(uint32_t) {
    // A line needs the discount code it belongs to, which BeforeWriteLine copies into it.
    return !m_card.Code().empty();
}

bool GridLinesMsg::BeforeWriteLine() {
    // The record is a view on the working table's buffer, so setting the code here changes the
    // line about to be written. A refusal also reaches the card: its ValidateRecord then cancels
    // the line and goes on saving.
    tx::rec::RemiseGrille line = m_card.GridLines().Rec();
    if (TexteChampZ(line.CodeGrille()).empty() || !m_card.CanModify())
        return false;
    line.SetCodeRemise(m_card.Code());
    return true;
}

void GridLinesMsg::AfterWriteLine() {
    m_card.TellModified(DiscountSalesPage::kLinesPlace);
}

void GridLinesMsg::AfterDeleteLine() {
    m_card.TellModified(DiscountSalesPage::kLinesPlace);
}

bool GridLinesMsg::HasLookup(uint32_t column) {
    return column == DiscountSalesPage::kGridCode;
}

void GridLinesMsg::OnOpenList(uint32_t, const Chaine& text) {
    m_lookup.Open(m_card, text);
}

// ---- the kind buttons of both pages ----

BEGIN_MESSAGE_MAP(DiscountKindsPage, tx::parties::RecordPage)
ON_BN_CLICKED(DiscountKindsPage::kQuantity, OnQuantity)
ON_BN_CLICKED(DiscountKindsPage::kTurnover, OnTurnover)
ON_BN_CLICKED(DiscountKindsPage::kPercent, OnPercent)
ON_BN_CLICKED(DiscountKindsPage::kValue, OnValue)
END_MESSAGE_MAP()

DiscountKindsPage::DiscountKindsPage(CRemisesView& card, UINT templateId)
    : RecordPage(card, templateId), m_card(card) {}

BOOL DiscountKindsPage::OnInitDialog() {
    RecordPage::OnInitDialog();
    // Two separate groups, so that choosing a break kind does not clear the discount kind.
    tx::windows::GroupRadios(*this, {kQuantity, kTurnover});
    tx::windows::GroupRadios(*this, {kPercent, kValue});
    return TRUE;
}

// ---- the sales page ----

DiscountSalesPage::DiscountSalesPage(CRemisesView& card)
    : DiscountKindsPage(card, 4352), m_breaksMsg(card), m_linesMsg(card, m_gridLookup) {}

DiscountSalesPage::~DiscountSalesPage() {
    // The lookup lives in the grid's window; the grids go before the tables they show.
    if (m_gridLookup.IsWindow())
        m_gridLookup.DestroyWindow();
    for (EGrid* grid : {&m_breaks, &m_lines})
        if (grid->IsWindow())
            grid->DestroyWindow();
}

BOOL DiscountSalesPage::OnInitDialog() {
    DiscountKindsPage::OnInitDialog();
    if (!m_breaks.CreateInPlace(this, kBreaksPlace) || !m_lines.CreateInPlace(this, kLinesPlace))
        return FALSE;
    m_breaks.AttachMsg(&m_breaksMsg);
    // The breaks grid gets no columns here: they depend on the record's break kind, and Reload
    // adds them through BuildColumns.
    m_breaks.AttachData(&m_card.Breaks());
    // The six rows are fixed: none is added or taken away.
    m_breaks.SetModeInsert(false);
    m_lines.AttachMsg(&m_linesMsg);
    m_lines.AttachData(&m_card.GridLines());
    m_lines.AddCol(kGridCode);
    // The five rate columns have consecutive numbers, 52492 to 52496.
    for (uint32_t rate = 0; rate < uint32_t(Remise::kSeuilVenteCount); ++rate)
        m_lines.AddCol(kGridRates + rate);
    // A code picked in the list is put into the price grid column of the lines grid.
    if (!m_gridLookup.CreateIn(m_lines, tx::rec::GrilleTarifs::kTable, [this](const Chaine& code) {
            m_lines.SetCellText(kGridCode, code);
        }))
        return FALSE;
    Reload();
    return TRUE;
}

void DiscountSalesPage::AddLines(const std::vector<int32_t>& positions) {
    CWaitCursor wait;
    // A new row being typed is dropped, while an existing row is saved first; if that save is
    // refused, nothing is added.
    if (m_lines.GetFocus() == EGrid::kNewRow)
        m_lines.OnCancel();
    else if (!m_lines.SaveCurrent())
        return;
    EDataTable* grids = m_gridLookup.GetTable();
    CRemiseGrilleTemp& lines = m_card.GridLines();
    // Each line is copied out because the working table has a single buffer, which InitBuffer
    // starts afresh for the next choice.
    std::vector<std::vector<unsigned char>> added;
    // From the last chosen to the first, each inserted at the line in focus: they read in the
    // order chosen.
    for (int32_t position : positions) {
        // A position that can no longer be read is skipped and the others are still added.
        if (!grids || grids->RePos(position) < 0)
            continue;
        lines.InitBuffer();
        tx::rec::RemiseGrille line = lines.Rec();
        line.SetCodeRemise(m_card.Code());
        line.SetCodeGrille(tx::rec::GrilleTarifs(grids->GetBuffer()).CodeGrille());
        added.emplace_back(lines.GetBuffer(), lines.GetBuffer() + lines.GetSizeBuffer());
    }
    // The lines go in at the focused row; -1 is passed when no row has the focus.
    m_lines.NewDatas(m_lines.GetFocus() >= 0 ? m_lines.GetFocus() : -1, added);
    m_lines.Reset();
    m_card.TellModified(kLinesPlace);
}

BOOL DiscountSalesPage::OnSetActive() {
    Reload();
    return RecordPage::OnSetActive();
}

void DiscountSalesPage::Reload() {
    if (!IsWindow() || !m_view.GetRecordBuffer())
        return;
    const Remise discount(m_view.GetRecordBuffer());
    // Only 1 means turnover, so another value shows as quantity; for the discount kind, anything
    // but 0 means percent.
    CheckOne({kQuantity, kTurnover}, discount.BaseVente() == 1 ? kTurnover : kQuantity);
    CheckOne({kPercent, kValue}, discount.ModeVente() != 0 ? kPercent : kValue);
    BuildColumns();
    m_lines.Reset();
}

void DiscountSalesPage::BuildColumns() {
    const Remise discount(m_view.GetRecordBuffer());
    const bool percent = discount.ModeVente() != 0;
    // The variable behind a column decides its decimals, so changing the break kind means
    // replacing the columns. The third break is 59954 for a turnover and 59960 for a quantity.
    const uint32_t first = discount.BaseVente() == 1 ? CRemiseMatrice::kTurnoverValues
                                                     : CRemiseMatrice::kQuantityValues;
    m_breaks.RemoveAllCols();
    for (uint32_t column = 0; column < uint32_t(CRemiseMatrice::kBreaks); ++column) {
        m_breaks.AddCol(first + column);
        m_breaks.SetColTitle(first + column, RateTitle(percent));
        m_lines.SetColTitle(kGridRates + column, RateTitle(percent));
    }
    m_breaks.Reset();
}

void DiscountSalesPage::SetBreakKind(uint8_t turnover) {
    if (!m_card.CanModify()) {
        // Marks the buttons from the record again, since the click may already have moved the
        // mark.
        Reload();
        return;
    }
    // The order matters: the cell being typed is saved before its column is removed, and the
    // record is changed before BuildColumns reads it. The break values are not converted; only
    // their decimals change.
    m_breaks.SaveCurrent();
    Remise(m_view.GetRecordBuffer()).SetBaseVente(turnover);
    BuildColumns();
    m_card.TellModified(turnover ? kTurnover : kQuantity);
}

void DiscountSalesPage::SetPercent(uint8_t percent) {
    if (!m_card.CanModify()) {
        Reload();
        return;
    }
    // Same order as in SetBreakKind. A rate of 5 stays 5, and only the titles say whether it is a
    // percentage or a value.
    m_breaks.SaveCurrent();
    Remise(m_view.GetRecordBuffer()).SetModeVente(percent);
    BuildColumns();
    m_card.TellModified(percent ? kPercent : kValue);
}

// ---- the purchase page ----

DiscountPurchasePage::DiscountPurchasePage(CRemisesView& card) : DiscountKindsPage(card, 4353) {}

BOOL DiscountPurchasePage::OnInitDialog() {
    DiscountKindsPage::OnInitDialog();
    for (size_t i = 0; i < kThresholds.size(); ++i) {
        // Field i of each row is tied to element i of its array. The threshold fields are kept
        // because ShowKinds binds them again whenever the decimals may change; the rate fields
        // need no such change.
        m_thresholds[i] = BindRecordEdit(kThresholds[i], kPurchaseThresholds, int(i));
        BindRecordEdit(kRates[i], kPurchaseRates, int(i));
    }
    Reload();
    return TRUE;
}

BOOL DiscountPurchasePage::OnSetActive() {
    Reload();
    return RecordPage::OnSetActive();
}

void DiscountPurchasePage::Reload() {
    if (!IsWindow() || !m_view.GetRecordBuffer())
        return;
    // ShowKinds comes first, so that Redisplay shows the thresholds with their new decimals.
    ShowKinds();
    Redisplay();
}

void DiscountPurchasePage::ShowKinds() {
    const Remise discount(m_view.GetRecordBuffer());
    const bool turnover = discount.BaseAchat() == 1, percent = discount.ModeAchat() != 0;
    CheckOne({kQuantity, kTurnover}, turnover ? kTurnover : kQuantity);
    CheckOne({kPercent, kValue}, percent ? kPercent : kValue);
    SetDlgItemText(
        int(kThresholdsLabel),
        tx::core::ResourceText(turnover ? tx::res::ids::kLabelCA : tx::res::ids::kLabelQuantite)
            .c_str());
    Chaine rates = tx::core::ResourceText(tx::res::ids::kRemise);
    rates += percent ? " (%) :" : " :";
    SetDlgItemText(int(kRatesLabel), rates.c_str());
    const int decimals = BreakDecimals(Dico(), turnover);
    unsigned char* record = m_view.GetRecordBuffer();
    // Each field points straight into the record: the third one (i = 2) starts two widths after
    // the first threshold. The address is taken afresh on each call, so it follows the card's
    // current buffer.
    for (size_t i = 0; i < m_thresholds.size(); ++i)
        if (m_thresholds[i])
            m_thresholds[i]->Bind(kTypeDouble,
                                  record + Remise::kSeuilAchatOffset + i * Remise::kSeuilAchatWidth,
                                  int(Remise::kSeuilAchatWidth), decimals);
}

void DiscountPurchasePage::SetBreakKind(uint8_t turnover) {
    if (m_card.CanModify()) {
        Remise(m_view.GetRecordBuffer()).SetBaseAchat(turnover);
        m_card.TellModified(turnover ? kTurnover : kQuantity);
    }
    // Runs whether or not the change was accepted: it either shows the new kind or puts the old
    // button back.
    Reload();
}

void DiscountPurchasePage::SetPercent(uint8_t percent) {
    if (m_card.CanModify()) {
        Remise(m_view.GetRecordBuffer()).SetModeAchat(percent);
        m_card.TellModified(percent ? kPercent : kValue);
    }
    Reload();
}

} // namespace tx::cards::commerce
