// The chart of a master-file record, opened from its list ("&Graphiques"): the last twelve
// months of its statistics in the kind and colours the user chooses. The main frame's task
// panel offers its own chart, history and labels links on the lists they belong to.
#include "core/Cp1252.h"
#include "dictionary/rec/Client.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/Text.h"
#include "print/dashboards/charts/GraphDoc.h"
#include "print/dashboards/charts/GraphProp.h"
#include "print/dashboards/charts/GraphView.h"
#include "print/dashboards/html/TableauDeBordFolder.h"
#include "shell/app/InstallConsultations.h"
#include "shell/app/InstallDashboards.h"
#include "shell/app/InstallPrints.h"
#include "shell/frame/MainFrame.h"
#include "shell/frame/TaskPanel.h"
#include "tables/stats/CStatCli.h"
#include "tests/support/ProgramListsTest.h"

#include <QAction>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QPieSeries>

#include <filesystem>

namespace tx::test {
namespace {

constexpr unsigned kCustomersList = 5579, kSuppliersList = 5595, kItemsList = 5596,
                   kItemFamiliesList = 5592, kChartCommand = 6211, kLabelsCommand = 6310;

class ListChartsTest : public ProgramListsTest {
protected:
    void BeforeStart() override {
        ProgramListsTest::BeforeStart();
        // The dashboard that opens with the dossier would stay in front of the lists.
        tx::print::dashboards::SetTableauDeBordAtStart(false);
        tx::shell::InstallDashboards(*m_app);
        tx::shell::InstallPrints(*m_app);
        tx::shell::InstallConsultations();
    }
    // The chart the list's first record opens, now the active window.
    CGraphView* ChartOfFirstRow(unsigned list) {
        m_list = OpenList(list);
        if (m_list == nullptr)
            return nullptr;
        m_list->Grid().GotoRow(0);
        m_list->SendMessage(WM_COMMAND, kChartCommand);
        QApplication::processEvents();
        CMDIChildWnd* child = m_app->GetMainFrame()->MDIGetActive();
        return child ? dynamic_cast<CGraphView*>(child->GetActiveView()) : nullptr;
    }
    static const tx::print::charts::GraphFigures& Figures(CGraphView& chart) {
        return dynamic_cast<CTarlenGraphDoc&>(*chart.GetDocument()).Figures();
    }
    // The first customer of the list, with this month's sales raised by 150 (margin 40).
    static std::string SellToFirstCustomer() {
        GDataTable customers{int(tx::rec::Client::kTable)};
        customers.SetCurKey(0);
        if (customers.GetFirst() < 0)
            return {};
        const tx::rec::Client customer(customers.GetBuffer());
        EDate today;
        today.Today();
        tx::stats::CStatCli stats;
        if (!stats.OpenStat(customer, today, true) || !stats.MajStat(today, 150, 180, 40, true))
            return {};
        return std::string(TexteChampZ(customer.sCliCode()));
    }
};

TEST_F(ListChartsTest, AChartPlotsTheRecordsTwelveMonthsAsItsKindSays) {
    const struct {
        unsigned list;
        const char* title;
        std::vector<std::string> series;
    } cases[] = {
        {kItemsList, "Graphique Article", {"Quantit\xE9 Vendue", "Chiffre d'affaires", "Marge"}},
        {kCustomersList, "Graphique Client", {"Chiffre d'affaires", "Marge"}},
    };
    for (const auto& c : cases) {
        CGraphView* chart = ChartOfFirstRow(c.list);
        ASSERT_NE(chart, nullptr) << c.title;
        EXPECT_EQ(std::string(chart->GetWindowTitle().c_str()), c.title);
        const auto& figures = Figures(*chart);
        EXPECT_EQ(chart->Chart()->title().toStdString(),
                  tx::core::Cp1252ToUtf8(figures.code + " - " + figures.name));
        // The default kind: bars, one set per series, twelve months each.
        ASSERT_EQ(chart->Chart()->series().size(), 1);
        auto* bars = dynamic_cast<QBarSeries*>(chart->Chart()->series().front());
        ASSERT_NE(bars, nullptr);
        ASSERT_EQ(bars->count(), int(c.series.size())) << c.title;
        for (int s = 0; s < bars->count(); ++s) {
            QBarSet* set = bars->barSets()[s];
            EXPECT_EQ(tx::ui::ToCp1252(set->label()), c.series[size_t(s)]);
            ASSERT_EQ(set->count(), 12);
            for (int i = 0; i < 12; ++i)
                EXPECT_DOUBLE_EQ(set->at(i), figures.series[size_t(s)][size_t(i)]);
        }
        m_app->GetMainFrame()->MDIGetActive()->SendMessage(WM_CLOSE);
        QApplication::processEvents();
    }
}

TEST_F(ListChartsTest, ACustomersSalesOfTheMonthAreItsLastPointAndAPieShowsOnlyTheTurnover) {
    CGraphView* before = ChartOfFirstRow(kCustomersList);
    ASSERT_NE(before, nullptr);
    const auto earlier = Figures(*before);
    m_app->GetMainFrame()->MDIGetActive()->SendMessage(WM_CLOSE);
    ASSERT_FALSE(SellToFirstCustomer().empty());

    CGraphView* chart = ChartOfFirstRow(kCustomersList);
    ASSERT_NE(chart, nullptr);
    const auto& figures = Figures(*chart);
    EXPECT_DOUBLE_EQ(figures.series[0][11], earlier.series[0][11] + 150);
    EXPECT_DOUBLE_EQ(figures.series[1][11], earlier.series[1][11] + 40);
    for (int i = 0; i < 11; ++i)
        EXPECT_DOUBLE_EQ(figures.series[0][size_t(i)], earlier.series[0][size_t(i)]);
    const std::string tip = chart->DataTip(11, 1).c_str();
    EXPECT_EQ(tip.rfind("Marge : ", 0), 0u) << tip;

    // "Secteurs", a dark background and a red title, chosen in the properties.
    tx::ui::ModalScript script;
    script.ExpectDialog(CGraphProp::IDD, [](CWnd& dialog) {
        CComboBox& kinds = static_cast<CGraphProp&>(dialog).Kinds();
        kinds.SetCurSel(kinds.FindStringExact(-1, "Secteurs"));
        return IDOK;
    });
    chart->SendMessage(WM_COMMAND, CGraphView::kProperties);
    EXPECT_EQ(script.Verify(), "");
    EXPECT_EQ(chart->GetKindCode(), 4);
    ASSERT_EQ(chart->Chart()->series().size(), 1);
    auto* pie = dynamic_cast<QPieSeries*>(chart->Chart()->series().front());
    ASSERT_NE(pie, nullptr);
    ASSERT_EQ(pie->count(), 12);
    EXPECT_DOUBLE_EQ(pie->slices()[11]->value(), figures.series[0][11]);
}

// In a folder named with accents, chosen in the file dialog (which gives the program's text).
TEST_F(ListChartsTest, TheChartIsSavedAsAJpegPicture) {
    CGraphView* chart = ChartOfFirstRow(kItemsList);
    ASSERT_NE(chart, nullptr);
    const std::filesystem::path folder = m_folder / "Graphiques de B\xC3\xA9r\xC3\xA9nice";
    std::filesystem::create_directories(folder);
    const std::filesystem::path path = folder / "graphique.jpg";
    tx::ui::ModalScript script;
    script.ExpectDialog(CFileDialog::kTemplateId, [&](CWnd& dialog) {
        dynamic_cast<CFileDialog&>(dialog).SetPathName(tx::core::Utf8ToCp1252Lossy(path.string()));
        return IDOK;
    });
    chart->SendMessage(WM_COMMAND, CGraphView::kSaveJpeg);
    EXPECT_EQ(script.Verify(), "");
    QImage saved(QString::fromStdString(path.string()));
    EXPECT_FALSE(saved.isNull());
    EXPECT_GT(saved.width(), 0);
}

// The main frame's task panel has its own links for the items' and parties' charts and offers
// the labels of items only, where the lists' menus offer both on more lists.
TEST_F(ListChartsTest, TheTaskPanelOffersTheChartsAndLabelsOnFewerListsThanTheMenus) {
    const struct {
        unsigned list;
        UINT command;
        bool fromMenu;
        bool fromPanel;
    } cases[] = {
        {kItemsList, kLabelsCommand, true, true},
        {kCustomersList, kLabelsCommand, true, false},
        {kItemFamiliesList, kLabelsCommand, false, false},
        {kItemsList, kChartCommand, true, false},
        {kCustomersList, kChartCommand, true, false},
        {kItemFamiliesList, kChartCommand, true, true},
    };
    CWnd& panel = m_app->GetMainFrame()->GetTaskPanel();
    for (const auto& c : cases) {
        m_list = OpenList(c.list);
        ASSERT_NE(m_list, nullptr) << c.list;
        m_list->Grid().GotoRow(0);
        EXPECT_EQ(Enabled(*m_list, c.command), c.fromMenu) << c.list << " " << c.command;
        EXPECT_EQ(Enabled(*m_list, c.command, &panel), c.fromPanel) << c.list << " " << c.command;
    }
}

// The task panel's chart and history links of parties and items follow the list in front; a
// click on the chart link opens the chart of the list's record.
TEST_F(ListChartsTest, TheTaskPanelsChartAndHistoryLinksFollowTheListInFront) {
    CXTPTaskPanel& panel = m_app->GetMainFrame()->GetTaskPanel();
    const struct {
        unsigned list;
        UINT link;
        bool enabled;
    } cases[] = {
        {kCustomersList, 20229, true}, {kCustomersList, 20167, false},
        {kItemsList, 20167, true},     {kItemsList, 20229, false},
        {kSuppliersList, 6496, true},  {kCustomersList, 20165, false},
        {kItemsList, 20165, true},     {kItemsList, 6496, false},
    };
    for (const auto& c : cases) {
        m_list = OpenList(c.list);
        ASSERT_NE(m_list, nullptr) << c.list;
        m_list->Grid().GotoRow(0);
        panel.UpdateLinks();
        const QAction* link = panel.FindLink(c.link);
        ASSERT_NE(link, nullptr) << c.link;
        EXPECT_EQ(link->isEnabled(), c.enabled) << c.list << " " << c.link;
    }
    m_list = OpenList(kCustomersList);
    ASSERT_NE(m_list, nullptr);
    m_list->Grid().GotoRow(0);
    panel.UpdateLinks();
    ASSERT_TRUE(panel.ClickLink(20229));
    QApplication::processEvents();
    CMDIChildWnd* child = m_app->GetMainFrame()->MDIGetActive();
    EXPECT_TRUE(child && dynamic_cast<CGraphView*>(child->GetActiveView())) << "the chart opened";
}

} // namespace
} // namespace tx::test
