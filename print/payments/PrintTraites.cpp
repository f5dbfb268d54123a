/*
 * Asks the user for dates, documents and customers, then walks the due dates and plays one bill
 * for each that passes the tests. PrintTraites makes the job, and the dialog puts the user's
 * choices into it before the run starts. PlayTraites gets the job back through the report context
 * and hands it to TraitesPlay. The report reads the customer and due-date buffers bound at the
 * start of the run, so the right customer must be in its buffer before a bill is played.
 */
#include "print/payments/PrintTraites.h"

#include "core/ResourceText.h"
#include "dictionary/rec/Client.h"
#include "dossier/PieceKinds.h"
#include "platform/dictionary/DRubricTable.h"
#include "print/framework/NothingToPrint.h"
#include "print/framework/PrintDlg.h"
#include "print/options/SelectionPages.h"
#include "print/payments/PaymentPrintRecords.h"
#include "print/payments/PaymentRangePages.h"
#include "resources/StringIds.h"
#include "tables/parties/PartyKeys.h"
#include "tables/payments/CModeRegl.h"

#include <memory>

using tx::documents::kFacture;

namespace tx::print {

namespace {

namespace ids = tx::res::ids;
using tx::rec::GEcheance;

constexpr int kTraiteSection = 0;

class CDlgPrintTraites : public CPrintDlg {
public:
    explicit CDlgPrintTraites(SPrintTraites* job)
        : CPrintDlg(GEcheance::kTable, job), m_traites(job) {
        AddPage(&m_general);
        AddPage(&m_documents);
        AddPage(&m_customers);
        SetReportTitle(tx::core::ResourceText(ids::kImpressionTraites));
    }

    bool ValidateOptions() override {
        CPrintDlg::ValidateOptions();
        SPrintTraites& job = *m_traites;
        job.TakePages(m_customers, m_documents);
        job.Echeances.SetCondition(job.Filter);
        job.KeyRange.key = GetSortKeyNumber();
        // The orders begin with the document kind: they keep to the invoices.
        job.InvoicesOnly = GetSortIndex() != nullptr;
        return true;
    }

protected:
    BOOL OnInitDialog() override {
        CPrintDlg::OnInitDialog();
        // The pages receive the addresses of the job's own bounds, so the job has to stay alive as
        // long as the dialog uses them.
        m_general.SetDates(&m_traites->Bounds.start, &m_traites->Bounds.end, GetReportTitle(),
                           false);
        m_documents.SetJob(&m_traites->Bounds.dueFrom, &m_traites->Bounds.dueTo,
                           &m_traites->Bounds.from, &m_traites->Bounds.to, GetReportTitle());
        return TRUE;
    }

private:
    SPrintTraites* m_traites;
    COptionTraite m_general;
    COptionTraites m_documents;
    COptionClient m_customers;
};

class TraitesPlay {
public:
    TraitesPlay(tx::report::SReport* context, SPrintTraites& job) : m_job(job), m_report(context) {}

