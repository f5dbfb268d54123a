// The company dashboard over the program's own start, from command 20088: the latest four
// customer years of the dossier month by month (the current month last) with their evolutions
// and chart, in thousands or as margins; the dossiers chosen beside it in "Tableaub.ini", shown
// one by one or added up, and printed under their own company name.
#include "core/Cp1252.h"
#include "core/LanguageInfos.h"
#include "core/NativePath.h"
#include "dossier/CTarlenDoc.h"
#include "platform/dictionary/DDico.h"
#include "platform/engine/ESchema.h"
#include "platform/os/EFolder.h"
#include "platform/os/IniDocument.h"
#include "platform/os/RegKey.h"
#include "print/dashboards/charts/GraphView.h"
#include "print/dashboards/company/SelectionDossier.h"
#include "print/dashboards/company/TableauBordDoc.h"
#include "print/dashboards/company/TableauBordView.h"
#include "print/dashboards/html/TableauDeBordFolder.h"
#include "shell/app/DocTemplates.h"
#include "shell/app/InstallDashboards.h"
#include "shell/app/RecentDossiers.h"
#include "tables/reference/CTableauBord.h"
#include "tests/support/ListPrintFixture.h"

#include <gtest/gtest.h>

#include <QBarSeries>
#include <QBarSet>
#include <QChart>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace tx::test;
using tx::print::dashboards::TableauBordYears;

constexpr UINT kCompanyDashboard = 20088;
const std::string kOtherCompany = "Negoce Bernard";

// A customer year's figures by calendar month (0 = January).
struct YearFigures {
    std::function<double(int)> turnover;
    std::function<double(int)> margin = [](int) { return 0.0; };
    std::function<double(int)> inclTax = [](int) { return 0.0; };
};

void WriteYear(GDataTable& dashboard, int year, const YearFigures& figures) {
    dashboard.InitBuffer();
    tx::rec::TableauBord record(dashboard.GetBuffer());
    record.SetTypeEnreg(CTableauBord::kTypeClients);
    record.SetAnnee(int16_t(year));
    for (int m = 0; m < 12; ++m) {
        record.SetMontantHT(m, figures.turnover(m));
        record.SetMarge(m, figures.margin(m));
        record.SetMontantTTC(m, figures.inclTax(m));
    }
    ASSERT_GE(dashboard.Insert(), 0);
}

class CompanyDashboardTest : public ListPrintTest {
protected:
    void BeforeStart() override {
        tx::print::dashboards::SetTableauDeBordAtStart(false);
        tx::shell::InstallDashboards(*m_app);
    }
    void SetUp() override {
        ListPrintTest::SetUp();
        m_today.Today();
        // Each test starts from the figure excluding tax, in units.
        ERegKey key(kRegAppUser, "Tableau Bord");
        key.Create();
        for (const char* value : {"KF", "Marge", "CATTC"})
            ERegValue(key, value).Set(0);
    }
    int Year(int back) const { return m_today.year - back; }
    // The calendar month (0 = January) the grid shows at row `row`.
    int MonthOfRow(int row) const { return TableauBordYears::CalendarMonth(row, m_today.month); }

