#include "print/stats/StatTiers.h"

#include "dictionary/rec/Client.h"
#include "dictionary/rec/Fourn.h"
#include "dictionary/rec/StatCli.h"
#include "dictionary/rec/StatFrn.h"
#include "dictionary/rec/StatistiquesClient.h"
#include "dictionary/rec/StatistiquesFourn.h"
#include "platform/dictionary/DRubricTable.h"
#include "print/options/SelectionPages.h"
#include "print/stats/StatCharts.h"
#include "print/stats/StatPrint.h"
#include "resources/StringIds.h"
#include "tables/stats/CStatCli.h"

#include <cstring>

namespace tx::print::stats {

namespace {

namespace ids = tx::res::ids;
enum TiersSection { kTiersLine = 0, kTiersTotal = 1 };

// What tells the customer print from the supplier print.
struct CustomerSide {
    using Parties = CRangePrintTable;
    using Record = tx::rec::Client;
    using Page = COptionClient;
    static constexpr const char* kCodeField = "sCliCode";
    static constexpr const char* kNameField = "sCliRaisonSoc";
    using Stat = tx::stats::CStatCli;
    using StatRecord = tx::rec::StatCli;
    static constexpr const char* kStructure = "StatistiquesClient";
    static constexpr uint32_t kTable = tx::rec::Client::kTable;
    static constexpr size_t kCodeWidth = tx::rec::Client::ksCliCodeWidth;
    static constexpr size_t kOptionsLength = tx::rec::StatistiquesClient::kBufferLength;
    static constexpr uint32_t kTitle = ids::kStatMensuellesClient;
    static tx::stats::ZoneTiers Zone() { return tx::stats::ZoneTiersClients<StatRecord>(); }
    static std::string_view Code(const Parties& parties) {
        return Record(parties.GetBuffer()).sCliCode();
    }
    static int Compute(Stat& stat, const Parties& parties, const EDate& start, const EDate& end) {
        return stat.CalcStat(Record(parties.GetBuffer()), start, end);
    }
    static constexpr uint32_t kChart = ids::kGraphiqueClient;
    static std::string_view Name(const Parties& parties) {
        return Record(parties.GetBuffer()).sCliRaisonSoc();
    }
    static MonthFigures Months(const StatRecord stat) {
        MonthFigures months;
        months.series = 2;
        for (size_t i = 0; i < 12; ++i) {
            months.turnover[i] = stat.ColNetHT(int(i));
            months.margin[i] = stat.ColMarge(int(i));
            months.labels[i] = std::string(stat.ColLibelles(int(i)));
        }
        return months;
    }
    static double Figure(const StatRecord stat, StatRanking ranking) {
        return ranking == StatRanking::Margin ? stat.PerMarge() : stat.PerNetHT();
    }
};

struct SupplierSide {
    using Parties = CRangePrintTable;
    using Record = tx::rec::Fourn;
    using Page = COptionFournisseur;
    static constexpr const char* kCodeField = "sFrnCode";
    static constexpr const char* kNameField = "sFrnRaisonSoc";
    using Stat = tx::stats::CStatFrn;
    using StatRecord = tx::rec::StatFrn;
    static constexpr const char* kStructure = "StatistiquesFourn";
    static constexpr uint32_t kTable = tx::rec::Fourn::kTable;
    static constexpr size_t kCodeWidth = tx::rec::Fourn::ksFrnCodeWidth;
    static constexpr size_t kOptionsLength = tx::rec::StatistiquesFourn::kBufferLength;
    static constexpr uint32_t kTitle = ids::kStatMensuellesFourn;
    static tx::stats::ZoneTiers Zone() { return tx::stats::ZoneTiersFournisseurs<StatRecord>(); }
    static std::string_view Code(const Parties& parties) {
        return Record(parties.GetBuffer()).sFrnCode();
    }
    static int Compute(Stat& stat, const Parties& parties, const EDate& start, const EDate& end) {
        return stat.CalcStat(Record(parties.GetBuffer()), start, end);
    }
    static constexpr uint32_t kChart = ids::kGraphiqueFournisseur;
    static std::string_view Name(const Parties& parties) {
        return Record(parties.GetBuffer()).sFrnRaisonSoc();
    }
    static MonthFigures Months(const StatRecord stat) {
        MonthFigures months;
        for (size_t i = 0; i < 12; ++i) {
            months.turnover[i] = stat.ColNetHT(int(i));
            months.labels[i] = std::string(stat.ColLibelles(int(i)));
        }
        return months;
    }
    static double Figure(const StatRecord stat, StatRanking) { return stat.PerNetHT(); }
};

template <class Side> class SPrintStatTiers : public SPrintStat {
public:
    SPrintStatTiers() : SPrintStat(Side::kStructure, Side::kTable, Side::kOptionsLength) {}
    CRangePrintTable Parties{Side::kTable, {Side::kCodeField}, {Side::kNameField}, nullptr};
};

template <class Side> class StatTiersPlay {
public:
    StatTiersPlay(tx::report::SReport* context, SPrintStatTiers<Side>& job)
        : m_job(job), m_report(context), m_parties(job.Parties), m_zone(Side::Zone()),
          m_line(Side::StatRecord::kBufferLength, 0), m_total(m_line.size(), 0) {}

    uint32_t Plain() {
        Bind();
        m_parties.SetKeyRange(std::max(m_job.KeyRange.key, 0), nullptr, 0, nullptr, 0);
        m_parties.SetOrder(m_job.Ascending != 0);
        m_parties.SetCondition(m_job.Filter);
        for (int32_t pos = m_parties.GetFirst(); pos >= 0 && m_played != 0;
             pos = m_parties.GetNext())
            if (Compute())
                PlayLine();
        return Finish();
    }

    uint32_t Ranked() {
        Bind();
        std::vector<RankedCode> ranking;
        m_parties.SetKeyRange(0, nullptr, 0, nullptr, 0);
        for (int32_t pos = m_parties.GetFirst(); pos >= 0; pos = m_parties.GetNext())
            if (Compute())
                ranking.push_back(
                    {std::string(Side::Code(m_parties)),
                     Side::Figure(typename Side::StatRecord(m_stat.GetBuffer()), m_job.Ranking)});
        SortRanking(ranking, m_job.TopCount);
        for (const RankedCode& ranked : ranking) {
            if (m_played == 0)
                break;
            const std::string key = FixedKey(ranked.code, Side::kCodeWidth);
            if (m_parties.GetEqual(0, key.data(), int(key.size())) >= 0 && Compute())
                PlayLine();
        }
        return Finish();
    }

private:
    void Bind() {
        m_job.BindOptions();
        tx::report::AddRubricToReport(m_parties.GetRubric()->GetName(), m_parties.GetBuffer(),
                                      m_job.ActivePrint());
        tx::report::AddRubricToReport(m_stat.GetRubric()->GetName(), m_line.data(),
                                      m_job.ActivePrint());
        tx::stats::ResetCumulsTiers(m_total.data(), m_zone);
    }

    // The party's figures over the period; false without any.
    bool Compute() {
        m_stat.InitBuffer();
        return Side::Compute(m_stat, m_parties, m_job.Start, m_job.End) != 0 && m_stat.HasStat();
    }

    void PlayLine() {
        tx::stats::AddCumulsTiers(m_total.data(), m_stat.GetBuffer(), m_zone);
        std::memcpy(m_line.data(), m_stat.GetBuffer(), m_line.size());
        FeedLineChart(m_report, Side::kChart, Chaine(std::string(Side::Name(m_parties)).c_str()),
                      Side::Months(typename Side::StatRecord(m_line.data())));
        m_played = m_report.PlayRecord(kTiersLine);
        m_printed = true;
    }

    uint32_t Finish() {
        if (!m_printed)
            return 0;
        if (m_played != 0) {
            std::memcpy(m_line.data(), m_total.data(), m_line.size());
            FeedTotalChart(m_report, ids::kTotalStock,
                           Side::Months(typename Side::StatRecord(m_line.data())));
            m_played = m_report.PlayRecord(kTiersTotal);
        }
        m_report.End();
        return uint32_t(m_played);
    }

    SPrintStatTiers<Side>& m_job;
    TReportTarlen m_report;
    CRangePrintTable& m_parties;
    typename Side::Stat m_stat;
    const tx::stats::ZoneTiers m_zone;
    std::vector<unsigned char> m_line; // the record the report shows
    std::vector<unsigned char> m_total;
    int m_played = 1;
    bool m_printed = false;
};

template <class Side> uint32_t StatTiersReport(tx::report::SReport* context) {
    return StatTiersPlay<Side>(context, *static_cast<SPrintStatTiers<Side>*>(context->job)).Plain();
}

template <class Side> uint32_t StatTiersRankedReport(tx::report::SReport* context) {
    return StatTiersPlay<Side>(context, *static_cast<SPrintStatTiers<Side>*>(context->job))
        .Ranked();
}

template <class Side, class Page> bool PrintStatTiers() {
    auto job = std::make_unique<SPrintStatTiers<Side>>();
    CDlgPrintStat dialog(Side::kTable, job.get(), std::make_unique<Page>(), Side::kTitle);
    dialog.AddRangePage(std::make_unique<typename Side::Page>(), &job->Parties);
    return RunStatPrint(std::move(job), dialog, Side::kTitle, &StatTiersReport<Side>,
                        &StatTiersRankedReport<Side>);
}

} // namespace

bool PrintStatClients() {
    return PrintStatTiers<CustomerSide, COperiodeMensuelleClient>();
}

bool PrintStatFournisseurs() {
    return PrintStatTiers<SupplierSide, COptionPeriodeStatFrn>();
}

} // namespace tx::print::stats
