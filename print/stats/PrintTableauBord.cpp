#include "print/stats/PrintTableauBord.h"

#include "core/LanguageInfos.h"
#include "core/ResourceText.h"
#include "core/Rounding.h"
#include "dictionary/rec/TableauB.h"
#include "dictionary/rec/TableauBord.h"
#include "platform/os/RegKey.h"
#include "platform/ui/Controls.h"
#include "print/framework/PrintDefaultPage.h"
#include "print/framework/PrintDlg.h"
#include "print/framework/PrintJob.h"
#include "print/framework/PrintServices.h"
#include "print/stats/StatPrint.h"
#include "resources/StringIds.h"
#include "tables/reference/CTableauBord.h"
#include "windows/InPlaceControl.h"
#include "windows/controls/DateEdits.h"
#include "windows/controls/PeriodCombo.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

namespace tx::print::stats {

namespace ids = tx::res::ids;
using tx::rec::TableauB;
using tx::rec::TableauBord;

namespace {

// The years' figures as the models read them ("TableauB"): the range, then up to ten year
// summaries, each with its months' turnover, margin and evolution one after the other.
class DashboardFigures {
public:
    static constexpr int kSummaries = 10;
    enum Measure : uint32_t {
        kTurnover = TableauB::kCA1Offset,
        kMargin = TableauB::kMarge1Offset,
        kEvolution = TableauB::kEvolution1Offset
    };

    unsigned char* Data() { return m_bytes.data(); }
    TableauB Rec() { return TableauB(m_bytes.data()); }
    void Clear() { std::fill(m_bytes.begin(), m_bytes.end(), 0); }
    // The summaries are record bytes with no alignment of their own: read and written whole.
    double Get(Measure measure, int year, int month) const {
        double value;
        std::memcpy(&value, m_bytes.data() + Offset(measure, year, month), sizeof value);
        return value;
    }
    void Set(Measure measure, int year, int month, double value) {
        std::memcpy(m_bytes.data() + Offset(measure, year, month), &value, sizeof value);
    }

private:
    static size_t Offset(Measure measure, int year, int month) {
        return size_t(measure) + size_t(year) * TableauB::kAnneeStride + 8u * size_t(month);
    }

    std::vector<unsigned char> m_bytes = std::vector<unsigned char>(TableauB::kBufferLength, 0);
};

// The job: the range of years, the summaries the report fills, the copy of the dashboard it
// reads and whether turnovers are printed in thousands.
class SPrintTableauBord : public SPrintOption {
public:
    SPrintTableauBord() {
        TableNumber = int32_t(CTableauBord::kTable);
        ReportName = "TableauB";
        CopyDossierDashboard();
    }

    EDate Start, End;
    DashboardFigures Figures;
    CTableauBordTemp Temp;
    bool Thousands = false;

private:
    // The years the company dashboard chose when it asks for the print, else the open
    // dossier's customer years under the company name the main window shows.
    void CopyDossierDashboard() {
        if (CTableauBord* chosen = DashboardPrintSource::Current();
            chosen != nullptr && chosen->GetFirst() >= 0) {
            Temp.CopyYears(*chosen, -1, nullptr);
            return;
        }
        const PrintHost& host = GetPrintHost();
        const Chaine company = host.companyName ? host.companyName() : Chaine();
        CTableauBord dashboard;
        Temp.CopyYears(dashboard, CTableauBord::kTypeClients, company.c_str());
    }
};

// Template 4464: the years "&De :" and "&A :", "&C.A. en K" and the model.
class COptionPeriodeTableauBord : public CPrintDefaultPage {
public:
    static constexpr UINT kTemplate = 4464;
    enum : UINT { IDC_START = 25265, IDC_END = 25267, IDC_THOUSANDS = 26105 };
    COptionPeriodeTableauBord() : CPrintDefaultPage(kTemplate) {}

