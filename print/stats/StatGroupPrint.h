// The monthly statistics of records that carry a code and a label (customers, suppliers, their
// families, item families, collections): one line per record with its figures month by month
// over the period, then the grand total; a ranking by a figure of the period prints the first N.
// A side (a struct) tells one print from another: its table and pages, its statistics table and
// how it computes a record's figures, the figures its charts show and what a ranking ranks by.
#pragma once

#include "dictionary/rec/StatistiquesClient.h"
#include "print/options/OptionPeriodeMensuelle.h"
#include "print/stats/RankingProgress.h"
#include "print/stats/StatCharts.h"
#include "print/stats/StatPrint.h"
#include "resources/StringIds.h"
#include "tables/reference/CDepot.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tx::print::stats {

// Item-side groups (item families, collections): their sales in a warehouse or over every
// warehouse, ranked by quantity, turnover or margin; a warehouse opens on section 0 and closes
// on section 3, a line is section 1 and the grand total section 4.
template <class Stat, class StatRecord> struct ItemGroupSide {
    using StatTable = Stat;
    using Record = StatRecord;
    static constexpr bool kPerDepot = true;
    enum : int { kDepotHeader = 0, kLineSection = 1, kDepotTotal = 3, kTotalSection = 4 };
    // `depot`: none for every warehouse together.
    static bool Compute(Stat& stat, std::string_view code, const char* depot, const EDate& start,
                        const EDate& end) {
        const int computed = depot != nullptr ? stat.CalcStat(code, depot, start, end)
                                              : stat.CalcStatCumul(code, start, end);
        return computed != 0 && stat.HasStat(0);
    }
    static void Add(Stat& total, Stat& line) { total.AddCumuls(line.GetBuffer(), true); }
    static MonthFigures Months(const StatRecord stat) { return SalesMonths(stat); }
    static double Figure(const StatRecord stat, StatRanking ranking) {
        switch (ranking) {
        case StatRanking::Quantity:
            return stat.PerVentes(0);
        case StatRanking::Margin:
            return stat.PerVentesMarge();
        default:
            return stat.PerVentesNetHT();
        }
    }
};

// Party-side records (customers, suppliers, their families): their amounts of each month, the
// turnover and the margin (`kWithMargin`) or the purchases alone; a line is section 0 and the
// grand total section 1.
template <class Stat, class StatRecord, bool kWithMargin> struct PartyAmountsSide {
    using StatTable = Stat;
    using Record = StatRecord;
    static constexpr bool kPerDepot = false;
    enum : int { kDepotHeader = -1, kLineSection = 0, kDepotTotal = -1, kTotalSection = 1 };
    static bool Compute(Stat& stat, std::string_view code, const char*, const EDate& start,
                        const EDate& end) {
        return stat.CalcStat(code, start, end) != 0 && stat.HasStat();
    }
    static void Add(Stat& total, Stat& line) { total.AddCumuls(line.GetBuffer()); }
    static MonthFigures Months(const StatRecord stat) {
        MonthFigures months;
        for (size_t i = 0; i < 12; ++i) {
            months.turnover[i] = stat.ColNetHT(int(i));
            months.labels[i] = std::string(stat.ColLibelles(int(i)));
            if constexpr (kWithMargin) {
                months.series = 2;
                months.margin[i] = stat.ColMarge(int(i));
            }
        }
        return months;
    }
    static double Figure(const StatRecord stat, StatRanking ranking) {
        if constexpr (kWithMargin)
            if (ranking == StatRanking::Margin)
                return stat.PerMarge();
        return stat.PerNetHT();
    }
};

template <class Side> class SPrintStatGroups : public SPrintStat {
public:
    SPrintStatGroups()
        : SPrintStat(Side::kStructure, Side::kTable, tx::rec::StatistiquesClient::kBufferLength) {}
    CRangePrintTable Groups{Side::kTable, {Side::kCodeField}, {Side::kLabelField}, nullptr};
};

