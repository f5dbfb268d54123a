// What the order and stock-rotation rankings share: the job over a period with its top count,
// grouping levels, items bounds and ranking, the dialog whose general page holds the ranking
// controls and whose second page bounds the items, and the run that prepares the ranking
// behind a progress window and prints it, or says there is nothing to print.
#pragma once

#include "dictionary/rec/Article.h"
#include "dictionary/rec/KRstat.h"
#include "platform/engine/EDate.h"
#include "print/framework/PrintDefaultPage.h"
#include "print/framework/PrintDlg.h"
#include "print/framework/PrintJob.h"
#include "print/options/RangePages.h"
#include "print/options/RangePrintTable.h"
#include "print/options/RangeValuesPages.h"
#include "print/stats/RankedWalk.h"
#include "print/stats/RankingControls.h"
#include "print/stats/RankingSubtotals.h"
#include "print/stats/RankingTable.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace tx::print::stats {

class RankingProgress;

class SPrintPalmares : public SPrintOption {
public:
    SPrintPalmares(const char* structure, size_t optionsLength);

    // Binds the options under the model key and under the structure's own name, then the
    // dossier information and the company.
    void BindOptions();

    // Whether the item's collection is within the collections page's bounds (always when the
    // page was not used).
    bool InCollections(const tx::rec::Article& item);

    EDate Start, End;
    int32_t TopCount = 0;
    std::vector<GroupingLevel> Levels;
    CItemRangeTable Items;
    CRangePrintTable Collections;
    bool CollectionFilter = false;
    const Chaine Structure;
    std::vector<unsigned char> Options;
    std::unique_ptr<RankingTable> Ranking;
};

// The general page of a ranking: its own controls and the ranking controls.
class IPalmaresPage {
public:
    virtual ~IPalmaresPage() = default;
    virtual CPrintDefaultPage& Page() = 0;
    virtual RankingControls& Controls() = 0;
    // Binds the period controls to the job's dates, restored under `keyName`.
    virtual void BindDates(EDate& start, EDate& end, const Chaine& keyName) = 0;
};

class CDlgPrintPalmares : public CPrintDlg {
public:
    // `title`: the string titling the dialog, the output and the key the period is kept under.
    CDlgPrintPalmares(SPrintPalmares* job, std::unique_ptr<IPalmaresPage> general, uint32_t title);
    // The pages' values into the job: the items bounds, the grouping levels, the top count and
    // the sort key.
    bool ValidateOptions() override;

protected:
    BOOL OnInitDialog() override;

    SPrintPalmares* m_palmares;
    std::unique_ptr<IPalmaresPage> m_general;
    std::unique_ptr<CRangeOptionPage> m_items;
    std::unique_ptr<COptionArticleGenerique> m_generics; // offered with range axes
    std::unique_ptr<CRangeOptionPage> m_collections;     // offered with range axes
};

// Runs the dialog; for an output, prepares the ranking behind the progress window titled after
// `title` (`prepare` walks the items and tells whether the user let it finish) and prints it
// with `report`, or shows "Il n'y a rien à imprimer". False when the dialog was cancelled.
bool RunPalmares(std::unique_ptr<SPrintPalmares> job, CDlgPrintPalmares& dialog, uint32_t title,
                 const std::function<bool(RankingProgress&)>& prepare,
                 tx::report::ReportCallback report);

// The ranking of items of an order or stock-rotation ranking, its records bound to the report.
class PalmaresPlay : public RankedWalk {
public:
    PalmaresPlay(tx::report::SReport* context, SPrintPalmares& job,
                 RankingSubtotals::Summed summed);
    // Plays the job's ranking; the result of the last play.
    uint32_t Play() { return Walk(*m_job.Ranking); }

protected:
    // Binds the item, the ranking record and the options: the print's constructor calls it
    // before binding its own records.
    void Bind();
    // The item of the record, read and within the items bounds; false otherwise.
    bool ReadItem(const tx::rec::KRstat& record);

    SPrintPalmares& m_job;
};

// Shows the item being examined; false once the user cancelled.
bool ShowItemProgress(RankingProgress& progress, const EDataTable& items);

} // namespace tx::print::stats
