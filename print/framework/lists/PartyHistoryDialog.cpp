// The dialog of the customer and supplier histories: the period page and the parties' range
// page.
#include "core/ResourceText.h"
#include "print/framework/lists/HistoryLines.h"
#include "print/framework/lists/PartyHistory.h"
#include "print/options/RangeFilters.h"
#include "print/options/RangeValuesPages.h"
#include "print/options/SelectionPages.h"
#include "resources/StringIds.h"

namespace tx::print {

namespace {

namespace ids = tx::res::ids;

// The bounds of a range page the user opened, into the table walked; false when not opened.
bool TakeHistoryBounds(CRangeOptionPage* page, CRangePrintTable& table) {
    // A null page, as the suppliers' representatives page is, counts as not opened, and the table
    // keeps the range it had.
    if (page == nullptr || !page->IsActivated() || !page->IsWindow())
        return false;
    table.SetRange(page->TakeRange());
    return true;
}

std::unique_ptr<COptionPeriode> HistoryPeriodPage(const PartyHistorySide& side,
                                                  const Chaine& reportKey) {
    // Only the customers' page has a line order, and it brings its own template; the side's
    // periodTemplate serves the suppliers alone.
    if (side.customers)
        return std::make_unique<COptionPeriodeHistCli>(reportKey);
    return std::make_unique<COptionPeriode>(side.periodTemplate);
}

std::unique_ptr<CRangeOptionPage> HistoryPartiesPage(const PartyHistorySide& side) {
    if (side.customers)
        return std::make_unique<COptionClient>();
    return std::make_unique<COptionFournisseur>();
}

} // namespace

void COptionPeriodeHistCli::DoDataExchange(CDataExchange* pDX) {
    COptionPeriode::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_LINE_ORDER, m_lineOrder);
}

BOOL COptionPeriodeHistCli::OnInitDialog() {
    COptionPeriode::OnInitDialog();
    for (const auto& [text, order] : {std::pair{ids::kGroupeDate, SPrintHistoTiers::kByDate},
                                      {ids::kGroupeCodeArticle, SPrintHistoTiers::kByItem}}) {
        // The order is attached to the index AddString returns and read back from there, so
        // LineOrder does not depend on where the box places each text.
        const int at = m_lineOrder.AddString(tx::core::ResourceText(text).c_str());
        m_lineOrder.SetItemData(at, DWORD_PTR(order));
    }
    m_lineOrder.SetCurSel(0);
    return TRUE;
}

// Tested each time the page is shown, not once at creation, so the box follows the currency
// setting as it stands then.
BOOL COptionPeriodeHistCli::OnSetActive() {
    // Lines in their documents' currencies come grouped by currency: no order to choose.
    if (m_lineOrder.IsWindow())
        m_lineOrder.EnableWindow(HistoryInLocalCurrency(m_reportKey));
    return COptionPeriode::OnSetActive();
}

int32_t COptionPeriodeHistCli::LineOrder() const {
    // GetCurSel also gives -1 when nothing is selected, so a page never opened and an empty choice
    // both fall back to the order by date.
    const int at = m_lineOrder.IsWindow() ? m_lineOrder.GetCurSel() : -1;
    return at >= 0 ? int32_t(m_lineOrder.GetItemData(at)) : SPrintHistoTiers::kByDate;
}

// The period page gets the same prefixed title that SetReportTitle receives below, so both look up
// the currency setting under one key. The pages are added as raw pointers and stay owned by the
// members here. For the suppliers m_representatives stays null.
CDlgPrintHistoTiers::CDlgPrintHistoTiers(SPrintHistoTiers* job, const Chaine& title)
    : CPrintDlg(job->Side.table, job), m_histo(job),
      m_period(
          HistoryPeriodPage(job->Side, tx::core::ResourceText(ids::kImpressionPrefix) + title)),
      m_parties(HistoryPartiesPage(job->Side)), m_items(std::make_unique<COptionArticle>()),
      m_generics(GenericItemsPage()) {
    AddPage(m_period.get());
    AddPage(m_parties.get());
    if (job->Side.customers) {
        m_representatives = std::make_unique<COptionRepresentant>();
        AddPage(m_representatives.get());
    }
    AddPage(m_items.get());
    if (m_generics)
        AddPage(m_generics.get());
    SetReportTitle(tx::core::ResourceText(ids::kImpressionPrefix) + title);
}

// Defined here because the header only forward-declares the item pages, and their unique_ptr
// members need the complete types to be destroyed.
CDlgPrintHistoTiers::~CDlgPrintHistoTiers() = default;

BOOL CDlgPrintHistoTiers::OnInitDialog() {
    CPrintDlg::OnInitDialog();
    // The page works on the job's own Start and End, which is why ValidateOptions copies no dates;
    // the job must outlive the page.
    m_period->SetDates(&m_histo->Start, &m_histo->End, GetReportTitle(), false);
    return TRUE;
}

bool CDlgPrintHistoTiers::ValidateOptions() {
    CPrintDlg::ValidateOptions();
    SPrintHistoTiers& job = *m_histo;
    job.InEuro = HistoryInLocalCurrency(GetReportTitle()) ? 1 : 0;
    const auto* lineOrder = dynamic_cast<const COptionPeriodeHistCli*>(m_period.get());
    // InEuro has to be set first. When it is 0 the list order is 0 whatever the box shows;
    // otherwise the customers' choice applies, and the suppliers, whose page fails the cast, go by
    // date.
    job.ListOrder = job.InEuro == 0        ? 0
                    : lineOrder != nullptr ? lineOrder->LineOrder()
                                           : SPrintHistoTiers::kByDate;
    job.PrintDetail = 1;
    job.KeyRange.key = GetSortKeyNumber();
    TakeHistoryBounds(m_parties.get(), job.Parties);
    // The filter is on only if the user opened the representatives page, so it stays off for the
    // suppliers.
    job.RepresentativeFilter = TakeHistoryBounds(m_representatives.get(), job.Representatives);
    TakeHistoryBounds(m_items.get(), job.Items);
    TakeGenericBounds(m_generics.get(), job.Items);
    // Kept last, since the options are filled from the job and must see the values set above.
    job.FillOptions();
    return true;
}

} // namespace tx::print
