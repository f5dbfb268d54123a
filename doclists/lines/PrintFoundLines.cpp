/*
 * Prints in two stages: a request is filled and shown in a modal dialog, then handed to a callback
 * that plays the report. One SPrintRechercheLigne carries the range, order, selection and end code
 * from the first stage to the second, so everything the callback needs must be in it before Run.
 * The callback gets back to it through the report context and does not touch the window's table.
 */
#include "doclists/lines/PrintFoundLines.h"

#include "core/ResourceText.h"
#include "dictionary/rec/Ligne.h"
#include "doclists/lines/COpenLigne.h"
#include "platform/dictionary/DRubricTable.h"
#include "platform/report/TReport.h"
#include "print/framework/DlgPrintDefault.h"
#include "print/framework/PrintJob.h"
#include "resources/StringIds.h"

#include <memory>

namespace tx::doclists {

namespace {

namespace ids = tx::res::ids;
using namespace tx::print;

constexpr const char* kReportName = "Recherche des Lignes";

// The print request: its own lines table, read by the window's range and order.
class SPrintRechercheLigne : public SPrintOption {
public:
    // Held by value, so playing the report moves this table's current record and not the window's.
    COpenLigne Lines;
};

class CPrintRechercheLignes : public CDlgPrintDefault {
public:
    static constexpr UINT kTemplate = 20472;
    static constexpr UINT kMenu = 6975;

    explicit CPrintRechercheLignes(SPrintOption* job)
        : CDlgPrintDefault(tx::rec::Ligne::kTable, job, kTemplate) {
        SetMenuId(kMenu);
    }

protected:
    BOOL OnInitDialog() override {
        CDlgPrintDefault::OnInitDialog();
        // One selected line is only the current row: every line found prints then.
        const bool several = GetJob()->Selection.size() > 1;
        GetJob()->PrintSelection = several ? 1 : 0;
        m_printSelectionCheck.ShowWindow(SW_SHOW);
        m_printSelectionCheck.SetCheck(several ? 1 : 0);
        m_printSelectionCheck.EnableWindow(several);
        return TRUE;
    }
};

// Returns 0 only when the report started and the play went through; a failed start or an
// interrupted play gives 1 without reaching End.
uint32_t PrintRechercheLignesCallback(tx::report::SReport* context) {
    auto* job = static_cast<SPrintRechercheLigne*>(context->job);
    tx::report::TReport report(context);
    COpenLigne& lines = job->Lines;
    if (report.Start() == 0)
        return 1;
    AddInfosToReport(job);
    tx::report::AddRubricToReport(lines.GetRubric()->GetName(), lines.GetBuffer(),
                                  job->ActivePrint());
    // A line that can no longer be read ends the selection; what was played prints.
    if (PlayTableRecords(report, lines, *job, true) == 0)
        return 1;
    report.End();
    return 0;
}

} // namespace

bool PrintFoundLines(const COpenLigne& shown, bool ascending,
                     const std::vector<int32_t>& selection) {
    auto job = std::make_unique<SPrintRechercheLigne>();
    // A negative key means the window walks its table without a range; the job's table then keeps
    // none either.
    if (shown.GetRange().key >= 0)
        job->Lines.SetKeyRange(shown.GetRange());
    job->Lines.SetOrder(ascending);
    job->Selection = selection;
    job->ReportName = kReportName;
    const Chaine title = tx::core::ResourceText(ids::kApercuRechercheLignes);
    {
        // The inner scope destroys the dialog, which was given a bare pointer to the job, before
        // the job is run or freed.
        CPrintRechercheLignes dialog(job.get());
        job->EndCode = dialog.DoModal();
    }
    if (!SetOutputForEndCode(*job, title))
        return false;
    // Ownership leaves the unique_ptr here; on the cancel path above it still frees the job.
    job.release()->Run(&PrintRechercheLignesCallback, title, nullptr);
    return true;
}

} // namespace tx::doclists