template <class Side> class StatGroupsPlay {
public:
    using Record = typename Side::Record;

    StatGroupsPlay(tx::report::SReport* context, SPrintStatGroups<Side>& job)
        : m_job(job), m_report(context), m_groups(job.Groups), m_line(Record::kBufferLength, 0) {}

    uint32_t Plain() {
        return Walk([this] {
            ReadInJobOrder(m_groups, m_job);
            m_groups.SetCondition(m_job.Filter);
            for (int32_t pos = m_groups.GetFirst(); pos >= 0 && m_played != 0;
                 pos = m_groups.GetNext())
                if (Compute())
                    PlayLine();
        });
    }

    // Per warehouse, each warehouse ranks its own records; the count of lines to print runs
    // over the warehouses in their order. A ranking the user stops ends the print there.
    uint32_t Ranked() {
        RankingProgress progress(Side::Title());
        return Walk([this, &progress] {
            std::vector<RankedCode> ranking;
            m_groups.SetKeyRange(0, nullptr, 0, nullptr, 0);
            for (int32_t pos = m_groups.GetFirst(); pos >= 0; pos = m_groups.GetNext()) {
                if (!progress.Show(Code(), Label())) {
                    m_played = 0;
                    m_stopped = true;
                    return;
                }
                if (Compute())
                    ranking.push_back({std::string(Code()),
                                       Side::Figure(Record(m_stat.GetBuffer()), m_job.Ranking)});
            }
            SortRanking(ranking, m_job.CountLeft(m_count));
            for (const RankedCode& ranked : ranking) {
                if (m_played == 0)
                    break;
                const std::string key = FixedKey(ranked.code, Side::kCodeWidth);
                if (m_groups.GetEqual(0, key.data(), int(key.size())) >= 0 && Compute())
                    PlayLine();
            }
        });
    }

private:
    void Bind() {
        m_job.BindOptions();
        BindTableRecord(m_job, m_groups);
        BindTableRecord(m_job, m_stat, m_line.data());
        BindTableRecord(m_job, m_depots);
        m_total.InitBuffer();
        m_totalStarted = false;
    }

    // `pass` once for every warehouse together, or for each warehouse of the job's range, each
    // closed by its subtotal; then the grand total.
    template <class Pass> uint32_t Walk(Pass pass) {
        Bind();
        const bool perDepot = Side::kPerDepot && m_job.DepotMode;
        PlayDepots(m_depots, perDepot, m_job.DepotFrom, m_job.DepotTo, [&](const char* depot) {
            m_depot = depot;
            m_passPrinted = false;
            pass();
            if (depot != nullptr && m_passPrinted && m_played != 0)
                PlayTotal(m_depotSum, tx::res::ids::kTotalDepot, Side::kDepotTotal);
            m_depot = nullptr;
            return m_played != 0 && m_job.CountLeft(m_count) != 0;
        });
        return Finish();
    }

    // The record's code leads it, its label follows.
    std::string_view Code() const {
        const char* code = reinterpret_cast<const char*>(m_groups.GetBuffer());
        return std::string_view(code, strnlen(code, Side::kCodeWidth));
    }
    const char* Label() const {
        return reinterpret_cast<const char*>(m_groups.GetBuffer()) + Side::kCodeWidth;
    }

    // The record's figures over the period; false without any.
    bool Compute() {
        m_stat.InitBuffer();
        return Side::Compute(m_stat, Code(), m_depot, m_job.Start, m_job.End);
    }

    void PlayLine() {
        if (m_depot != nullptr && !m_passPrinted &&
            (m_played = PlayDepotHeader(m_report, m_printed, Side::kDepotHeader)) == 0)
            return;
        if (!m_totalStarted) {
            // The totals keep the labels of the months; their figures start at 0.
            std::memcpy(m_total.GetBuffer(), m_stat.GetBuffer(), m_line.size());
            m_total.ResetCumuls();
            m_totalStarted = true;
        }
        if (!m_passPrinted) {
            std::memcpy(m_depotSum.GetBuffer(), m_total.GetBuffer(), m_line.size());
            m_depotSum.ResetCumuls();
        }
        Side::Add(m_total, m_stat);
        Side::Add(m_depotSum, m_stat);
        std::memcpy(m_line.data(), m_stat.GetBuffer(), m_line.size());
        FeedLineChart(m_report, Side::kChart, Chaine(Label()), Side::Months(Record(m_line.data())));
        m_played = m_report.PlayRecord(Side::kLineSection);
        m_printed = m_passPrinted = true;
        ++m_count;
    }

    // `sum` shown in the line, its chart titled `title`, played as `section`.
    void PlayTotal(typename Side::StatTable& sum, uint32_t title, int section) {
        std::memcpy(m_line.data(), sum.GetBuffer(), m_line.size());
        FeedTotalChart(m_report, title, Side::Months(Record(m_line.data())));
        m_played = m_report.PlayRecord(section);
    }

    // The grand total of the lines printed; nothing printed (which the user is told), or a
    // ranking stopped, ends no report.
    uint32_t Finish() {
        if (!m_printed && !m_stopped && m_played != 0)
            TellNothingToPrint();
        if (!m_printed || m_stopped)
            return 1;
        if (m_played != 0)
            PlayTotal(m_total, tx::res::ids::kTotalStock, Side::kTotalSection);
        m_report.End();
        return uint32_t(m_played);
    }

    SPrintStatGroups<Side>& m_job;
    TReportTarlen m_report;
    CRangePrintTable& m_groups;
    typename Side::StatTable m_stat, m_depotSum, m_total;
    CDepot m_depots;
    std::vector<unsigned char> m_line; // the record the report shows
    const char* m_depot = nullptr;     // the warehouse walked; none: every warehouse
    bool m_totalStarted = false;
    int m_played = 1;
    int32_t m_count = 0;        // lines printed
    bool m_printed = false;     // anything printed
    bool m_passPrinted = false; // lines printed in the warehouse walked
    bool m_stopped = false;     // the user stopped the ranking
};

template <class Side> uint32_t StatGroupsReport(tx::report::SReport* context) {
    return StatGroupsPlay<Side>(context, *static_cast<SPrintStatGroups<Side>*>(context->job))
        .Plain();
}

template <class Side> uint32_t StatGroupsRankedReport(tx::report::SReport* context) {
    return StatGroupsPlay<Side>(context, *static_cast<SPrintStatGroups<Side>*>(context->job))
        .Ranked();
}

// The print's dialog (its period page, then its range page) and report; false when cancelled.
template <class Side> bool PrintStatGroups() {
    auto job = std::make_unique<SPrintStatGroups<Side>>();
    const Chaine title = Side::Title();
    CDlgPrintStat dialog(Side::kTable, job.get(), std::make_unique<typename Side::Page>(), title);
    dialog.AddRangePage(std::make_unique<typename Side::RangePage>(), &job->Groups);
    if constexpr (Side::kPerDepot)
        dialog.OfferDepots();
    return RunStatPrint(std::move(job), dialog, title, &StatGroupsReport<Side>,
                        &StatGroupsRankedReport<Side>);
}

} // namespace tx::print::stats