    // Ties the year pickers to the job's dates, restored from "Date Début" and "Date Fin" kept
    // under `keyName`; an invalid date becomes today.
    void SetPeriode(sDate* start, sDate* end, const Chaine& keyName) {
        m_start = start;
        m_end = end;
        m_keyName = keyName;
        for (sDate* date : {start, end}) {
            if (!date->IsValid())
                date->Today();
        }
        if (!keyName.IsEmpty()) {
            EComboDefaultDate::ReadSavedDate(keyName, kStartValue, *start);
            EComboDefaultDate::ReadSavedDate(keyName, kEndValue, *end);
        }
        m_startEdit.BindDate(start);
        m_endEdit.BindDate(end);
    }
    bool Thousands() const { return m_thousands; }

protected:
    BOOL OnInitDialog() override {
        CPrintDefaultPage::OnInitDialog();
        tx::windows::CreateInPlaceOf(m_startEdit, *this, IDC_START);
        tx::windows::CreateInPlaceOf(m_endEdit, *this, IDC_END);
        // The pickers show and take the years alone ("2026"), not the days kept in the dates.
        m_startEdit.InitControl();
        m_endEdit.InitControl();
        // The company dashboard window keeps the choice; this page only starts from it.
        m_thousands = ERegValue(ERegKey(kRegAppUser, "Tableau Bord"), "KF").Get(0) != 0;
        if (CWnd* box = GetDlgItem(IDC_THOUSANDS))
            box->SendMessage(BM_SETCHECK, WPARAM(m_thousands ? 1 : 0));
        return TRUE;
    }
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
        if (LOWORD(wParam) == IDC_THOUSANDS && HIWORD(wParam) == BN_CLICKED) {
            m_thousands = !m_thousands;
            return TRUE;
        }
        return CPrintDefaultPage::OnCommand(wParam, lParam);
    }
    // Whole years: 1 January of the start year to 31 December of the end year, kept for the
    // next run.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == tx::print::kMsgApplyOptions) {
            const LRESULT result = CPrintDefaultPage::WindowProc(message, wParam, lParam);
            if (m_start != nullptr && !m_keyName.IsEmpty()) {
                *m_start = sDate(1, 1, m_start->year);
                *m_end = sDate(31, 12, m_end->year);
                EComboDefaultDate::SaveDate(m_keyName, kStartValue, *m_start);
                EComboDefaultDate::SaveDate(m_keyName, kEndValue, *m_end);
            }
            return result;
        }
        if (message == kMsgYearChanged) {
            if (CPrintDlg* dialog = GetPrintDlg())
                dialog->PostMessage(kMsgYearChanged, wParam, lParam);
            return 0;
        }
        return CPrintDefaultPage::WindowProc(message, wParam, lParam);
    }

private:
    static constexpr UINT kMsgYearChanged = 2125;
    static constexpr const char* kStartValue = "Date D\xE9"
                                               "but";
    static constexpr const char* kEndValue = "Date Fin";

    YearEdit m_startEdit, m_endEdit;
    sDate* m_start = nullptr;
    sDate* m_end = nullptr;
    bool m_thousands = false;
};

class CPrintTableauBord : public CPrintDlg {
public:
    explicit CPrintTableauBord(SPrintTableauBord* job)
        : CPrintDlg(CTableauBord::kTable, job), m_job(job) {
        job->Start = EDate();
        job->End = EDate();
        job->Figures.Clear();
        AddPage(&m_page);
        SetReportTitle(Title());
    }
    static Chaine Title() { return tx::core::ResourceText(ids::kImpressionTableauBord); }

    bool ValidateOptions() override {
        CPrintDlg::ValidateOptions();
        m_job->Thousands = m_page.Thousands();
        return true;
    }

protected:
    BOOL OnInitDialog() override {
        CPrintDlg::OnInitDialog();
        SetWindowText(Title().c_str());
        m_page.SetPeriode(&m_job->Start, &m_job->End, Title());
        return TRUE;
    }

private:
    SPrintTableauBord* m_job;
    COptionPeriodeTableauBord m_page;
};

class TableauBordPlay {
public:
    TableauBordPlay(tx::report::SReport* context, SPrintTableauBord& job)
        : m_job(job), m_report(context), m_temp(job.Temp), m_figures(job.Figures) {
        m_sum.InitBuffer();
    }