    // True when the run stopped.
    bool Run() {
        AddRecordToReport(&m_job, nullptr);
        AddInfosToReport(&m_job);
        CGEcheance& echeances = m_job.Echeances;
        ReadInJobOrder(echeances, m_job);
        for (EDataTable* table : std::initializer_list<EDataTable*>{&m_job.Clients, &echeances})
            tx::report::AddRubricToReport(table->GetRubric()->GetName(), table->GetBuffer(),
                                          &m_job);
        // Retient must come first: besides deciding, it loads the customer the bill shows. A play
        // that returns 0 ends the run at once, without the closing call below.
        for (int32_t pos = echeances.GetFirst(); pos >= 0; pos = echeances.GetNext())
            if (Retient() && m_report.PlayRecord(kTraiteSection) == 0)
                return true;
        // No bill played: the user is told so, and no empty file is made.
        return tx::print::EndOrTellNothing(m_report) != 0;
    }

private:
    bool Retient() {
        const GEcheance echeance = m_job.Echeances.Rec();
        if (m_job.InvoicesOnly && echeance.TypePiece() != kFacture)
            return false;
        // Only a balance of exactly 0 is refused; a negative one goes on to the next tests. These
        // conditions need the due date alone, so they spare the table reads below for what they
        // refuse.
        if (PaymentFieldText(echeance.CodeModeRegl()).IsEmpty() || echeance.Reste() == 0 ||
            !m_job.Bounds.Holds(echeance))
            return false;
        if (!ReadPaymentMethod(m_modes, echeance.CodeModeRegl()) ||
            m_modes.Rec().TypeModeRegl() != CModeRegl::kLettreDeChange ||
            m_modes.Rec().ImpressionTraite() == 0)
            return false;
        if (PaymentFieldText(echeance.CodeDevise()) != "EUR")
            return false;
        // A due date whose customer is gone still prints; a customer found keeps to the
        // customer page's ranges.
        const auto code = tx::parties::CodeKey(echeance.CodeTiers());
        // A negative position means no such customer. The buffer is then reset, because it is
        // bound to the report and would otherwise still show the customer of an earlier due date.
        if (m_job.Clients.GetEqual(0, code.data(), int(code.size())) < 0) {
            m_job.Clients.InitBuffer();
            return true;
        }
        return !m_job.CustomerPageUsed || m_job.Clients.IsInFilter();
    }

    SPrintTraites& m_job;
    TReportTarlen m_report;
    CModeRegl m_modes;
};

} // namespace

DueDateBounds::DueDateBounds() {
    for (sDate* date : {&start, &end, &dueFrom, &dueTo})
        date->Today();
}

// The due date counts only once its range was chosen: with dueDatesChosen false, a document dated
// within the period passes whatever its due date, even though dueFrom and dueTo both start as
// today.
bool DueDateBounds::Holds(const GEcheance& echeance) const {
    return WithinPeriod(echeance.DatePiece(), start, end) &&
           (!dueDatesChosen || WithinPeriod(echeance.DateEcheance(), dueFrom, dueTo)) &&
           NumberWithinBounds(echeance.Prefixe(), echeance.Numero(), from, to);
}

SPrintTraites::SPrintTraites()
    : Clients(tx::rec::Client::kTable, {"sCliCode"}, {"sCliRaisonSoc"}, "Statut") {
    TableNumber = GEcheance::kTable;
    ReportName = tx::core::ResourceText(ids::kTraites);
}

void SPrintTraites::TakePages(COptionClient& customers, COptionTraites& documents) {
    // A customer page that was not activated or has no window leaves the customers without a
    // range, and Retient then skips the customer filter.
    CustomerPageUsed = customers.IsActivated() && customers.IsWindow();
    if (CustomerPageUsed)
        Clients.SetRange(customers.TakeRange());
    Bounds.dueDatesChosen = documents.Take();
}

uint32_t PlayTraites(tx::report::SReport* context) {
    auto& job = *static_cast<SPrintTraites*>(context->job);
    return TraitesPlay(context, job).Run() ? 1 : 0;
}

bool PrintTraites() {
    auto job = std::make_unique<SPrintTraites>();
    const Chaine title = tx::core::ResourceText(ids::kImpressionTraites);
    CDlgPrintTraites dialog(job.get());
    job->EndCode = dialog.DoModal();
    if (!SetOutputForEndCode(*job, title))
        return false;
    const EIxIndex* index = dialog.GetSortIndex();
    const Chaine runTitle = RunTitle(job->EndCode, title);
    // The run title is made before this line because it reads the job, and release leaves the
    // pointer null. From here this function no longer frees the job; on the cancelled path above
    // it still does.
    job.release()->Run(&PlayTraites, runTitle, nullptr, index);
    return true;
}

} // namespace tx::print
