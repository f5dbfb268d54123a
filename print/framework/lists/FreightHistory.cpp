/*
 * Collects the period, sort and shipping-cost range of the freight history in a dialog, then
 * starts its report. One job object carries the choices: the dialog fills it through a raw
 * pointer, the end code selects the output, and the report callback reads it. The job must
 * therefore exist before the dialog and be handed over only once the dialog has closed.
 */
#include "print/framework/lists/FreightHistory.h"

#include "core/ResourceText.h"
#include "documents/CPiece.h"
#include "print/framework/lists/PrintFreightHistory.h"
#include "resources/StringIds.h"

namespace tx::print {

namespace {
namespace ids = tx::res::ids;
} // namespace

SPrintHistoFraisPort::SPrintHistoFraisPort(bool purchases, bool deliveries)
    : Purchases(purchases), Deliveries(deliveries) {
    ReportName = "Histo Frais de port";
    TableNumber = tx::rec::FraisPort::kTable;
}

int8_t SPrintHistoFraisPort::Kind() const {
    using namespace tx::documents;
    // For example, purchases without deliveries gives supplier invoices, and sales with deliveries
    // gives delivery notes.
    if (Purchases)
        return Deliveries ? kReception : kFactureFournisseur;
    return Deliveries ? kBonLivraison : kFacture;
}

CDlgPrintHistoFraisPort::CDlgPrintHistoFraisPort(SPrintHistoFraisPort* job, const Chaine& title)
    : CPrintDlg(tx::rec::FraisPort::kTable, job), m_histo(job),
      // The sales journal's "Général" page: the period, the filter, the model and the order.
      m_period(4311) {
    m_fraisPorts.ShowExcludeUnattached(true);
    AddPage(&m_period);
    AddPage(&m_fraisPorts);
    SetReportTitle(tx::core::ResourceText(ids::kImpressionPrefix) + title);
}

BOOL CDlgPrintHistoFraisPort::OnInitDialog() {
    CPrintDlg::OnInitDialog();
    // The page receives the addresses of the job's own dates, so the job has to outlive the
    // dialog.
    m_period.SetDates(&m_histo->Start, &m_histo->End, GetReportTitle(), false);
    return TRUE;
}

bool CDlgPrintHistoFraisPort::ValidateOptions() {
    CPrintDlg::ValidateOptions();
    SPrintHistoFraisPort& job = *m_histo;
    job.IncludeUnattached = true;
    // A page that was not opened is not read: the job keeps its range and includes the unattached
    // documents.
    if (m_fraisPorts.IsActivated() && m_fraisPorts.IsWindow()) {
        job.FraisPorts.SetRange(m_fraisPorts.TakeRange());
        job.IncludeUnattached = !m_fraisPorts.ExcludesUnattached();
    }
    job.KeyRange.key = GetSortKeyNumber();
    return true;
}

bool PrintHistoFraisPort(bool purchases, bool deliveries) {
    auto job = std::make_unique<SPrintHistoFraisPort>(purchases, deliveries);
    const uint32_t suffix = purchases ? (deliveries ? ids::kKindBonsReception : ids::kBarPurchases)
                                      : (deliveries ? ids::kKindBonsLivraison : ids::kBarSales);
    const Chaine title =
        tx::core::ResourceText(ids::kHistoFraisPort) + tx::core::ResourceText(suffix);
    CDlgPrintHistoFraisPort dialog(job.get(), title);
    job->EndCode = dialog.DoModal();
    // On a false return the job is still owned here and is freed with the unique_ptr.
    if (!SetOutputForEndCode(*job, title))
        return false;
    const Chaine runTitle = RunTitle(job->EndCode, title);
    // Ownership leaves this function here, so the title, which needs the end code, is built
    // beforehand.
    job.release()->Run(&ReportHistoFraisPort, runTitle, nullptr, dialog.GetSortIndex());
    return true;
}

} // namespace tx::print