    // A customer year of the open dossier's dashboard.
    static void OwnYear(int year, const YearFigures& figures) {
        CTableauBord dashboard;
        WriteYear(dashboard, year, figures);
    }
    // A second dossier, "Negoce Bernard", made beside the open one and known to the program,
    // with these customer years in its dashboard.
    std::string OtherDossier(const std::vector<std::pair<int, YearFigures>>& years) {
        CFolder folder;
        const std::string directory = (m_folder / "negoce").string();
        std::filesystem::create_directories(directory);
        EXPECT_TRUE(folder.CreerDossier(directory.c_str(), CTarlenDoc::kExtension, 1, 0,
                                        kOtherCompany.c_str()));
        const std::string path = directory + "/" + kOtherCompany + CTarlenDoc::kExtension;
        EFolder other;
        EXPECT_TRUE(other.Open(path.c_str()));
        Chaine name;
        EXPECT_TRUE(other.GetRaisonSociale(name));
        EXPECT_EQ(std::string(name.c_str()), kOtherCompany);
        const DRubricTable* rubric = ESchema::Current()->GetDico()->GetTable(CTableauBord::kTable);
        GDataTable dashboard(const_cast<DRubricTable*>(rubric),
                             other.GetDataPath() + "/" + ESchema::kDatabaseName, 0, false);
        EXPECT_TRUE(dashboard.IsOpen());
        for (const auto& [year, figures] : years)
            WriteYear(dashboard, year, figures);
        tx::shell::AddRecentDossier(Chaine(path.c_str()));
        m_otherKey = other.GetQVXKey();
        return path;
    }

    // The company dashboard opened as its command opens it.
    CTableauBordMDIChildWnd& Open() {
        RunMenu(kCompanyDashboard);
        Pump();
        CDocTemplate* board = m_app->GetDocTemplate(tx::shell::DocTemplateSlot::Dashboard);
        EXPECT_NE(board, nullptr);
        POSITION pos = board->GetFirstDocPosition();
        EXPECT_NE(pos, POSITION(0));
        CDocument* doc = board->GetNextDoc(pos);
        CTableauBordMDIChildWnd* frame = nullptr;
        for (CView* view : doc->GetViews())
            if (auto* found = dynamic_cast<CTableauBordMDIChildWnd*>(view->GetParentFrame()))
                frame = found;
        EXPECT_NE(frame, nullptr);
        return *frame;
    }
    static CTableauBordDoc& Doc(CTableauBordMDIChildWnd& frame) {
        return *frame.GridView()->Document();
    }
    static std::vector<int> Years(CTableauBordMDIChildWnd& frame) {
        std::vector<int> years;
        for (int k = 0; k < TableauBordYears::kSlots; ++k)
            if (const int year = Doc(frame).Years().Slot(k).year; year != 0)
                years.push_back(year);
        return years;
    }
    static std::vector<std::string> Headings(CTableauBordMDIChildWnd& frame) {
        std::vector<std::string> headings;
        CUGDataSource& cells = *frame.GridView()->Grid().GetDataSource();
        for (int c = 0; c < cells.GetNumCols(); ++c)
            headings.push_back(tx::core::Cp1252ToUtf8(cells.GetColName(c).c_str()));
        return headings;
    }
    static CUGCell Cell(CTableauBordMDIChildWnd& frame, int col, long row) {
        CUGCell cell;
        frame.GridView()->Grid().GetDataSource()->GetCell(col, row, cell);
        return cell;
    }
    // The chart's bar sets: their names and values.
    static std::vector<std::pair<std::string, std::vector<double>>>
    Bars(CTableauBordMDIChildWnd& frame) {
        std::vector<std::pair<std::string, std::vector<double>>> bars;
        for (QAbstractSeries* series : frame.ChartView()->Chart()->series())
            if (auto* sets = qobject_cast<QBarSeries*>(series))
                for (QBarSet* set : sets->barSets()) {
                    std::vector<double> values;
                    for (int i = 0; i < set->count(); ++i)
                        values.push_back(set->at(i));
                    bars.emplace_back(set->label().toStdString(), values);
                }
        return bars;
    }
    // A right click on the grid, which shows its context menu.
    static void RightClick(CTableauBordMDIChildWnd& frame) {
        frame.GridView()->Grid().onRightClick(CPoint{10, 10});
        Pump();
    }
    // "Définir les dossiers...": the dossiers at `lines` of the list checked, the others not.
    static void DefineDossiers(CTableauBordMDIChildWnd& frame, std::vector<int> lines) {
        tx::ui::ModalScript script;
        script.ExpectMenu(CTableauBordView::kDefineDossiers)
            .ExpectDialog(CSelectionDossier::kTemplate, [lines](CWnd& wnd) {
                CCheckListBox& list = dynamic_cast<CSelectionDossier&>(wnd).Liste();
                for (int i = 0; i < list.GetCount(); ++i)
                    list.SetCheck(i, std::find(lines.begin(), lines.end(), i) != lines.end());
                return IDOK;
            });
        RightClick(frame);
        EXPECT_EQ(script.Verify(), "");
    }
    static std::vector<std::string> ComboEntries(CTableauBordMDIChildWnd& frame) {
        std::vector<std::string> entries;
        CComboBox& combo = *frame.GridView()->DossierCombo();
        for (int i = 0; i < combo.GetCount(); ++i)
            entries.push_back(combo.GetLBText(i));
        return entries;
    }
    std::filesystem::path IniFile() const {
        EFolder open;
        EXPECT_TRUE(open.Open(m_app->GetDossierPath()));
        return std::filesystem::path(tx::core::NativePath(open.GetDataPath())) / "Tableaub.ini";
    }
    uint64_t OpenKey() const {
        EFolder open;
        return open.Open(m_app->GetDossierPath()) ? open.GetQVXKey() : 0;
    }