    // 0 when the last play succeeded or nothing was played, 1 when a play failed.
    uint32_t Play() {
        Bind();
        const int16_t first = m_job.Start.year, last = m_job.End.year;
        if (first == last)
            m_temp.SetRangeTypeAnnee(CTableauBord::kTypeClients, first);
        else
            m_temp.SetRangeType(CTableauBord::kTypeClients);
        int years = 0;
        for (int32_t at = m_temp.GetFirst(); at >= 0 && m_ok; at = m_temp.GetNext()) {
            TableauBord year = m_temp.Rec();
            if (year.Annee() < first || year.Annee() > last)
                continue;
            m_sum.Rec().SetRaisonSociale(year.RaisonSociale());
            m_sum.AddCumuls(m_temp.GetBuffer());
            PlayYear(years);
            ++years;
        }
        if (m_ok && years > 1)
            PlayYears(years);
        if (m_ok && m_played)
            m_report.End();
        else if (m_ok)
            TellNothingToPrint();
        return m_ok ? 0 : 1;
    }

private:
    void Bind() {
        m_figures.Rec().SetDateDebut(m_job.Start);
        m_figures.Rec().SetDateFin(m_job.End);
        AddRecordToReport(&m_job, nullptr);
        AddInfosToReport(&m_job);
        BindTableRecord(m_job, m_temp);
        // The summaries fill as the years play: the models read the job's own figures.
        tx::report::AddRubricToReport(m_job.ReportName, m_figures.Data(), m_job.ActivePrint());
    }

    // A year's line: its months (in thousands when asked, whole), totals and labels, added to
    // its summary when it is one of the first ten, and its chart.
    void PlayYear(int index) {
        TableauBord year = m_temp.Rec();
        const int summary = index < DashboardFigures::kSummaries ? index : -1;
        if (summary >= 0)
            m_figures.Rec().SetAnnee(summary, year.Annee());
        Chaine title;
        title.Format("%d", int(year.Annee()));
        WorkMonths(year, ids::kGraphiqueTableauBord, title, "%s %d", summary);
        Play(0);
    }

    // The total of the years, their month-by-month comparison and the distribution of the
    // turnover between them.
    void PlayYears(int years) {
        std::memcpy(m_temp.GetBuffer(), m_sum.GetBuffer(), TableauBord::kBufferLength);
        TableauBord total = m_temp.Rec();
        WorkMonths(total, ids::kGraphiqueTotal, Titled(ids::kTotalSurAns, years), nullptr, -1);
        if (!Play(1))
            return;
        const int summaries = std::min(years, int(DashboardFigures::kSummaries));
        Compare(summaries, years);
        if (!Play(2) || !Play(3))
            return;
        Distribute(summaries, years);
        Play(4);
    }

    // Rounds the record's months (in thousands when asked), adds them to its totals and to
    // summary `summary` (none: -1), writes their labels and feeds the chart `chart`.
    void WorkMonths(TableauBord record, uint32_t chart, const Chaine& title, const char* label,
                    int summary) {
        const PTableau<Chaine>& names = ELanguageInfos().MonthNames(false);
        tx::report::CChartList charts = ChartsNamed(chart, title);
        charts.SetHeader(0, tx::core::ResourceText(ids::kSerieChiffreAffaires).c_str());
        record.SetTotalCA(0);
        record.SetTotalMarge(0);
        for (int m = 0; m < 12; ++m) {
            double turnover = record.MontantHT(m);
            if (m_job.Thousands)
                turnover /= 1000;
            RoundDecimals(turnover, 0);
            record.SetMontantHT(m, turnover);
            record.SetTotalCA(record.TotalCA() + turnover);
            record.SetTotalMarge(record.TotalMarge() + record.Marge(m));
            if (summary >= 0) {
                using F = DashboardFigures;
                m_figures.Set(F::kTurnover, summary, m,
                              m_figures.Get(F::kTurnover, summary, m) + turnover);
                m_figures.Set(F::kMargin, summary, m,
                              m_figures.Get(F::kMargin, summary, m) + record.Marge(m));
                TableauB figures = m_figures.Rec();
                figures.SetTotalCA(summary, figures.TotalCA(summary) + turnover);
                figures.SetTotalMarge(summary, figures.TotalMarge(summary) + record.Marge(m));
            }
            // The total spans several years: its months go without one.
            Chaine text(names[size_t(m)]);
            if (label != nullptr)
                text.FormatChecked(label, names[size_t(m)].c_str(), int(record.Annee()));
            record.SetLibelleMois(m, text.c_str());
            charts.SetValue(m, 0, std::max(turnover, 0.0));
            charts.SetText(m, 0, text.c_str());
        }
    }

