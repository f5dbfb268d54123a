#include "print/stats/StatArticles.h"

#include "core/ResourceText.h"
#include "dictionary/rec/Article.h"
#include "dictionary/rec/Famille.h"
#include "dictionary/rec/Fourn.h"
#include "dictionary/rec/KRstat.h"
#include "dictionary/rec/StatArt.h"
#include "dictionary/rec/StatistiquesArticles.h"
#include "platform/dictionary/DRubricTable.h"
#include "print/options/SelectionPages.h"
#include "print/stats/RankedWalk.h"
#include "print/stats/RankingControls.h"
#include "print/stats/RankingProgress.h"
#include "print/stats/RankingTable.h"
#include "print/stats/StatCharts.h"
#include "print/stats/StatPrint.h"
#include "resources/StringIds.h"
#include "tables/items/CFamille.h"
#include "tables/items/CGamme.h"
#include "tables/reference/CDepot.h"
#include "tables/stats/CStatArt.h"

#include <cstring>
#include <optional>
#include <string>

namespace tx::print::stats {

namespace {

namespace ids = tx::res::ids;
using tx::rec::KRstat;
using tx::rec::StatArt;

constexpr uint32_t kFamilyVariable = 1124;
enum ItemSection {
    kDepotHeader = 0,
    kItemLine = 1,
    kTimeBilledItemLine = 2, // an item billed by time: its quantities are hours
    kFamilyTotal = 3,
    kGroupTotal = 4,
    kDepotTotal = 5,
    kGrandTotal = 6
};

class SPrintStatArticle : public SPrintStat {
public:
    SPrintStatArticle()
        : SPrintStat("StatistiquesArticles", tx::rec::Article::kTable,
                     tx::rec::StatistiquesArticles::kBufferLength) {}
    CItemRangeTable Items;
    // The suppliers page bounds the items by their main supplier.
    CRangePrintTable Suppliers{tx::rec::Fourn::kTable, {"sFrnCode"}, {"sFrnRaisonSoc"}, nullptr};
    bool SupplierFilter = false;
    // "Regrouper par :" of a ranking, in the user's order.
    std::vector<GroupingLevel> Levels;
};

// The general page: the period, the order or the ranking with its count, and the grouping of a
// ranking by generic item, range values or main supplier.
class CStatArticleGeneralPage : public COptionMensuellleArticle {
public:
    std::vector<GroupingLevel> Levels() { return m_controls.Levels(*this); }

protected:
    void DoDataExchange(CDataExchange* pDX) override {
        COptionMensuellleArticle::DoDataExchange(pDX);
        m_controls.DoDataExchange(pDX);
    }
    BOOL OnInitDialog() override {
        COptionMensuellleArticle::OnInitDialog();
        const int axes = NbNiveauxGammes();
        m_controls.Init(*this, OfferedLevels(axes, axes > 1, true));
        return TRUE;
    }
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
        if (HIWORD(wParam) == BN_CLICKED && m_controls.OnCommand(*this, LOWORD(wParam)))
            return TRUE;
        return COptionMensuellleArticle::OnCommand(wParam, lParam);
    }

private:
    RankingControls m_controls;
};

class CDlgPrintStatArticle : public CDlgPrintStat {
public:
    CDlgPrintStatArticle(SPrintStatArticle* job, const Chaine& title)
        : CDlgPrintStat(tx::rec::Article::kTable, job, std::make_unique<CStatArticleGeneralPage>(),
                        title),
          m_job(job) {
        AddRangePage(std::make_unique<COptionArticle>(), &job->Items);
        OfferGenericItems(&job->Items);
        AddRangePage(std::make_unique<COptionFournisseur>(), &job->Suppliers, &job->SupplierFilter);
        OfferDepots();
    }

    bool ValidateOptions() override {
        CDlgPrintStat::ValidateOptions();
        m_job->Levels = m_job->Ranking == StatRanking::None
                            ? std::vector<GroupingLevel>()
                            : static_cast<CStatArticleGeneralPage&>(*m_period).Levels();
        return true;
    }

private:
    SPrintStatArticle* m_job;
};

// A sum of item statistics records: the computed figures of the items added to it.
class StatArtSum {
public:
    StatArtSum() : m_buffer(StatArt::kBufferLength, 0) {}
    void Reset() { tx::stats::ResetZone(m_buffer.data(), tx::stats::CStatArt::Zone()); }
    void Add(unsigned char* record) {
        tx::stats::AddCumuls(m_buffer.data(), record, tx::stats::CStatArt::Zone());
    }
    const unsigned char* Data() const { return m_buffer.data(); }

private:
    std::vector<unsigned char> m_buffer;
};

tx::rec::Article ItemOf(const EDataTable& items) {
    return tx::rec::Article(items.GetBuffer());
}

Chaine DesignationText(std::string_view text) {
    return Chaine(std::string(text).c_str());
}

// What both reports of the print play: the item lines with their charts, the warehouse's
// header, and the sums the lines feed (the warehouse's and the grand total) with theirs.
class StatArticleLines {
public:
    StatArticleLines(TReportTarlen& report, SPrintStatArticle& job)
        : m_job(job), m_report(report), m_items(job.Items), m_stat(0, false),
          m_line(StatArt::kBufferLength, 0) {}

