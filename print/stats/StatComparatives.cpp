/*
 * Compares the amounts of customers or suppliers over four periods, printing the accounts from the
 * largest total down. One set of templates serves both prints, and a Side structure supplies the
 * table, fields, titles and document kinds. The dialog fills the job, then StatComparativesPlay
 * binds the buffers, adds the lines into the job's work table, sorts copies of its records in
 * memory and plays them. The work table's buffer is shared by account lines and totals: whatever
 * is to be printed is first copied into it, and a total puts back what it displaced.
 */
#include "print/stats/StatComparatives.h"

#include "core/ResourceText.h"
#include "dictionary/rec/Article.h"
#include "dictionary/rec/Client.h"
#include "dictionary/rec/Fourn.h"
#include "dictionary/rec/KRstat.h"
#include "dictionary/rec/Ligne.h"
#include "dictionary/rec/StatsComparatives.h"
#include "documents/CLigne.h"
#include "documents/CPiece.h"
#include "platform/engine/ESchema.h"
#include "print/framework/NothingToPrint.h"
#include "print/options/OptionPrintDepots.h"
#include "print/options/RangeFilters.h"
#include "print/options/RangePrintTable.h"
#include "print/options/RangeValuesPages.h"
#include "print/options/SelectionPages.h"
#include "print/stats/StatCharts.h"
#include "print/stats/StatPeriodsPage.h"
#include "print/stats/StatPrint.h"
#include "resources/StringIds.h"
#include "tables/base/AppTables.h"
#include "tables/reference/CDepot.h"
#include "tables/stats/TablesTravail.h"
#include "windows/InPlaceControl.h"
#include "windows/bound/EEdit.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace tx::print::stats {