    EDate m_today;
    uint64_t m_otherKey = 0;
};

TEST_F(CompanyDashboardTest, SixYearsShowTheLatestFourMonthByMonthWithEvolutionsAndChart) {
    // Year y: 1000 x (years after the first) + the month's number; the year before the last
    // sold nothing in the current month, the oldest shown lost money in the row-0 month.
    for (int back = 5; back >= 0; --back)
        OwnYear(Year(back), {[&, back](int m) {
                    if (back == 1 && m == m_today.month - 1)
                        return 0.0;
                    if (back == 3 && m == MonthOfRow(0))
                        return -500.0;
                    return 1000.0 * (6 - back) + (m + 1);
                }});
    CTableauBordMDIChildWnd& frame = Open();
    EXPECT_EQ(Years(frame), (std::vector<int>{Year(0), Year(1), Year(2), Year(3)}));
    const auto named = [](const char* base, int year) {
        return std::string(base) + " " + std::to_string(year);
    };
    EXPECT_EQ(Headings(frame),
              (std::vector<std::string>{named("C.A.", Year(3)), named("C.A.", Year(2)),
                                        named("Evolution (%)", Year(2)), named("C.A.", Year(1)),
                                        named("Evolution (%)", Year(1)), named("C.A.", Year(0)),
                                        named("Evolution (%)", Year(0))}));
    // The rows: the month after the current one first, the current month last, then the total.
    const PTableau<Chaine>& months = ELanguageInfos().MonthNames(false);
    EXPECT_EQ(CGridTableauBordData::RowHeading(11), months[size_t(m_today.month - 1)]);
    EXPECT_EQ(CGridTableauBordData::RowHeading(0), months[size_t(MonthOfRow(0))]);
    EXPECT_EQ(std::string(CGridTableauBordData::RowHeading(12).c_str()), "Total");
    CTableauBordView& view = *frame.GridView();
    const double current = m_today.month;
    struct Expected {
        int col;
        long row;
        double value;
    };
    const double oldestTotal = 12 * 3000.0 + 78 - (3000 + MonthOfRow(0) + 1) - 500;
    for (const Expected& e : std::vector<Expected>{
             {5, 11, 6000 + current},            // this year, this month
             {3, 11, 0},                         // last year sold nothing then
             {4, 11, 0},                         // no evolution over nothing
             {6, 11, 0},                         // nor from nothing
             {0, 0, -500},                       // the loss as it is
             {1, 5, 4000.0 + MonthOfRow(5) + 1}, // two years back
             {0, 12, oldestTotal},               // the oldest year's total
             {6, 0, ((6000.0 + MonthOfRow(0) + 1) / (5000.0 + MonthOfRow(0) + 1) - 1) * 100},
         })
        EXPECT_NEAR(view.Figure(e.col, e.row), e.value, 1e-9) << e.col << "/" << e.row;
    // Colours: an evolution's total row on orange, a year's on blue; a negative evolution black.
    EXPECT_EQ(Cell(frame, 2, 12).backColor, RGB(233, 184, 82));
    EXPECT_EQ(Cell(frame, 0, 12).backColor, RGB(99, 154, 216));
    EXPECT_EQ(Cell(frame, 2, 0).textColor, RGB(0, 0, 0)); // -500 to 4000: a fall
    EXPECT_EQ(Cell(frame, 4, 0).textColor, RGB(233, 184, 82));
    // The chart: one series per year, newest first, a loss drawn as nothing.
    const auto bars = Bars(frame);
    ASSERT_EQ(bars.size(), 4u);
    EXPECT_EQ(bars[0].first, named("C.A.", Year(0)));
    EXPECT_EQ(bars[3].first, named("C.A.", Year(3)));
    EXPECT_DOUBLE_EQ(bars[0].second[11], 6000 + current);
    EXPECT_DOUBLE_EQ(bars[3].second[0], 0);
    EXPECT_EQ(frame.ChartView()->Chart()->title().toStdString(), "TABLEAU DE BORD");
    EXPECT_EQ(std::string(frame.ChartView()->GetWindowTitle().c_str()),
              "Graphique Tableau de Bord");
}