    void Bind() {
        m_job.BindOptions();
        BindTableRecord(m_job, m_items);
        BindTableRecord(m_job, m_families);
        BindTableRecord(m_job, m_stat, m_line.data());
        BindTableRecord(m_job, m_depots);
        m_total.Reset();
    }

    CDepot& Depots() { return m_depots; }
    CRangePrintTable& Items() { return m_items; }
    tx::stats::CStatArt& Stat() { return m_stat; }
    // Whether the warehouse walked has printed items.
    bool DepotPrinted() const { return m_depotPrinted; }
    bool Printed() const { return m_printed; }

    // The warehouse whose items follow (none: every warehouse together); its sum restarts.
    void StartDepot(const char* depot) {
        m_depot = depot != nullptr ? std::optional<std::string>(depot) : std::nullopt;
        m_depotSum.Reset();
        m_depotPrinted = false;
    }

    // The item's figures over the period, in the warehouse walked or all warehouses together;
    // false without sales or when its main supplier is not among those chosen.
    bool Compute(const tx::rec::Article& item) {
        if (m_job.SupplierFilter &&
            !RecordWithin(m_job.Suppliers, item.CodeFourn(), tx::rec::Fourn::ksFrnCodeWidth))
            return false;
        m_stat.InitBuffer();
        const int computed = m_depot ? m_stat.CalcStat(item, *m_depot, m_job.Start, m_job.End)
                                     : m_stat.CalcStatCumul(item, m_job.Start, m_job.End);
        return computed != 0 && m_stat.HasStat(0);
    }

    // The figure the ranking ranks the computed item by.
    double Figure() const {
        const StatArt stat = m_stat.Rec();
        switch (m_job.Ranking) {
        case StatRanking::Quantity:
            return stat.PerVentesQte();
        case StatRanking::Margin:
            return stat.PerVentesMarge();
        default:
            return stat.PerVentesNetHT();
        }
    }

    void ReadFamily(const tx::rec::Article& item) {
        const std::string key = FixedKey(item.CodeFam(), tx::rec::Famille::kCodeFamWidth);
        if (m_families.GetEqual(0, key.data(), int(key.size())) < 0)
            m_families.InitBuffer();
    }

    // The computed item's line, after its warehouse's header when it is the warehouse's first.
    int PlayItem() {
        if (m_depot && !m_depotPrinted) {
            if (PlayDepotHeader(m_report, m_printed, kDepotHeader) == 0)
                return 0;
        }
        m_total.Add(m_stat.GetBuffer());
        m_depotSum.Add(m_stat.GetBuffer());
        std::memcpy(m_line.data(), m_stat.GetBuffer(), m_line.size());
        FeedLineChart(m_report, ids::kGraphiqueArticle,
                      DesignationText(ItemOf(m_items).Designation()),
                      SalesMonths(StatArt(m_line.data())));
        m_printed = m_depotPrinted = true;
        return m_report.PlayRecord(ItemOf(m_items).Option4() != 0 ? kTimeBilledItemLine
                                                                  : kItemLine);
    }

    // A sum of lines shown in the line's place: the family's, with the family chart.
    int PlayFamilyTotal(const StatArtSum& family) {
        std::memcpy(m_line.data(), family.Data(), m_line.size());
        FeedLineChart(m_report, ids::kGraphiqueFamille, DesignationText(m_families.Rec().LibFam()),
                      SalesMonths(StatArt(m_line.data())));
        return m_report.PlayRecord(kFamilyTotal);
    }

    // A group's sum in the line's place, without a chart.
    int PlayGroupTotal(const StatArtSum& group) {
        std::memcpy(m_line.data(), group.Data(), m_line.size());
        return m_report.PlayRecord(kGroupTotal);
    }