namespace {

namespace ids = tx::res::ids;
using tx::rec::KRstat;
using tx::rec::Ligne;

constexpr size_t kComparedPeriods = 4;
enum ComparativeSection {
    kComparativeDepotHeader = 0,
    kComparativeLine = 1,
    kComparativeDepotTotal = 2,
    kComparativeTotal = 3
};
// The day, month and year of the period labels ("Du 01/01/2026 Au 31/03/2026").
constexpr int kPeriodLabelDateStyle = 1;
// Lines of any other kind are left out of the amounts.
constexpr uint8_t kItemLineKind = 1;

// What tells the customers' print from the suppliers'.
struct ComparativeCustomers {
    using Page = COptionClient;
    static constexpr uint32_t kTable = tx::rec::Client::kTable;
    static constexpr const char* kCodeField = "sCliCode";
    static constexpr const char* kNameField = "sCliRaisonSoc";
    static constexpr size_t kCodeWidth = tx::rec::Client::ksCliCodeWidth;
    static constexpr const char* kStructure = "StatsComparatives";
    static constexpr uint32_t kTitle = ids::kStatComparatives;
    static constexpr uint32_t kChart = ids::kGraphiqueClient;
    // The options' turnover bounds.
    static constexpr uint32_t kMinimumVariable = 59523, kMaximumVariable = 59524;
    // Invoices, then till receipts.
    static constexpr char kKinds[] = {23, 24};
    // The cast is there because the record class takes a mutable pointer; nothing is written. Both
    // users of Code and Name copy the text into a string of their own, so it no longer depends on
    // the table's buffer.
    static std::string_view Code(const unsigned char* record) {
        return tx::rec::Client(const_cast<unsigned char*>(record)).sCliCode();
    }
    static std::string_view Name(const unsigned char* record) {
        return tx::rec::Client(const_cast<unsigned char*>(record)).sCliRaisonSoc();
    }
};

struct ComparativeSuppliers {
    using Page = COptionFournisseur;
    static constexpr uint32_t kTable = tx::rec::Fourn::kTable;
    static constexpr const char* kCodeField = "sFrnCode";
    static constexpr const char* kNameField = "sFrnRaisonSoc";
    static constexpr size_t kCodeWidth = tx::rec::Fourn::ksFrnCodeWidth;
    static constexpr const char* kStructure = "StatsComparativesFrn";
    static constexpr uint32_t kTitle = ids::kStatComparativesFourn;
    static constexpr uint32_t kChart = ids::kGraphiqueFournisseur;
    static constexpr uint32_t kMinimumVariable = 59533, kMaximumVariable = 59534;
    // Supplier invoices.
    static constexpr char kKinds[] = {12};
    static std::string_view Code(const unsigned char* record) {
        return tx::rec::Fourn(const_cast<unsigned char*>(record)).sFrnCode();
    }
    static std::string_view Name(const unsigned char* record) {
        return tx::rec::Fourn(const_cast<unsigned char*>(record)).sFrnRaisonSoc();
    }
};

// Everything the dialog chooses and the report needs. Customers and suppliers use the same
// StatsComparatives record layout; the structure name and the variables of the bounds differ by
// Side.
template <class Side> class SPrintStatComparative : public SPrintOption {
public:
    SPrintStatComparative() : Options(tx::rec::StatsComparatives::kBufferLength, 0) {
        TableNumber = int32_t(KRstat::kTable);
        ReportName = Side::kStructure;
    }
    tx::rec::StatsComparatives Rec() { return tx::rec::StatsComparatives(Options.data()); }
    // Leaves the turnover bounds alone, since the page's edits write them straight into Options.
    // Clearing or rebuilding the record here would lose what was typed.
    void FillOptions() {
        for (size_t k = 0; k < kComparedPeriods; ++k) {
            Rec().SetDebutPeriode(int(k), Periods[k].start);
            Rec().SetFinPeriode(int(k), Periods[k].end);
        }
        Rec().SetEnMilliers(InThousands);
    }

    std::array<StatPeriod, kComparedPeriods> Periods;
    // Its storage must stay where it is while the dialog is open, because the edits are bound to
    // its address; resizing it would leave them pointing at freed memory.
    std::vector<unsigned char> Options; // the turnover bounds are typed into it
    CRangePrintTable Parties{Side::kTable, {Side::kCodeField}, {Side::kNameField}, nullptr};
    CItemRangeTable Items;
    bool ItemFilter = false;
    // Per warehouse: the lines of the warehouses from `DepotFrom` to `DepotTo`, grouped by
    // warehouse.
    bool DepotMode = false;
    // Set when warehouses are asked for, and read only while DepotMode is true.
    Chaine DepotFrom, DepotTo;
    tx::stats::CKRstat Work;
};

// Four quarters ending with the current month: period 4 is this month and the two before it,
// period 3 the three months before those, and so on.
void DefaultComparedPeriods(std::array<StatPeriod, kComparedPeriods>& periods) {
    EDate month;
    month.Today();
    // Starting from the first of the month keeps the month steps exact, as a day such as the 31st
    // does not exist in every month.
    month.day = 1;
    // In May 2026 period 4 runs from 1 March to 31 May. The last step then moves to 1 February, so
    // period 3 runs from 1 December 2025 to 28 February, period 2 from 1 September to 30 November
    // and period 1 from 1 June to 31 August.
    for (size_t k = kComparedPeriods; k-- > 0;) {
        periods[k].end = month;
        periods[k].end.SetLastDayOfMonth();
        month.SetNbMonths(-2);
        periods[k].start = month;
        month.SetNbMonths(-1);
    }
}

// The four periods, each with its period combo, the bounds of the totals printed and the
// amounts in thousands.
class COptionStatComparatives : public CStatPeriodsPage {
public:
    static constexpr UINT kTemplate = 4043;
    enum : UINT { IDC_TURNOVER_FROM = 7403, IDC_TURNOVER_TO = 7404 };
    COptionStatComparatives()
        : CStatPeriodsPage(kTemplate, {{"Stat.Comp Date1", 25265, 25267, 25379},
                                       {"Stat.Comp Date2", 7411, 7412, 7400},
                                       {"Stat.Comp Date3", 7413, 7414, 7401},
                                       {"Stat.Comp Date4", 7415, 7416, 7402}}) {}