TEST_F(CompanyDashboardTest, ThousandsRoundTheMonthsAndMarginReplacesTheTurnover) {
    const int thisMonth = m_today.month - 1, lastMonth = MonthOfRow(10);
    const auto monthly = [=](double now, double before) {
        return [=](int m) { return m == thisMonth ? now : m == lastMonth ? before : 0.0; };
    };
    OwnYear(Year(1), {monthly(1000, 1000), monthly(400, 100), monthly(0, 0)});
    OwnYear(Year(0), {monthly(1499.99, 1500), monthly(500, 300), monthly(1499.99, 1500)});
    CTableauBordMDIChildWnd& frame = Open();
    CTableauBordView& view = *frame.GridView();
    Click(view, CTableauBordView::kThousands);
    // 1 499,99 shows 1 and 1 500 shows 2: each month is rounded before it is added up.
    EXPECT_DOUBLE_EQ(view.Figure(1, 11), 1);
    EXPECT_DOUBLE_EQ(view.Figure(1, 10), 2);
    EXPECT_DOUBLE_EQ(view.Figure(1, 12), 3);
    // The margin: its own headings, evolutions over the margins.
    Click(view, CTableauBordView::kThousands);
    Click(view, CTableauBordView::kMarge);
    EXPECT_EQ(Headings(frame)[1], "Marge " + std::to_string(Year(0)));
    EXPECT_DOUBLE_EQ(view.Figure(1, 11), 500);
    EXPECT_DOUBLE_EQ(view.Figure(2, 11), 25);  // 500 over 400
    EXPECT_DOUBLE_EQ(view.Figure(2, 10), 200); // 300 over 100
    EXPECT_EQ(Bars(frame)[0].first, "Marge " + std::to_string(Year(0)));
    // The choices are kept for the next window.
    frame.SendMessage(WM_CLOSE);
    Pump();
    const ERegKey key(kRegAppUser, "Tableau Bord");
    EXPECT_TRUE(ERegValue(key, "Marge").GetBool(false));
    EXPECT_FALSE(ERegValue(key, "KF").GetBool(true));
    // Including tax when the HTML dashboard asks for it: in thousands, not rounded.
    ERegValue(key, "Marge").Set(0);
    ERegValue(key, "CATTC").Set(1);
    ERegValue(key, "KF").Set(1);
    CTableauBordMDIChildWnd& again = Open();
    EXPECT_EQ(Headings(again)[1], "C.A. TTC " + std::to_string(Year(0)));
    EXPECT_NEAR(again.GridView()->Figure(1, 12), 2.99999, 1e-9);
    EXPECT_DOUBLE_EQ(again.GridView()->Figure(2, 12), 50); // over the turnover: 3 over 2
}