    // The subtotal of the warehouse walked when it printed items; 1 otherwise.
    int PlayDepotTotal() {
        if (!m_depot || !m_depotPrinted)
            return 1;
        return PlayTotal(m_depotSum, ids::kTotalDepot, kDepotTotal);
    }

    // The grand total after the lines, when any was printed and the last play (`played`)
    // succeeded; the result of the last play.
    int PlayGrandTotal(int played) {
        if (!m_printed || played == 0)
            return played;
        return PlayTotal(m_total, ids::kTotalStock, kGrandTotal);
    }

private:
    int PlayTotal(const StatArtSum& sum, uint32_t title, int section) {
        std::memcpy(m_line.data(), sum.Data(), m_line.size());
        MonthFigures months = SalesMonths(StatArt(m_line.data()));
        months.series = 2;
        FeedTotalChart(m_report, title, months);
        return m_report.PlayRecord(section);
    }

    SPrintStatArticle& m_job;
    TReportTarlen& m_report;
    CRangePrintTable& m_items;
    CFamille m_families;
    CDepot m_depots;
    tx::stats::CStatArt m_stat;
    std::vector<unsigned char> m_line; // the record the report shows
    StatArtSum m_depotSum, m_total;
    std::optional<std::string> m_depot; // the warehouse walked; none: every warehouse
    bool m_printed = false;             // anything printed
    bool m_depotPrinted = false;        // items printed in the warehouse walked
};

// The items in the order chosen, warehouse by warehouse when the print runs per warehouse, with
// a subtotal per family when the order begins with it.
class StatArticlesPlay {
public:
    StatArticlesPlay(tx::report::SReport* context, SPrintStatArticle& job)
        : m_job(job), m_report(context), m_lines(m_report, job) {}

    uint32_t Play() {
        m_lines.Bind();
        PlayDepots(m_lines.Depots(), m_job.DepotMode, m_job.DepotFrom, m_job.DepotTo,
                   [this](const char* depot) {
                       Depot(depot);
                       return m_played != 0;
                   });
        m_played = m_lines.PlayGrandTotal(m_played);
        // Nothing printed ends no report, and says so.
        if (!m_lines.Printed()) {
            if (m_played != 0)
                TellNothingToPrint();
            return 0;
        }
        m_report.End();
        return uint32_t(m_played);
    }

private:
    void Depot(const char* depot) {
        m_lines.StartDepot(depot);
        CRangePrintTable& items = m_lines.Items();
        ReadInJobOrder(items, m_job);
        items.SetCondition(m_job.Filter);
        const bool byFamily = m_job.SortVariable == int32_t(kFamilyVariable);
        std::string family;
        bool familyPrinted = false, first = true;
        for (int32_t pos = items.GetFirst(); pos >= 0 && m_played != 0; pos = items.GetNext()) {
            const tx::rec::Article item = ItemOf(items);
            if (first || item.CodeFam() != family) {
                if (familyPrinted && byFamily)
                    m_played = m_lines.PlayFamilyTotal(m_family);
                m_family.Reset();
                familyPrinted = false;
                family = std::string(item.CodeFam());
                first = false;
            }
            m_lines.ReadFamily(item);
            if (m_played == 0 || !m_lines.Compute(item))
                continue;
            if (byFamily)
                m_family.Add(m_lines.Stat().GetBuffer());
            familyPrinted = true;
            m_played = m_lines.PlayItem();
        }
        if (byFamily && familyPrinted && m_played != 0)
            m_played = m_lines.PlayFamilyTotal(m_family);
        if (m_played != 0)
            m_played = m_lines.PlayDepotTotal();
    }

    SPrintStatArticle& m_job;
    TReportTarlen m_report;
    StatArticleLines m_lines;
    StatArtSum m_family;
    int m_played = 1;
};

// The items ranked by their figure, warehouse by warehouse when the print runs per warehouse;
// with "Regrouper par :" the groups are ranked by their totals, each closed by its subtotal.
class StatArticlesRankedPlay : public RankedWalk {
public:
    StatArticlesRankedPlay(tx::report::SReport* context, SPrintStatArticle& job)
        : RankedWalk(context, job.Levels, job.TopCount, {}), m_job(job), m_lines(m_report, job),
          m_groups(job.Levels.size()), m_ranking(job.Levels, job.DepotMode, false) {}