    // Binds the periods and the bounds (variables of the options record `options`).
    void SetPeriodes(StatPeriod* periods, unsigned char* options, uint32_t minimum,
                     uint32_t maximum) {
        // The periods are set before the dictionary is looked up, so they work even without one;
        // the two bounds then stay unbound and TakeBounds passes over them.
        SetPeriods(periods);
        const DDico* dico = ESchema::Current() != nullptr ? ESchema::Current()->GetDico() : nullptr;
        if (dico == nullptr)
            return;
        // Binding ties the edit to its variable inside the options record, and ValueInString then
        // shows the value held there. An edit whose binding fails is left as it is.
        for (auto [edit, variable] : {std::pair{&m_minimum, minimum}, {&m_maximum, maximum}})
            if (edit->BindVariable(*dico, variable, options))
                edit->ValueInString();
    }
    // The bounds as typed; false when one is refused (the user was told).
    bool TakeBounds() {
        // Stops at the first refused bound, so the user deals with one at a time. An edit without
        // a window or a variable cannot block the print.
        for (EEdit* edit : {&m_minimum, &m_maximum})
            if (edit->IsWindow() && edit->IsBound() && !edit->ValidateOnLeave(nullptr))
                return false;
        return true;
    }

protected:
    BOOL OnInitDialog() override {
        // The base class runs first so that the template's controls exist before the two edits
        // take their places.
        CStatPeriodsPage::OnInitDialog();
        tx::windows::CreateInPlaceOf(m_minimum, *this, IDC_TURNOVER_FROM);
        tx::windows::CreateInPlaceOf(m_maximum, *this, IDC_TURNOVER_TO);
        return TRUE;
    }

private:
    EEdit m_minimum, m_maximum;
};

template <class Side> class CDlgPrintStatComparatives : public CPrintDlg {
public:
    explicit CDlgPrintStatComparatives(SPrintStatComparative<Side>* job)
        : CPrintDlg(KRstat::kTable, job), m_job(job) {
        // Set before the page receives the array in OnInitDialog, so it starts from filled
        // periods.
        DefaultComparedPeriods(job->Periods);
        AddPage(&m_periods);
        m_sheet.AddPage(&m_parties);
        m_sheet.AddPage(&m_items);
        // The page may be absent, in which case the pointer stays null and is passed on as such in
        // ValidateOptions.
        if ((m_generics = GenericItemsPage()))
            m_sheet.AddPage(m_generics.get());
        // With a single warehouse the page is not created, and DepotMode then stays false.
        if (AppTables::Get().PlusieursDepots()) {
            m_depots = std::make_unique<COptionPrintDepots>();
            AddPage(m_depots.get());
        }
        SetReportTitle(tx::core::ResourceText(Side::kTitle));
    }

    bool ValidateOptions() override {
        // The bounds are checked before anything else, so a refused one returns to the dialog with
        // the job's ranges and periods not yet touched.
        if (!m_periods.TakeBounds())
            return false;
        CPrintDlg::ValidateOptions();
        m_periods.SavePeriods();
        if (m_parties.IsActivated() && m_parties.IsWindow())
            m_job->Parties.SetRange(m_parties.TakeRange());
        m_job->ItemFilter = m_items.IsActivated() && m_items.IsWindow();
        if (m_job->ItemFilter)
            m_job->Items.SetRange(m_items.TakeRange());
        // Generic item bounds go into the same item table, so they switch the item filter on even
        // when the items page was never opened.
        if (TakeGenericBounds(m_generics.get(), m_job->Items))
            m_job->ItemFilter = true;
        m_job->DepotMode = m_depots && m_depots->GetDepotRange(m_job->DepotFrom, m_job->DepotTo);
        // Comes after SavePeriods, because it copies the job's periods into the record the report
        // prints.
        m_job->FillOptions();
        return true;
    }

protected:
    BOOL OnInitDialog() override {
        CPrintDlg::OnInitDialog();
        m_periods.SetPeriodes(m_job->Periods.data(), m_job->Options.data(), Side::kMinimumVariable,
                              Side::kMaximumVariable);
        if (m_depots)
            m_depots->SetRegKey(GetReportTitle());
        return TRUE;
    }

private:
    SPrintStatComparative<Side>* m_job;
    COptionStatComparatives m_periods;
    typename Side::Page m_parties;
    COptionArticle m_items;
    std::unique_ptr<COptionArticleGenerique> m_generics; // in a dossier with ranges
    std::unique_ptr<COptionPrintDepots> m_depots;
};

template <class Side> class StatComparativesPlay {
public:
    StatComparativesPlay(tx::report::SReport* context, SPrintStatComparative<Side>& job)
        : m_job(job), m_report(context), m_work(job.Work), m_total(KRstat::kBufferLength, 0),
          m_depotTotal(KRstat::kBufferLength, 0) {}

    // 0 when the last play went through or nothing was played, 1 when a play failed.
    uint32_t Play() {
        // The order matters: Bind prepares the period labels that the charts use, and PrintRanked
        // can sort only once Accumulate has added every line.
        Bind();
        Accumulate();
        PrintRanked();
        return m_played != 0 ? 0 : 1;
    }

private:
    void Bind() {
        AddRecordToReport(&m_job, m_job.Options.data());
        AddInfosToReport(&m_job);
        // The labels are built once, then serve as chart headers for each account and as point
        // texts on the totals.
        for (size_t k = 0; k < kComparedPeriods; ++k) {
            const StatPeriod& period = m_job.Periods[k];
            m_labels[k].FormatRes(ids::kDuAu,
                                  period.start.DateToString(kPeriodLabelDateStyle).c_str(),
                                  period.end.DateToString(kPeriodLabelDateStyle).c_str());
        }
        BindTableRecord(m_job, m_job.Parties);
        BindTableRecord(m_job, m_work);
        BindTableRecord(m_job, m_job.Items);
        BindTableRecord(m_job, m_lines);
        BindTableRecord(m_job, m_documents);
        BindTableRecord(m_job, m_depots);
    }

    // Each account's item lines of each period into its work record.
    void Accumulate() {
        CRangePrintTable& parties = m_job.Parties;
        // Key 0 is the account code, the same key PrintRanked uses to find an account again.
        parties.SetKeyRange(0, nullptr, 0, nullptr, 0);
        for (int32_t pos = parties.GetFirst(); pos >= 0; pos = parties.GetNext()) {
            const std::string code(Side::Code(parties.GetBuffer()));
            for (size_t k = 0; k < kComparedPeriods; ++k) {
                const StatPeriod& period = m_job.Periods[k];
                // A period with an invalid date is skipped for each account, so no line is added
                // to its amount and the other periods still print.
                if (!period.start.IsValid() || !period.end.IsValid())
                    continue;
                // The lines are read again for each period and kind: for a customer with four
                // valid periods that is 4 x 2 = 8 passes, for a supplier 4. A line dated within
                // two overlapping periods counts in both.
                for (const char kind : Side::kKinds)
                    AccumulateLines(code, kind, int(k));
            }
        }
    }

    // The account's lines of document `kind` within period `k`, read by account and kind.
    void AccumulateLines(const std::string& code, char kind, int k) {
        // The key is the account code at its full width followed by the kind byte. The fixed width
        // keeps that byte in its place whatever the length of the code.
        std::string key = FixedKey(code, Side::kCodeWidth);
        key += kind;
        const StatPeriod& period = m_job.Periods[size_t(k)];
        m_lines.SetKeyRange(2, key.data(), int(key.size()), nullptr, 0);
        for (int32_t at = m_lines.GetFirst(); at >= 0; at = m_lines.GetNext()) {
            const Ligne line(m_lines.GetBuffer());
            // The tests on the line itself come first, then the one that reads the item.
            // LineAmountsFromDocument stands last, so it is called just for lines that passed the
            // others, and its refusal drops the line too.
            if (!period.Holds(line.DateLigne()) || line.TypeLigne() != kItemLineKind ||
                (m_job.DepotMode &&
                 !DepotWithin(line.CodeDepot(), m_job.DepotFrom, m_job.DepotTo)) ||
                !ItemKept(line) || !LineAmountsFromDocument(m_lines, m_documents, true))
                continue;
            m_work.AddLigne(k, line, m_job.InThousands != 0, m_job.DepotMode);
        }
    }

    // Whether the line's item is within the items page's bounds; an item that cannot be read
    // is not filtered out.
    bool ItemKept(const Ligne& line) {
        if (!m_job.ItemFilter)
            return true;
        const std::string key = FixedKey(line.CodeArticle(), tx::rec::Article::kCodeWidth);
        return m_job.Items.GetEqual(0, key.data(), int(key.size())) < 0 || m_job.Items.IsInFilter();
    }

    // The work records by warehouse, then by their total, largest first, equal totals in
    // account order.
    std::vector<std::vector<unsigned char>> Ranking() {
        // Whole records are copied because each read overwrites the table's one buffer.
        std::vector<std::vector<unsigned char>> records;
        for (int32_t pos = m_work.GetFirst(); pos >= 0; pos = m_work.GetNext())
            records.emplace_back(m_work.GetBuffer(), m_work.GetBuffer() + KRstat::kBufferLength);
        // Warehouse comes before amount: A with 300, B with 900 and A with 500 are ordered A 500,
        // A 300, B 900. StartDepot relies on this, since it opens a new group at each change of
        // code.
        std::stable_sort(records.begin(), records.end(), [](const auto& a, const auto& b) {
            const KRstat first(const_cast<unsigned char*>(a.data()));
            const KRstat second(const_cast<unsigned char*>(b.data()));
            if (first.CodeDepot() != second.CodeDepot())
                return first.CodeDepot() < second.CodeDepot();
            if (first.Total() != second.Total())
                return first.Total() > second.Total();
            return first.CodeTiers() < second.CodeTiers();
        });
        return records;
    }

    // Two zeros mean that no bounds were set. Otherwise both ends are included: from 1000 to 5000,
    // a total of 5000 is kept and 5001 is not.
    bool WithinBounds(double total) {
        const tx::rec::StatsComparatives options(m_job.Options.data());
        if (options.CAMini() == 0 && options.CAMaxi() == 0)
            return true;
        return total >= options.CAMini() && total <= options.CAMaxi();
    }

    void PrintRanked() {
        int32_t rank = 0;
        for (const std::vector<unsigned char>& record : Ranking()) {
            // The sorted copy goes back into the work table's buffer, which the calculations, the
            // chart and the report section all work from.
            std::memcpy(m_work.GetBuffer(), record.data(), record.size());
            if (!WithinBounds(m_work.Rec().Total()))
                continue;
            // The code is passed as a string of its own, because the subtotal played inside
            // StartDepot overwrites the buffer it comes from for a while.
            if (m_job.DepotMode && !StartDepot(std::string(m_work.Rec().CodeDepot())))
                return;
            const std::string key = FixedKey(m_work.Rec().CodeTiers(), Side::kCodeWidth);
            // Accumulate left another account in this buffer, so the right one is read again. If
            // it cannot be found the buffer is blanked, so that its line does not carry another
            // account's name.
            if (m_job.Parties.GetEqual(0, key.data(), int(key.size())) < 0)
                m_job.Parties.InitBuffer();
            // The rank counts the accounts within the bounds and runs on from one warehouse to the
            // next: after two accounts in the first, the second begins at 3.
            m_work.CalcEvolutions(++rank);
            FeedPeriodsChart(m_report, Side::kChart,
                             Chaine(std::string(Side::Name(m_job.Parties.GetBuffer())).c_str()),
                             Figures(m_work.Rec()), false);
            m_played = m_report.PlayRecord(kComparativeLine);
            if (m_played == 0)
                return;
            m_printed = true;
            // Added after a successful play, so the totals hold just the accounts printed. The
            // warehouse sum is kept up without DepotMode too, but is not played then.
            m_work.AddToTotaux(m_total.data());
            m_work.AddToTotaux(m_depotTotal.data());
        }
        if (!m_printed) {
            // No account within the choices: said, rather than no file and no word.
            tx::print::TellNothingToPrint();
            return;
        }
        // StartDepot prints a subtotal when the warehouse changes; the last warehouse has no
        // successor, so its subtotal is played here, ahead of the grand total.
        if (m_job.DepotMode && !PlayTotal(m_depotTotal, ids::kTotalDepot, kComparativeDepotTotal))
            return;
        if (PlayTotal(m_total, ids::kTotalStock, kComparativeTotal))
            m_report.End();
    }

    // Before the first line of a warehouse: the last one's subtotal, then the warehouse's header
    // on a page of its own. False when a play failed.
    bool StartDepot(const std::string& depot) {
        // m_printed is tested as well because m_depot starts empty: a first warehouse with an
        // empty code would match it and lose its header.
        if (m_printed && depot == m_depot)
            return true;
        if (m_printed) {
            if (!PlayTotal(m_depotTotal, ids::kTotalDepot, kComparativeDepotTotal))
                return false;
            // Cleared after it has been played and before the new warehouse's first line is added,
            // otherwise each subtotal would include the ones before it.
            std::fill(m_depotTotal.begin(), m_depotTotal.end(), 0);
        }
        const std::string key = FixedKey(depot, CDepot::kCodeLength);
        if (m_depots.GetEqual(0, key.data(), int(key.size())) < 0)
            m_depots.InitBuffer();
        m_depot = depot;
        // m_printed tells the header whether anything was printed before it.
        m_played = PlayDepotHeader(m_report, m_printed, kComparativeDepotHeader);
        return m_played != 0;
    }

    // A total (`sum`) in the work record's place, its chart titled `title`; false when the play
    // failed.
    bool PlayTotal(const std::vector<unsigned char>& sum, uint32_t title, int section) {
        // When StartDepot calls this, the buffer already holds the next account to print. It is
        // saved here and put back after the play, even a failed one, or that account's line would
        // show the subtotal's figures.
        const std::vector<unsigned char> kept(m_work.GetBuffer(),
                                              m_work.GetBuffer() + KRstat::kBufferLength);
        std::memcpy(m_work.GetBuffer(), sum.data(), sum.size());
        // The chart is fed before the section is played, and with the labels on its points, unlike
        // the accounts' charts.
        FeedPeriodsChart(m_report, ids::kGraphiqueTotal, tx::core::ResourceText(title),
                         Figures(m_work.Rec()), true);
        m_played = m_report.PlayRecord(section);
        std::memcpy(m_work.GetBuffer(), kept.data(), kept.size());
        return m_played != 0;
    }

    // Takes the figures from whichever record it is given, an account's or a total's. Bind must
    // have run, as the labels come from there.
    PeriodFigures Figures(const KRstat record) const {
        PeriodFigures figures;
        for (size_t k = 0; k < kComparedPeriods; ++k) {
            figures.amounts[k] = record.MontantPeriode(int(k));
            figures.labels[k] = m_labels[k];
        }
        return figures;
    }

    SPrintStatComparative<Side>& m_job;
    TReportTarlen m_report;
    // A reference to the job's table, so the amounts gathered by Accumulate live in the job and
    // not in this object.
    tx::stats::CKRstat& m_work;
    CLigne m_lines;
    CPiece m_documents;
    std::array<Chaine, kComparedPeriods> m_labels;
    CDepot m_depots;
    std::vector<unsigned char> m_total;      // the grand total's image
    std::vector<unsigned char> m_depotTotal; // the warehouse subtotal's image
    std::string m_depot;                     // the warehouse of the lines printed last
    // The result of the last play, 0 once one has failed; it starts at 1 so that a run without any
    // play does not count as a failure.
    int m_played = 1;
    bool m_printed = false;
};

template <class Side> uint32_t StatComparativesReport(tx::report::SReport* context) {
    return StatComparativesPlay<Side>(context,
                                      *static_cast<SPrintStatComparative<Side>*>(context->job))
        .Play();
}

// Joins the job, dialog and report function of one Side; all three must be of the same Side,
// because the report casts the job pointer back to that type unchecked.
template <class Side> bool PrintComparatives() {
    return RunJobDialog<SPrintStatComparative<Side>, CDlgPrintStatComparatives<Side>>(
        tx::core::ResourceText(Side::kTitle), &StatComparativesReport<Side>);
}

} // namespace

bool PrintStatComparatives() {
    return PrintComparatives<ComparativeCustomers>();
}

bool PrintStatComparativesFourn() {
    return PrintComparatives<ComparativeSuppliers>();
}

} // namespace tx::print::stats