    // The years month by month and their evolutions in percent from one summarised year to
    // the next (0 beside a month or a year of no turnover).
    void Compare(int summaries, int years) {
        tx::report::CChartList charts =
            ChartsNamed(ids::kGraphiqueEvolution, Titled(ids::kCAMensuelSurAns, years));
        const TableauBord total = m_temp.Rec();
        TableauB figures = m_figures.Rec();
        for (int k = 0; k < summaries; ++k) {
            Chaine year;
            year.Format("%d", int(figures.Annee(k)));
            charts.SetHeader(k, year.c_str());
            for (int m = 0; m < 12; ++m) {
                using F = DashboardFigures;
                for (const F::Measure measure : {F::kTurnover, F::kMargin}) {
                    double whole = m_figures.Get(measure, k, m);
                    RoundDecimals(whole, 0);
                    m_figures.Set(measure, k, m, whole);
                }
                const double now = m_figures.Get(F::kTurnover, k, m);
                const double before = k > 0 ? m_figures.Get(F::kTurnover, k - 1, m) : 0;
                if (now != 0 && before != 0)
                    m_figures.Set(F::kEvolution, k - 1, m, (now / before - 1) * 100);
                charts.SetValue(m, k, std::max(now, 0.0));
                charts.SetText(m, k, std::string(total.LibelleMois(m)).c_str());
            }
            if (k > 0 && figures.TotalCA(k) != 0 && figures.TotalCA(k - 1) != 0)
                figures.SetTotalEvolution(k - 1,
                                          (figures.TotalCA(k) / figures.TotalCA(k - 1) - 1) * 100);
        }
    }

    // Each summarised year's share of the turnover.
    void Distribute(int summaries, int years) {
        tx::report::CChartList charts =
            ChartsNamed(ids::kGraphiqueRepartition, Titled(ids::kRepartitionSurAns, years));
        const TableauB figures = m_figures.Rec();
        for (int k = 0; k < summaries; ++k) {
            Chaine year;
            year.Format("%d", int(figures.Annee(k)));
            charts.SetHeader(k, year.c_str());
            charts.SetValue(0, k, std::max(figures.TotalCA(k), 0.0));
            charts.SetText(0, k, year.c_str());
        }
    }

    // The model's charts `name` (a string id), cleared and titled; an empty list when the model
    // has none.
    tx::report::CChartList ChartsNamed(uint32_t name, const Chaine& title) {
        if (!m_report.HasCharts())
            return {};
        tx::report::CChartList charts = m_report.Charts(tx::core::ResourceText(name).c_str());
        charts.KillData();
        charts.SetGraphTitle(title.c_str());
        return charts;
    }

    static Chaine Titled(uint32_t format, int years) {
        Chaine title;
        title.FormatRes(format, years);
        return title;
    }

    bool Play(int section) {
        m_ok = m_report.PlayRecord(section) != 0;
        m_played = m_played || m_ok;
        return m_ok;
    }

    SPrintTableauBord& m_job;
    TReportTarlen m_report;
    CTableauBordTemp& m_temp;
    DashboardFigures& m_figures;
    CTableauBordTemp m_sum; // the years added up
    bool m_ok = true;
    bool m_played = false;
};

uint32_t TableauBordReport(tx::report::SReport* context) {
    return TableauBordPlay(context, *static_cast<SPrintTableauBord*>(context->job)).Play();
}

CTableauBord*& DashboardPrintSourceTable() {
    static CTableauBord* source = nullptr;
    return source;
}

} // namespace

DashboardPrintSource::DashboardPrintSource(CTableauBord& chosen)
    : m_previous(DashboardPrintSourceTable()) {
    DashboardPrintSourceTable() = &chosen;
}

DashboardPrintSource::~DashboardPrintSource() {
    DashboardPrintSourceTable() = m_previous;
}

CTableauBord* DashboardPrintSource::Current() {
    return DashboardPrintSourceTable();
}

bool PrintTableauBord() {
    return RunJobDialog<SPrintTableauBord, CPrintTableauBord>(CPrintTableauBord::Title(),
                                                              &TableauBordReport);
}

} // namespace tx::print::stats