TEST_F(CompanyDashboardTest, ChosenDossiersShowAloneOrAddedUpAndPrintUnderTheirName) {
    const auto flat = [](double amount) { return [amount](int) { return amount; }; };
    for (int back : {2, 1, 0})
        OwnYear(Year(back), {flat(100.0 * (back + 1)), flat(10), flat(120.0 * (back + 1))});
    OtherDossier({{Year(1), {flat(7), flat(1), flat(8)}}, {Year(0), {flat(5), flat(2), flat(6)}}});
    CTableauBordMDIChildWnd& frame = Open();
    CTableauBordView& view = *frame.GridView();
    CComboBox& combo = *view.DossierCombo();
    // Nothing chosen yet: the open dossier alone, no file.
    EXPECT_FALSE(combo.IsWindowEnabled());
    EXPECT_FALSE(std::filesystem::exists(IniFile()));

    DefineDossiers(frame, {0});
    IniDocument ini;
    ASSERT_TRUE(ini.Load(IniFile().string().c_str()));
    const std::string section = std::to_string(OpenKey());
    EXPECT_EQ(ini.GetInt(section.c_str(), "Nombre"), 1);
    EXPECT_EQ(std::string(ini.GetText(section.c_str(), "Dossier0").c_str()),
              std::to_string(m_otherKey));
    EXPECT_TRUE(combo.IsWindowEnabled());
    EXPECT_EQ(ComboEntries(frame),
              (std::vector<std::string>{"<Tous les dossiers>", "Atelier Dupont", kOtherCompany}));
    EXPECT_EQ(Chosen(view, CTableauBordView::kDossiers), "Atelier Dupont");
    EXPECT_EQ(Years(frame).size(), 3u); // the figures stay until another entry is chosen

    // The other dossier alone: two years, one evolution, two series.
    ASSERT_TRUE(Choose(view, CTableauBordView::kDossiers, kOtherCompany.c_str()));
    EXPECT_EQ(Years(frame), (std::vector<int>{Year(0), Year(1)}));
    EXPECT_EQ(Headings(frame).size(), 3u);
    EXPECT_DOUBLE_EQ(view.Figure(1, 12), 60);
    EXPECT_EQ(Bars(frame).size(), 2u);

    // Printed as it is shown, under its own company name.
    {
        tx::ui::ModalScript script;
        ToPdf(script);
        view.SendMessage(WM_COMMAND, CTableauBordView::kPrint);
        EXPECT_EQ(script.Verify(), "");
        const std::string text = SinglePdf();
        EXPECT_NE(text.find(kOtherCompany), std::string::npos) << text;
        EXPECT_EQ(LinesWith(text, {"Total", "60,00", "24,00"}), 1u) << text;
        EXPECT_EQ(text.find("Atelier Dupont"), std::string::npos) << text;
    }

    // All dossiers: the years both have, added up; the year only the open one has is left out.
    ASSERT_TRUE(Choose(view, CTableauBordView::kDossiers, "<Tous les dossiers>"));
    EXPECT_EQ(Years(frame), (std::vector<int>{Year(0), Year(1)}));
    EXPECT_DOUBLE_EQ(view.Figure(1, 12), 12 * (100 + 5));
    EXPECT_DOUBLE_EQ(view.Figure(0, 0), 200 + 7);
    Click(view, CTableauBordView::kMarge);
    EXPECT_DOUBLE_EQ(view.Figure(1, 12), 12 * (10 + 2));

    // No dossier chosen any more: the file goes and the combo is disabled.
    DefineDossiers(frame, {});
    EXPECT_FALSE(std::filesystem::exists(IniFile()));
    EXPECT_FALSE(combo.IsWindowEnabled());
    EXPECT_EQ(ComboEntries(frame), (std::vector<std::string>{"Atelier Dupont"}));
}

} // namespace
