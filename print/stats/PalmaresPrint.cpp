/*
 * Takes a ranking from dialog to print for the jobs derived from SPrintPalmares. The dialog's
 * pages fill the job, a function given by the caller then builds the job's Ranking behind a
 * progress window, and the job is started with a report callback that walks that ranking.
 * PalmaresPlay reads ranked items again through the job's Items table, so the bounds set in
 * ValidateOptions serve both the preparation and the print.
 */
#include "print/stats/PalmaresPrint.h"

#include "core/AppServices.h"
#include "core/ResourceText.h"
#include "dictionary/rec/Article.h"
#include "dictionary/rec/Collection.h"
#include "platform/dictionary/DRubricTable.h"
#include "print/options/CollectionPage.h"
#include "print/options/RangeFilters.h"
#include "print/options/SelectionPages.h"
#include "print/stats/RankingProgress.h"
#include "print/stats/StatPrint.h"
#include "resources/StringIds.h"
#include "tables/items/CGamme.h"

#include <cstring>

namespace tx::print::stats {

namespace ids = tx::res::ids;
using tx::rec::KRstat;

SPrintPalmares::SPrintPalmares(const char* structure, size_t optionsLength)
    : Collections(tx::rec::Collection::kTable, {"CodeCollection", RangeCompare::kNoCase},
                  {"LibelleCollection"}, nullptr),
      Structure(structure), Options(optionsLength, 0) {
    TableNumber = int32_t(tx::rec::Article::kTable);
}

bool SPrintPalmares::InCollections(const tx::rec::Article& item) {
    return !CollectionFilter || RecordWithin(Collections, item.CodeCollection(),
                                             tx::rec::Collection::kCodeCollectionWidth);
}

void SPrintPalmares::BindOptions() {
    // Binds the Options buffer by address, so the vector must keep its size from here on.
    AddRecordToReport(this, Options.data());
    AddInfosToReport(this);
    tx::report::AddRubricToReport(Structure, Options.data(), ActivePrint());
}

CDlgPrintPalmares::CDlgPrintPalmares(SPrintPalmares* job, std::unique_ptr<IPalmaresPage> general,
                                     uint32_t title)
    : CPrintDlg(tx::rec::Article::kTable, job), m_palmares(job), m_general(std::move(general)),
      m_items(std::make_unique<COptionArticle>()) {
    // The dialog starts from an empty period; the general page restores the dates kept for it.
    job->Start = EDate();
    job->End = EDate();
    AddPage(&m_general->Page());
    AddPage(m_items.get());
    if ((m_generics = GenericItemsPage()))
        m_sheet.AddPage(m_generics.get());
    // Without range levels m_collections stays null, CollectionFilter then ends up false and
    // InCollections accepts any item.
    if (NbNiveauxGammes() >= 1) {
        m_collections = std::make_unique<COptionCollection>(false);
        m_sheet.AddPage(m_collections.get());
    }
    SetReportTitle(tx::core::ResourceText(title));
}

BOOL CDlgPrintPalmares::OnInitDialog() {
    CPrintDlg::OnInitDialog();
    SetWindowText(GetReportTitle().c_str());
    m_general->BindDates(m_palmares->Start, m_palmares->End, GetReportTitle());
    return TRUE;
}

bool CDlgPrintPalmares::ValidateOptions() {
    CPrintDlg::ValidateOptions();
    SPrintPalmares& job = *m_palmares;
    CPrintDefaultPage& general = m_general->Page();
    job.Levels = m_general->Controls().Levels(general);
    job.TopCount = m_general->Controls().Count(general);
    job.KeyRange.key = GetSortKeyNumber();
    // Bounds are taken only from a page that was activated and has its window; otherwise Items
    // keeps the range it had.
    if (m_items->IsActivated() && m_items->IsWindow())
        job.Items.SetRange(m_items->TakeRange());
    TakeGenericBounds(m_generics.get(), job.Items);
    job.CollectionFilter =
        m_collections && m_collections->IsActivated() && m_collections->IsWindow();
    if (job.CollectionFilter)
        job.Collections.SetRange(m_collections->TakeRange());
    return true;
}

bool RunPalmares(std::unique_ptr<SPrintPalmares> job, CDlgPrintPalmares& dialog, uint32_t title,
                 const std::function<bool(RankingProgress&)>& prepare,
                 tx::report::ReportCallback report) {
    const Chaine text = tx::core::ResourceText(title);
    job->EndCode = dialog.DoModal();
    if (!SetOutputForEndCode(*job, text))
        return false;
    bool finished;
    {
        // The inner block ends the progress window before the message box or the print appears.
        RankingProgress progress(text);
        finished = prepare(progress);
    }
    // A null ranking is tested before Empty() is called on it. Having nothing to print is not a
    // cancel, so the result is true.
    if (!finished || job->Ranking == nullptr || job->Ranking->Empty()) {
        TaskMessageBox(nullptr, tx::core::ResourceText(ids::kRienAImprimer), kTaskOk, nullptr,
                       TaskIcon::Information, 0);
        return true;
    }
    // Ownership leaves this function: job is null from here on, and the prepared ranking goes with
    // the job to the report.
    job.release()->Run(report, text, nullptr);
    return true;
}

bool ShowItemProgress(RankingProgress& progress, const EDataTable& items) {
    const tx::rec::Article item(const_cast<unsigned char*>(items.GetBuffer()));
    return progress.Show(item.Code(), item.Designation());
}

PalmaresPlay::PalmaresPlay(tx::report::SReport* context, SPrintPalmares& job,
                           RankingSubtotals::Summed summed)
    : RankedWalk(context, job.Levels, job.TopCount, std::move(summed)), m_job(job) {}

void PalmaresPlay::Bind() {
    m_job.BindOptions();
    BindTableRecord(m_job, m_job.Items);
    tx::report::AddRubricToReport("KRstat", m_record.data(), m_job.ActivePrint());
}

bool PalmaresPlay::ReadItem(const KRstat& record) {
    const std::string key = FixedKey(record.CodeArticle(), tx::rec::Article::kCodeWidth);
    // The order of the tests matters: GetEqual loads the item that the two filters then look at.
    // An item deleted since the preparation makes the result false.
    return m_job.Items.GetEqual(0, key.data(), int(key.size())) >= 0 && m_job.Items.IsInFilter() &&
           m_job.InCollections(tx::rec::Article(m_job.Items.GetBuffer()));
}

} // namespace tx::print::stats
