#include "print/stats/StatArticles.h"

#include "core/ResourceText.h"
#include "dictionary/rec/Article.h"
#include "dictionary/rec/Famille.h"
#include "dictionary/rec/StatArt.h"
#include "dictionary/rec/StatistiquesArticles.h"
#include "platform/dictionary/DRubricTable.h"
#include "print/options/SelectionPages.h"
#include "print/stats/StatCharts.h"
#include "print/stats/StatPrint.h"
#include "resources/StringIds.h"
#include "tables/items/CFamille.h"
#include "tables/stats/CStatArt.h"

#include <cstring>

namespace tx::print::stats {

namespace {

namespace ids = tx::res::ids;
using tx::rec::StatArt;

constexpr uint32_t kFamilyVariable = 1124;
enum ItemSection { kItemLine = 1, kFamilyTotal = 3, kGrandTotal = 6 };

class SPrintStatArticle : public SPrintStat {
public:
    SPrintStatArticle()
        : SPrintStat("StatistiquesArticles", tx::rec::Article::kTable,
                     tx::rec::StatistiquesArticles::kBufferLength) {}
    CRangePrintTable Items{tx::rec::Article::kTable, {"Code"}, {"Designation"}, nullptr};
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

class StatArticlesPlay {
public:
    StatArticlesPlay(tx::report::SReport* context, SPrintStatArticle& job)
        : m_job(job), m_report(context), m_items(job.Items), m_stat(0, false),
          m_line(StatArt::kBufferLength, 0) {}

    uint32_t Plain() {
        Bind();
        ReadInJobOrder(m_items, m_job);
        m_items.SetCondition(m_job.Filter);
        const bool byFamily = m_job.SortVariable == int32_t(kFamilyVariable);
        std::string family;
        bool familyPrinted = false, first = true;
        for (int32_t pos = m_items.GetFirst(); pos >= 0 && m_played != 0; pos = m_items.GetNext()) {
            const tx::rec::Article item = ItemOf(m_items);
            if (first || item.CodeFam() != family) {
                if (familyPrinted && byFamily)
                    PlayFamilyTotal();
                m_family.Reset();
                familyPrinted = false;
                family = std::string(item.CodeFam());
                first = false;
            }
            ReadFamily(item);
            if (!Compute(item))
                continue;
            if (byFamily)
                m_family.Add(m_stat.GetBuffer());
            familyPrinted = true;
            PlayItem();
        }
        if (byFamily && familyPrinted && m_played != 0)
            PlayFamilyTotal();
        return Finish();
    }

    uint32_t Ranked() {
        Bind();
        std::vector<RankedCode> ranking;
        m_items.SetKeyRange(0, nullptr, 0, nullptr, 0);
        for (int32_t pos = m_items.GetFirst(); pos >= 0; pos = m_items.GetNext())
            if (Compute(ItemOf(m_items)))
                ranking.push_back({std::string(ItemOf(m_items).Code()), Figure()});
        SortRanking(ranking, m_job.TopCount);
        for (const RankedCode& ranked : ranking) {
            if (m_played == 0)
                break;
            const std::string key = FixedKey(ranked.code, tx::rec::Article::kCodeWidth);
            if (m_items.GetEqual(0, key.data(), int(key.size())) < 0)
                continue;
            ReadFamily(ItemOf(m_items));
            if (Compute(ItemOf(m_items)))
                PlayItem();
        }
        return Finish();
    }

private:
    void Bind() {
        m_job.BindOptions();
        const auto bind = [this](const EDataTable& table, const unsigned char* buffer) {
            tx::report::AddRubricToReport(table.GetRubric()->GetName(), buffer,
                                          m_job.ActivePrint());
        };
        bind(m_items, m_items.GetBuffer());
        bind(m_families, m_families.GetBuffer());
        bind(m_stat, m_line.data());
        m_total.Reset();
    }

    void ReadFamily(const tx::rec::Article& item) {
        const std::string key = FixedKey(item.CodeFam(), tx::rec::Famille::kCodeFamWidth);
        if (m_families.GetEqual(0, key.data(), int(key.size())) < 0)
            m_families.InitBuffer();
    }

    // The item's figures over the period, all warehouses together; false without sales.
    bool Compute(const tx::rec::Article& item) {
        m_stat.InitBuffer();
        return m_stat.CalcStatCumul(item, m_job.Start, m_job.End) != 0 && m_stat.HasStat(0);
    }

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

    void PlayItem() {
        m_total.Add(m_stat.GetBuffer());
        std::memcpy(m_line.data(), m_stat.GetBuffer(), m_line.size());
        FeedLineChart(m_report, ids::kGraphiqueArticle,
                      DesignationText(ItemOf(m_items).Designation()),
                      SalesMonths(StatArt(m_line.data())));
        m_played = m_report.PlayRecord(kItemLine);
        m_printed = true;
    }

    void PlayFamilyTotal() {
        std::memcpy(m_line.data(), m_family.Data(), m_line.size());
        FeedLineChart(m_report, ids::kGraphiqueFamille, DesignationText(m_families.Rec().LibFam()),
                      SalesMonths(StatArt(m_line.data())));
        m_played = m_report.PlayRecord(kFamilyTotal);
    }

    // The grand total after the lines; nothing printed ends no report.
    uint32_t Finish() {
        if (!m_printed)
            return 0;
        if (m_played != 0) {
            std::memcpy(m_line.data(), m_total.Data(), m_line.size());
            MonthFigures months = SalesMonths(StatArt(m_line.data()));
            months.series = 2;
            FeedTotalChart(m_report, ids::kTotalStock, months);
            m_played = m_report.PlayRecord(kGrandTotal);
        }
        m_report.End();
        return uint32_t(m_played);
    }

    SPrintStatArticle& m_job;
    TReportTarlen m_report;
    CRangePrintTable& m_items;
    CFamille m_families;
    tx::stats::CStatArt m_stat;
    std::vector<unsigned char> m_line; // the record the report shows
    StatArtSum m_family, m_total;
    int m_played = 1;
    bool m_printed = false;
};

uint32_t StatArticlesReport(tx::report::SReport* context) {
    return StatArticlesPlay(context, *static_cast<SPrintStatArticle*>(context->job)).Plain();
}

uint32_t StatArticlesRankedReport(tx::report::SReport* context) {
    return StatArticlesPlay(context, *static_cast<SPrintStatArticle*>(context->job)).Ranked();
}

} // namespace

bool PrintStatArticles() {
    auto job = std::make_unique<SPrintStatArticle>();
    const Chaine title = tx::core::ResourceText(ids::kStatMensuellesArticle);
    CDlgPrintStat dialog(tx::rec::Article::kTable, job.get(),
                         std::make_unique<COptionMensuellleArticle>(), title);
    dialog.AddRangePage(std::make_unique<COptionArticle>(), &job->Items);
    return RunStatPrint(std::move(job), dialog, title, &StatArticlesReport,
                        &StatArticlesRankedReport);
}

} // namespace tx::print::stats
