/*
 * Edits one discount record through two pages, with working tables between the sales grids and
 * storage. RefreshControls fills the breaks and grid lines from storage while the card is
 * unmodified, then reloads the pages; edits come back through TellModified. On saving,
 * ValidateRecord copies the breaks into the record and creates a transaction, OnRecordSaved
 * replaces the stored grid lines, and SaveRecord finishes the transaction with the combined
 * result. Sales thresholds therefore live in m_breaks until validation, while purchase values sit
 * in the record buffer itself.
 */
#include "cards/commerce/CRemisesView.h"

#include "cards/commerce/DiscountPages.h"
#include "core/AppServices.h"
#include "core/ResourceText.h"
#include "dictionary/rec/Remise.h"
#include "dictionary/rec/RemiseGrille.h"
#include "resources/StringIds.h"
#include "tables/base/TextesCles.h"
#include "tables/base/Transaction.h"
#include "windows/CardView.h"
#include "windows/frames/EPropertySheet.h"

#include <cstring>

using tx::cards::commerce::DiscountPurchasePage;
using tx::cards::commerce::DiscountSalesPage;
using tx::rec::Remise;

namespace {

constexpr int kDiscountsRight = 80;

} // namespace

IMPLEMENT_DYNCREATE(CRemisesView, tx::parties::ReferenceCard)

BEGIN_MESSAGE_MAP(CRemisesView, tx::parties::ReferenceCard)
ON_MESSAGE(tx::windows::kMsgFieldModified, OnDiscountFieldModified)
ON_MESSAGE(tx::windows::kMsgRecordsChosen, OnGridsChosen)
ON_UPDATE_COMMAND_UI(ID_CARD_DELETE, OnUpdateNoDelete)
END_MESSAGE_MAP()

CRemisesView::CRemisesView() : ReferenceCard(4131, kCode, kDiscountsRight) {}

CRemisesView::~CRemisesView() {
    // The pages and their grids go before the working tables they show.
    m_sheet.reset();
    m_pages.clear();
}

BOOL CRemisesView::Create(CWnd* pParent, CCreateContext* pContext) {
    if (!CFichiersView::Create(pParent, pContext) || !Bind(*this, kCode, 52470) ||
        !Bind(*this, kLabel, 52471))
        return FALSE;
    // The pages must be added in the order of the Page enum, because ShowPage uses its value as
    // the index in the sheet. m_pages owns them; m_sales and m_purchases only point to them.
    m_sales = static_cast<DiscountSalesPage*>(
        m_pages.emplace_back(std::make_unique<DiscountSalesPage>(*this)).get());
    m_purchases = static_cast<DiscountPurchasePage*>(
        m_pages.emplace_back(std::make_unique<DiscountPurchasePage>(*this)).get());
    m_sheet = tx::parties::MakePageTree(*this, kPagesPlace, m_pages);
    if (!m_sheet)
        return FALSE;
    ShowPage(kSales);
    return TRUE;
}

void CRemisesView::ShowPage(Page page) {
    if (m_sheet)
        m_sheet->SetActivePage(int(page));
}

std::string CRemisesView::Code() {
    return GetRecordBuffer() ? std::string(TexteChampZ(Remise(GetRecordBuffer()).CodeRemise()))
                             : std::string();
}

void CRemisesView::TellModified(UINT id) {
    // SendMessage is synchronous, so OnDiscountFieldModified has already run when this returns.
    SendMessage(tx::windows::kMsgFieldModified, id, 0);
}

LRESULT CRemisesView::OnDiscountFieldModified(WPARAM wParam, LPARAM lParam) {
    return OnModification(wParam, lParam);
}

LRESULT CRemisesView::OnGridsChosen(WPARAM wParam, LPARAM lParam) {
    // wParam carries a pointer to the chosen positions and lParam the window of the lookup they
    // come from; a choice from another list is ignored.
    const auto* positions = reinterpret_cast<const std::vector<int32_t>*>(wParam);
    if (positions && m_sales && lParam == LPARAM(static_cast<CWnd*>(&m_sales->GridLookup())))
        m_sales->AddLines(*positions);
    return 0;
}

void CRemisesView::LoadGridLines() {
    m_gridLines.SetKeyRange(0, nullptr, 0, nullptr, 0);
    m_gridLines.DeleteLoop();
    const std::string code = Code();
    // A record not yet stored has position -1: its working table is left empty.
    if (code.empty() || GetPosition() == -1)
        return;
    CRemiseGrille stored;
    stored.SetKeyRangeCode(code);
    for (int32_t pos = stored.GetFirst(); pos >= 0; pos = stored.GetNext()) {
        std::memcpy(m_gridLines.GetBuffer(), stored.GetBuffer(), size_t(stored.GetSizeBuffer()));
        m_gridLines.Insert();
    }
}