    uint32_t Play() {
        m_lines.Bind();
        tx::report::AddRubricToReport("KRstat", m_record.data(), m_job.ActivePrint());
        bool finished = true;
        {
            RankingProgress progress(tx::core::ResourceText(ids::kStatMensuellesArticle));
            PlayDepots(m_lines.Depots(), m_job.DepotMode, m_job.DepotFrom, m_job.DepotTo,
                       [this, &progress, &finished](const char* depot) {
                           return finished = Rank(depot, progress);
                       });
        }
        // A ranking the user stopped prints nothing.
        return finished ? Walk(m_ranking) : 0;
    }

private:
    // Each item with sales in the warehouse (every warehouse together without one) gets its
    // ranking record; with grouping, its figure joins its group's total. False once the user
    // stopped the ranking.
    bool Rank(const char* depot, RankingProgress& progress) {
        m_lines.StartDepot(depot);
        CRangePrintTable& items = m_lines.Items();
        items.SetKeyRange(0, nullptr, 0, nullptr, 0);
        items.SetCondition(m_job.Filter);
        const std::string warehouse = depot != nullptr ? depot : "";
        for (int32_t pos = items.GetFirst(); pos >= 0; pos = items.GetNext()) {
            const tx::rec::Article item = ItemOf(items);
            if (!progress.Show(item.Code(), item.Designation()))
                return false;
            if (!m_lines.Compute(item))
                continue;
            bool found = false;
            std::vector<unsigned char> buffer = m_ranking.Find(warehouse, "", item.Code(), found);
            KRstat record(buffer.data());
            const double figure = m_lines.Figure();
            record.SetCodeArticle(item.Code());
            record.SetClassement(figure);
            record.SetCodeArtMaster(item.CodeArtMaster());
            record.SetGamme1(item.Gamme1());
            record.SetGamme2(item.Gamme2());
            record.SetGamme3(item.Gamme3());
            record.SetRupture(item.CodeFourn());
            record.SetCodeDepot(warehouse);
            m_ranking.Write(buffer);
            m_ranking.AddToGroup(figure, warehouse, "");
        }
        return true;
    }

    // The record's item and its figures in the record's warehouse; a change of warehouse closes
    // the last one on its subtotal.
    bool Read(const unsigned char* buffer) override {
        const KRstat record(const_cast<unsigned char*>(buffer));
        const std::string depot(record.CodeDepot());
        if (m_job.DepotMode && (!m_depot || depot != *m_depot)) {
            if (m_depot && (m_played = m_lines.PlayDepotTotal()) == 0)
                return false;
            m_depot = depot;
            const std::string key = FixedKey(depot, CDepot::kCodeLength);
            m_lines.Depots().GetEqual(0, key.data(), int(key.size()));
            m_lines.StartDepot(depot.c_str());
        }
        const std::string key = FixedKey(record.CodeArticle(), tx::rec::Article::kCodeWidth);
        CRangePrintTable& items = m_lines.Items();
        if (items.GetEqual(0, key.data(), int(key.size())) < 0)
            return false;
        m_lines.ReadFamily(ItemOf(items));
        return m_lines.Compute(ItemOf(items));
    }

    int PlayLine() override {
        const int played = m_lines.PlayItem();
        for (StatArtSum& group : m_groups)
            group.Add(m_lines.Stat().GetBuffer());
        return played;
    }

    int PlaySubtotal(size_t level, const Chaine& caption) override {
        tx::rec::StatistiquesArticles options(m_job.Options.data());
        options.SetLibelleGroupe(caption.c_str());
        options.SetNiveauGroupe(int16_t(level));
        const int played = m_lines.PlayGroupTotal(m_groups[level]);
        m_groups[level].Reset();
        return played;
    }

    int PlayEnd() override { return m_lines.PlayGrandTotal(m_lines.PlayDepotTotal()); }

    SPrintStatArticle& m_job;
    StatArticleLines m_lines;
    std::vector<StatArtSum> m_groups; // each grouping level's sum since its last subtotal
    RankingTable m_ranking;
    std::optional<std::string> m_depot; // the warehouse of the lines printed last
};

uint32_t StatArticlesReport(tx::report::SReport* context) {
    return StatArticlesPlay(context, *static_cast<SPrintStatArticle*>(context->job)).Play();
}

uint32_t StatArticlesRankedReport(tx::report::SReport* context) {
    return StatArticlesRankedPlay(context, *static_cast<SPrintStatArticle*>(context->job)).Play();
}

} // namespace

bool PrintStatArticles() {
    auto job = std::make_unique<SPrintStatArticle>();
    const Chaine title = tx::core::ResourceText(ids::kStatMensuellesArticle);
    CDlgPrintStatArticle dialog(job.get(), title);
    return RunStatPrint(std::move(job), dialog, title, &StatArticlesReport,
                        &StatArticlesRankedReport);
}

} // namespace tx::print::stats
