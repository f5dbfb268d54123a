/*
 * Ranks items by how much leaves one warehouse per day and prints them with the days that the
 * stock and the last purchase would last. PrepareRotation computes the statistics of the items
 * kept and writes a KRstat record for those with exits; RotationPlay then walks that ranking,
 * reading the item and computing its statistics again so that the buffers bound to the report
 * match the record. The job carries the warehouse, the dates and the Options buffer between the
 * two, and Days() must be positive for anything to be ranked.
 */
#include "print/stats/PalmaresRotation.h"

#include "core/Rounding.h"
#include "dictionary/rec/Article.h"
#include "dictionary/rec/RotationStock.h"
#include "dictionary/rec/StatArt.h"
#include "platform/dictionary/DRubricTable.h"
#include "print/options/OptionPeriodeMensuelle.h"
#include "print/stats/PalmaresPrint.h"
#include "print/stats/StatPrint.h"
#include "resources/StringIds.h"
#include "tables/items/ArticleSociete.h"
#include "tables/items/CGamme.h"
#include "tables/stats/CStatArt.h"

#include <string>

namespace tx::print::stats {

namespace {

namespace ids = tx::res::ids;
using tx::rec::KRstat;
using tx::rec::RotationStock;

enum RotationSection { kRotationItemLine = 0, kRotationGroupTotal = 1 };

class SPrintRotationStock : public SPrintPalmares {
public:
    // No current warehouse (none chosen for the user yet) stands for the dossier's default one.
    explicit SPrintRotationStock(const Chaine& warehouse)
        : SPrintPalmares("RotationStock", RotationStock::kBufferLength),
          Warehouse(warehouse.IsEmpty() ? ArticleSociete::Get().depotDefaut.c_str()
                                        : warehouse.c_str()) {
        ReportName = Structure;
    }
    // Days of the period, both ends included.
    int32_t Days() const { return Start.DaysUntil(End) + 1; }
    // The day count is derived here from the dates: 1 to 31 January gives DaysUntil 30, plus 1, so
    // 31. Call it once Start and End are final.
    void FillOptions() {
        RotationStock options(Options.data());
        options.SetDateDebut(Start);
        options.SetDateFin(End);
        options.SetNombreJours(Days());
    }
    // The item's statistics over the period in the warehouse; false when there are none.
    bool Compute(tx::stats::CStatArt& stat, const tx::rec::Article& item) const {
        // Cleared first so that figures of the previous item cannot remain.
        stat.InitBuffer();
        return stat.CalcStat(item, Warehouse, Start, End) != 0;
    }