void CRemisesView::RefreshControls() {
    ReferenceCard::RefreshControls();
    if (!GetRecordBuffer())
        return;
    // Once the card is modified the working tables hold the user's edits, and reloading them here
    // would lose those.
    if (!IsModified()) {
        m_breaks.Load(Remise(GetRecordBuffer()));
        LoadGridLines();
    }
    for (const auto& page : m_pages)
        page->Reload();
}

bool CRemisesView::CheckThresholds(const double* thresholds, int decimals, Page page) {
    // Equal neighbours pass and a 0 counts as unused: 10, 20, 20, 0, 0 is accepted, while 10, 20,
    // 15 stops at i = 2.
    for (int i = 1; i < CRemiseMatrice::kBreaks; ++i) {
        if (thresholds[i] == 0 || thresholds[i] >= thresholds[i - 1])
            continue;
        ShowPage(page);
        TaskMessageBox(this,
                       Chaine().FormatRes(tx::res::ids::kPalierCroissant, decimals, thresholds[i],
                                          decimals, thresholds[i - 1]),
                       kTaskOk, nullptr, TaskIcon::Error, 0);
        return false;
    }
    return true;
}

BOOL CRemisesView::ValidateRecord() {
    if (!CheckCode())
        return FALSE;
    // A cell still being typed must reach m_breaks first, since the sales thresholds below are
    // read from there.
    if (!m_sales->Breaks().SaveCurrent())
        return FALSE;
    // A price-grid line without its price grid is not kept.
    if (!m_sales->Lines().SaveCurrent())
        m_sales->Lines().OnCancel();
    Remise discount(GetRecordBuffer());
    double sales[CRemiseMatrice::kBreaks], purchases[CRemiseMatrice::kBreaks];
    m_breaks.ReadLine(0);
    for (int i = 0; i < CRemiseMatrice::kBreaks; ++i) {
        sales[i] = m_breaks.Rec().ValeurCA(i);
        purchases[i] = discount.SeuilAchat(i);
    }
    const DDico& dico = Dico();
    if (!CheckThresholds(sales, tx::cards::commerce::BreakDecimals(dico, discount.BaseVente() == 1),
                         kSales) ||
        !CheckThresholds(purchases,
                         tx::cards::commerce::BreakDecimals(dico, discount.BaseAchat() == 1),
                         kPurchases))
        return FALSE;
    m_breaks.Store(discount);
    EDate today;
    today.Today();
    discount.SetDateModif(today);
    discount.SetHeureModif(HeureCourante());
    // The code and its price-grid lines are written together, or neither is.
    m_transaction = std::make_unique<TableTransaction>(*GetTable());
    return TRUE;
}

void CRemisesView::OnRecordSaved() {
    const std::string code = Code();
    // Copied into each line below, so that lines the user did not touch also follow the record's
    // current discount kind.
    const uint8_t percent = Remise(GetRecordBuffer()).ModeVente();
    CRemiseGrille stored;
    stored.SetKeyRangeCode(code);
    m_linesSaved = stored.DeleteLoop();
    m_gridLines.SetKeyRange(0, nullptr, 0, nullptr, 0);
    // The first failed insert ends the loop and leaves m_linesSaved false for SaveRecord to see.
    for (int32_t pos = m_gridLines.GetFirst(); m_linesSaved && pos >= 0;
         pos = m_gridLines.GetNext()) {
        std::memcpy(stored.GetBuffer(), m_gridLines.GetBuffer(), size_t(stored.GetSizeBuffer()));
        tx::rec::RemiseGrille line = stored.Rec();
        line.SetCodeRemise(code);
        line.SetMode(percent);
        m_linesSaved = stored.Insert() >= 0;
    }
    m_breaks.Load(Remise(GetRecordBuffer()));
    m_sales->Breaks().Reset();
}

BOOL CRemisesView::SaveRecord() {
    // Read before the base call, because saving can give a new record its position.
    const bool wasNew = GetPosition() == -1;
    m_linesSaved = true;
    const BOOL saved = ReferenceCard::SaveRecord();
    // One failed grid line is enough to hand Finish a false, even if the record itself was
    // written. Without a transaction there is nothing to finish.
    const bool committed = !m_transaction || m_transaction->Finish(saved && m_linesSaved);
    m_transaction.reset();
    if (saved && !committed) {
        // The card returns to an unsaved, modified state that keeps the user's input for another
        // attempt.
        if (wasNew)
            ForgetInsertedRecord();
        m_linesSaved = true;
        SetModified(TRUE);
        return FALSE;
    }
    if (saved)
        LoadGridLines();
    return saved && committed;
}