    const std::string Warehouse;
    // Bound to the report, so RotationPlay refills this one; the preparation uses a separate
    // instance.
    tx::stats::CStatArt Stat{0, false};
};

// "Général": the months of the period, the top count and the grouping.
class COptionPalmaresRotation : public COptionPeriodeMensuelle, public IPalmaresPage {
public:
    static constexpr UINT kTemplate = 4467;
    COptionPalmaresRotation() : COptionPeriodeMensuelle(kTemplate) {}
    CPrintDefaultPage& Page() override { return *this; }
    RankingControls& Controls() override { return m_controls; }
    void BindDates(EDate& start, EDate& end, const Chaine& keyName) override {
        SetDates(&start, &end, keyName);
    }

protected:
    void DoDataExchange(CDataExchange* pDX) override {
        COptionPeriodeMensuelle::DoDataExchange(pDX);
        m_controls.DoDataExchange(pDX);
    }
    BOOL OnInitDialog() override {
        COptionPeriodeMensuelle::OnInitDialog();
        const int axes = NbNiveauxGammes();
        m_controls.Init(*this, OfferedLevels(axes, axes > 1, false));
        return TRUE;
    }
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
        if (HIWORD(wParam) == BN_CLICKED && m_controls.OnCommand(*this, LOWORD(wParam)))
            return TRUE;
        return COptionPeriodeMensuelle::OnCommand(wParam, lParam);
    }

private:
    RankingControls m_controls;
};

class CPrintPalmaresRotationStock : public CDlgPrintPalmares {
public:
    explicit CPrintPalmaresRotationStock(SPrintRotationStock* job)
        : CDlgPrintPalmares(job, std::make_unique<COptionPalmaresRotation>(),
                            ids::kPalmaresRotation),
          m_job(job) {}
    bool ValidateOptions() override {
        CDlgPrintPalmares::ValidateOptions();
        m_job->FillOptions();
        return true;
    }

private:
    SPrintRotationStock* m_job;
};

// Ranks the items with exits over the period by their daily exit.
bool PrepareRotation(SPrintRotationStock& job, RankingProgress& progress) {
    // No split by warehouse or currency: the statistics come from the job's single warehouse.
    job.Ranking = std::make_unique<RankingTable>(job.Levels, false, false);
    const int32_t days = job.Days();
    tx::stats::CStatArt stat(0, false);
    CRangePrintTable& items = job.Items;
    items.SetKeyRange(0, nullptr, 0, nullptr, 0);
    items.SetCondition(job.Filter);
    for (int32_t pos = items.GetFirst(); pos >= 0; pos = items.GetNext()) {
        const tx::rec::Article item(items.GetBuffer());
        // The collection test comes first so that statistics are not computed for items left out,
        // and stat is read only when Compute succeeded.
        const double exits =
            job.InCollections(item) && job.Compute(stat, item) ? stat.Rec().PerSortiesQte() : 0;
        // A period ending the day before it starts gives 0 days: nothing is written and the
        // ranking stays empty.
        if (exits != 0 && days > 0) {
            std::vector<unsigned char> buffer(KRstat::kBufferLength, 0);
            KRstat record(buffer.data());
            // 93 exits over 31 days give 3.00 a day; a stock of 60 then covers 20 days and a last
            // purchase of 30 covers 10.
            double daily = exits / days;
            RoundDecimals(daily, 2);
            record.SetSortieJour(daily);
            // The rounded figure can be 0, as with 0.1 over 31 days (0.003). The divisions are
            // then skipped and the fields keep the 0 of the fresh buffer.
            if (daily != 0) {
                record.SetCouvertureStock(stat.Rec().StockFinQte() / daily);
                record.SetCouvertureAchat(item.QteDernierAchat() / daily);
                record.SetClassement(daily);
            }
            record.SetCodeArticle(item.Code());
            record.SetCodeArtMaster(item.CodeArtMaster());
            record.SetGamme1(item.Gamme1());
            record.SetGamme2(item.Gamme2());
            record.SetGamme3(item.Gamme3());
            job.Ranking->Write(buffer);
            // The group receives the exits and not the daily figure; days is the same for all
            // items, so dividing would not change how groups compare.
            job.Ranking->AddToGroup(exits, "", "");
        }
        if (!ShowItemProgress(progress, items))
            return false;
    }
    return true;
}

class RotationPlay : public PalmaresPlay {
public:
    RotationPlay(tx::report::SReport* context, SPrintRotationStock& job)
        : PalmaresPlay(context, job,
                       {{&KRstat::SortieJour, &KRstat::SetSortieJour},
                        {&KRstat::CouvertureStock, &KRstat::SetCouvertureStock}}),
          m_rotationJob(job) {
        Bind();
        BindTableRecord(job, job.Stat);
    }

private:
    bool Read(const unsigned char* buffer) override {
        const KRstat record(const_cast<unsigned char*>(buffer));
        // ReadItem loads the Items buffer that Compute works from, so the order must stay.
        return ReadItem(record) &&
               m_rotationJob.Compute(m_rotationJob.Stat,
                                     tx::rec::Article(m_rotationJob.Items.GetBuffer()));
    }
    int PlayLine() override { return m_report.PlayRecord(kRotationItemLine); }
    int PlaySubtotal(size_t level, const Chaine& caption) override {
        // Written into the bound options buffer before the section plays, since the section prints
        // from it.
        RotationStock options(m_job.Options.data());
        options.SetLibelleGroupe(caption.c_str());
        options.SetNiveauGroupe(int16_t(level));
        return m_report.PlayRecord(kRotationGroupTotal);
    }

    SPrintRotationStock& m_rotationJob;
};

uint32_t PalmaresRotationReport(tx::report::SReport* context) {
    return RotationPlay(context, *static_cast<SPrintRotationStock*>(context->job)).Play();
}

} // namespace

bool PrintPalmaresRotation(const Chaine& warehouse) {
    auto job = std::make_unique<SPrintRotationStock>(warehouse);
    // Stays valid after the move below, which passes ownership without moving the job.
    SPrintRotationStock& prepared = *job;
    CPrintPalmaresRotationStock dialog(job.get());
    return RunPalmares(
        std::move(job), dialog, ids::kPalmaresRotation,
        [&prepared](RankingProgress& progress) { return PrepareRotation(prepared, progress); },
        &PalmaresRotationReport);
}

} // namespace tx::print::stats
