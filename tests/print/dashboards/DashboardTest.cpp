// The HTML dashboard over the program's own start: the "Tableau de bord" command opens one
// window on the page generated from the dossier's model, whose sections and variables hold the
// figures the invoices posted (rankings of the last twelve months, turnover of the day, due
// amounts); its links run the program; the daily statistics rebuild agrees with what the
// invoices posted and leaves the table whole when cancelled.
#include "cards/items/CArticleView.h"
#include "cards/items/CardStatsPages.h"
#include "cards/items/ItemPageSheet.h"
#include "cards/parties/ClientView.h"
#include "core/AppServices.h"
#include "core/Cp1252.h"
#include "core/NativePath.h"
#include "dictionary/rec/Client.h"
#include "dictionary/rec/StatEch.h"
#include "documents/CPiece.h"
#include "dossier/AppContext.h"
#include "entry/EntryHost.h"
#include "platform/os/ProgramFolders.h"
#include "platform/os/RegKey.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/Frame.h"
#include "print/dashboards/html/TableauDeBordChart.h"
#include "print/dashboards/html/TableauDeBordFolder.h"
#include "print/dashboards/html/TableauDeBordLinks.h"
#include "print/dashboards/html/TableauDeBordProp.h"
#include "print/dashboards/html/TableauDeBordView.h"
#include "shell/app/DocTemplates.h"
#include "shell/app/InstallDashboards.h"
#include "shell/app/InstallListWindows.h"
#include "shell/app/InstallPieceWindows.h"
#include "shell/frame/MainFrame.h"
#include "tables/base/AppTables.h"
#include "tables/company/CSociete.h"
#include "tables/items/CArticle.h"
#include "tables/parties/CCalendar.h"
#include "tables/parties/CClient.h"
#include "tables/payments/CGEcheance.h"
#include "tables/stats/CStatCli.h"
#include "tables/stats/StatEchRebuild.h"
#include "tests/support/ListPrintFixture.h"
#include "tests/support/PdfText.h"
#include "windows/frames/CFichiersDocTemplate.h"
#include "windows/frames/EPropertySheet.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMdiArea>
#include <QTextBrowser>
#include <QWidget>

#include <cstdio>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>

namespace {

using namespace tx::test;
using tx::print::dashboards::RunTableauDeBordLink;

constexpr UINT kTableauDeBord = 20213;

// A sample model: customers and items ranked, the day's figures, a variable of the main set
// inside the customers' rows (unknown there).
constexpr const char* kDashboardModel =
    "<html><head><title>Bord</title></head><body bgcolor=\"#FFFFFF\">"
    "<p>Jour=${Variable.CAJour} Annee=${Variable.CAAnnee} Cours=${Variable.CAAnneeEnCours}</p>"
    "<p>Retard=${Variable.Retard} Avenir=${Variable.AVenir}</p>"
    "<table><!--CliDeb--><tr><td>C:${KRstat.Code}|${KRstat.Libelle}|${KRstat.CA}|"
    "${Systeme.Date}</td></tr><!--CliFin--></table>"
    "<table><!--ArtQteDeb--><tr><td>Q:${KRstat.Code}|${KRstat.Quantite}</td></tr>"
    "<!--ArtQteFin--></table>"
    "<!--PriDeb-->never<!--PriFin--><!--PriDeb-->twice<!--PriFin-->"
    "</body></html>";

std::string ReadDashboardFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class DashboardTest : public ListPrintTest {
protected:
    void BeforeStart() override {
        // The model of the dossier's company, found by its letters and digits, in the models
        // folder the program declares when it starts.
        m_models = m_folder / "data" / "tarlenix" / "Gestion" / "TableauDeBord";
        std::filesystem::create_directories(m_models / "AtelierDupont");
        std::ofstream(m_models / "AtelierDupont" / "TableauDeBord.htm") << kDashboardModel;
        std::ofstream(m_models / "AtelierDupont" / "logo.GIF") << "GIF89a";
        tx::shell::InstallListWindows(*m_app);
        tx::shell::InstallDashboards(*m_app);
        tx::shell::InstallPieceWindows(*m_app);
    }
    void SetUp() override {
        ListPrintTest::SetUp();
        // The dossier's opening asked for the dashboard; the tests open it themselves.
        Pump();
        m_openedAtStart = OpenDashboards().size();
        for (CDocument* open : OpenDashboards())
            open->OnCloseDocument();
        m_today.Today();
        Customer("CLI0042", "Boulangerie Martin");
        Customer("CLI0007", "Patisserie Durand");
        Customer("CLI0099", "Epicerie Petit");
        for (const char* code : {"A", "B", "C"}) {
            CArticle items;
            items.InitBuffer();
            items.Rec().SetCode(code);
            items.Rec().SetDesignation(code);
            ASSERT_GE(items.Insert(), 0);
        }
    }
    void Sale(const EDate& date, const char* party, int32_t number, double quantity, double price,
              const char* item = "A") {
        m_date = date;
        m_party = party;
        Invoice(number, {{item, "Farine", quantity, price, 1}});
    }
    CDocTemplate& Dashboards() {
        return *m_app->GetDocTemplate(tx::shell::DocTemplateSlot::DashboardBoard);
    }
    std::vector<CDocument*> OpenDashboards() {
        std::vector<CDocument*> documents;
        for (POSITION pos = Dashboards().GetFirstDocPosition(); pos != 0;)
            documents.push_back(Dashboards().GetNextDoc(pos));
        return documents;
    }
    CTableauDeBordView& View() {
        const std::vector<CDocument*> open = OpenDashboards();
        EXPECT_EQ(open.size(), 1u);
        return dynamic_cast<CTableauDeBordView&>(*open.front()->GetViews().front());
    }
    std::string Page() {
        return ReadDashboardFile(std::filesystem::path(tx::core::NativePath(View().PagePath())));
    }
    // The rows of a section, in order: the texts between `prefix` and the next "<".
    static std::vector<std::string> Rows(const std::string& page, const std::string& prefix) {
        std::vector<std::string> rows;
        for (size_t at = page.find(prefix); at != std::string::npos;
             at = page.find(prefix, at + 1)) {
            const size_t start = at + prefix.size();
            rows.push_back(page.substr(start, page.find('<', start) - start));
        }
        return rows;
    }
    // The daily statistics as the table holds them: date -> (due, turnover).
    static std::map<std::string, std::pair<double, double>> StatDays() {
        std::map<std::string, std::pair<double, double>> days;
        tx::stats::CStatEch table;
        for (int32_t pos = table.GetFirst(); pos >= 0; pos = table.GetNext()) {
            const tx::rec::StatEch day(table.GetBuffer());
            const EDate date(day.DateEcheance());
            days[std::to_string(date.year * 10000 + date.month * 100 + date.day)] = {day.ResteDu(),
                                                                                     day.NetHT()};
        }
        return days;
    }

    // The open card of class V, or null.
    template <class V> V* OpenCard() {
        CDocTemplate* cards = m_app->GetDocTemplate(tx::shell::DocTemplateSlot::Fichiers);
        for (POSITION pos = cards->GetFirstDocPosition(); pos != 0;)
            for (CView* view : cards->GetNextDoc(pos)->GetViews())
                if (auto* card = dynamic_cast<V*>(view))
                    return card;
        return nullptr;
    }
    void UseModel(const char* model) {
        std::ofstream(m_models / "AtelierDupont" / "TableauDeBord.htm", std::ios::trunc) << model;
    }
    static EDate DaysFrom(EDate date, int days) {
        date.AddDays(days);
        return date;
    }
    // Quote "DE<number>" in `state` (1 in progress), valid until that many days from today.
    void AddQuote(int32_t number, int validityDays, uint8_t state) {
        const sPieceKey key = Document(tx::documents::kDevis, "DE", number, {{"A", "A", 1, 10, 1}});
        GDataTable documents{int(tx::rec::Piece::kTable)};
        ASSERT_GE(documents.RePos(Position(key)), 0);
        tx::rec::Piece quote(documents.GetBuffer());
        quote.SetEtatDevis(state);
        quote.SetDateValidite(DaysFrom(m_today, validityDays));
        ASSERT_GE(documents.Update(), 0);
    }
    // An hour's appointment of `user` that many days from today, of the recurrence `pattern`
    // (0: none).
    void AddAppointment(const char* subject, int days, uint8_t hour, const char* user,
                        int32_t pattern) {
        CCalendarEvents events;
        events.InitBuffer();
        tx::rec::CalendarEvents event(events.GetBuffer());
        event.SetSujet(subject);
        event.SetDateDebut(DaysFrom(m_today, days));
        event.SetHeureDebut({0, 0, 0, hour});
        event.SetDateFin(DaysFrom(m_today, days));
        event.SetHeureFin({0, 0, 0, uint8_t(hour + 1)});
        event.SetCodeUtilisateur(user);
        event.SetNumModeleRecurrence(pattern);
        event.SetEtatRecurrence(pattern != 0 ? 1 : 0);
        ASSERT_GE(events.Insert(), 0);
    }

    std::filesystem::path m_models;
    EDate m_today;
    size_t m_openedAtStart = 0;
};

TEST_F(DashboardTest, PageHoldsTheDossiersFiguresOfTheDayAndTheYear) {
    EDate lastYear = m_today;
    lastYear.year = uint16_t(lastYear.year - 1);
    EDate january{1, 1, m_today.year};
    Sale(m_today, "CLI0042", 1, 10, 12.34);     // 123.40 today
    Sale(m_today, "CLI0007", 2, 1, 50);         // 50 today
    Sale(january, "CLI0007", 3, 100, 2, "B");   // 200 in January
    Sale(january, "CLI0099", 4, 1, 0.4, "B");   // 0.40: below one, not ranked
    Sale(lastYear, "CLI0099", 5, 1000, 1, "C"); // a year ago: its month is out of the twelve

    RunMenu(kTableauDeBord);
    const std::string page = Page();
    EXPECT_NE(page.find("<title>Bord</title>"), std::string::npos);
    // On the first of January the January sales are today's. The twelve months end with this
    // one and begin with the month after this one a year ago: the sale of a year ago is out.
    const bool newYear = m_today.month == 1 && m_today.day == 1;
    EXPECT_NE(page.find(newYear ? "Jour=374,00 " : "Jour=173,00 "), std::string::npos) << page;
    EXPECT_NE(page.find("Annee=374,00 "), std::string::npos) << page;
    EXPECT_NE(page.find("Cours=374,00<"), std::string::npos) << page;
    // From the largest turnover down; Systeme.Date is not reachable from a ranking's rows.
    const std::vector<std::string> customers = Rows(page, "C:");
    ASSERT_GE(customers.size(), 2u) << page;
    EXPECT_EQ(customers[0].substr(0, 32), "CLI0007|Patisserie Durand|250,00");
    EXPECT_EQ(customers[1].substr(0, 33), "CLI0042|Boulangerie Martin|123,00");
    EXPECT_EQ(customers.size(), 2u);
    const std::vector<std::string> items = Rows(page, "Q:");
    ASSERT_GE(items.size(), 2u) << page;
    EXPECT_EQ(items[0].substr(0, 2), "B|");
    EXPECT_EQ(items[1].substr(0, 2), "A|");
    // Only the first of two blocks is expanded: no open order, the second pair stays.
    EXPECT_EQ(page.find("never"), std::string::npos);
    EXPECT_NE(page.find("<!--PriDeb-->twice<!--PriFin-->"), std::string::npos);
    // The model's pictures sit beside the page; the model itself is untouched.
    const std::filesystem::path work =
        std::filesystem::path(tx::core::NativePath(View().PagePath())).parent_path();
    EXPECT_TRUE(std::filesystem::exists(work / "logo.GIF"));
    EXPECT_EQ(ReadDashboardFile(m_models / "AtelierDupont" / "TableauDeBord.htm"), kDashboardModel);
    // The browser shows the page, and the page's title is the window's.
    EXPECT_TRUE(View().Browser()->source().isLocalFile());
    EXPECT_EQ(View().GetDocument()->GetTitle(), "Bord");
}

TEST_F(DashboardTest, OpensWithTheDossierOneWindowAtATimeAndAMissingModelIsSaid) {
    EXPECT_EQ(m_openedAtStart, 1u);
    EXPECT_EQ(
        std::filesystem::path(tx::core::NativePath(tx::os::GetProgramFolder("TableauDeBord"))),
        m_models);
    RunMenu(kTableauDeBord);
    RunMenu(kTableauDeBord);
    EXPECT_EQ(OpenDashboards().size(), 1u);
    // Out of the tabbed windows, the window reopens where it was left.
    dynamic_cast<CMDIFrameWnd*>(m_app->GetMainWnd())
        ->GetMdiArea()
        ->setViewMode(QMdiArea::SubWindowView);
    View().GetParentFrame()->GetWidget()->setGeometry(15, 25, 420, 310);
    for (CDocument* open : OpenDashboards())
        open->OnCloseDocument();
    RunMenu(kTableauDeBord);
    QApplication::processEvents();
    EXPECT_EQ(View().GetParentFrame()->GetWidget()->geometry(), QRect(15, 25, 420, 310));
    for (CDocument* open : OpenDashboards())
        open->OnCloseDocument();
    // Without the company's folder the model is "Defaut"'s, which the program installs; its
    // rows name fields the page knows.
    std::filesystem::remove_all(m_models / "AtelierDupont");
    AddQuote(31, -2, 1);
    AddAppointment("Visite du fournil", 1, 9, "", 0);
    RunMenu(kTableauDeBord);
    EXPECT_TRUE(std::filesystem::exists(m_models / "Defaut" / "TableauDeBord.htm"));
    const std::string page = Page();
    EXPECT_NE(page.find("Tableau de bord du "), std::string::npos);
    EXPECT_NE(page.find("Fiche:Piece:Devis:DE:31"), std::string::npos) << page;
    EXPECT_NE(page.find("Visite du fournil"), std::string::npos) << page;
    EXPECT_EQ(page.find("Variable inconnue"), std::string::npos) << page;
    for (CDocument* open : OpenDashboards())
        open->OnCloseDocument();
    // A model chosen in the settings that holds no file is said.
    tx::print::dashboards::SetTableauDeBordModel("Vide");
    tx::ui::ModalScript script;
    script.ExpectMessageBox(IDOK, "Vide\\TableauDeBord.htm est introuvable");
    RunMenu(kTableauDeBord);
    EXPECT_EQ(script.Verify(), "");
    EXPECT_TRUE(OpenDashboards().empty());
}

TEST_F(DashboardTest, ChartPictureIsABitmapOfTheModelsSize) {
    Sale(m_today, "CLI0042", 1, 10, 12);
    RunMenu(kTableauDeBord);
    const std::filesystem::path bitmap =
        std::filesystem::path(tx::core::NativePath(View().PagePath())).parent_path() / "graph.bmp";
    const std::string bytes = ReadDashboardFile(bitmap);
    ASSERT_GE(bytes.size(), 54u);
    auto field = [&bytes](size_t at) {
        return uint32_t(uint8_t(bytes[at])) | uint32_t(uint8_t(bytes[at + 1])) << 8 |
               uint32_t(uint8_t(bytes[at + 2])) << 16 | uint32_t(uint8_t(bytes[at + 3])) << 24;
    };
    EXPECT_EQ(bytes.substr(0, 2), "BM");
    EXPECT_EQ(field(18), 650u);
    EXPECT_EQ(field(22), 300u);
    EXPECT_EQ(uint8_t(bytes[28]), 24);
    EXPECT_EQ(field(2), bytes.size());
    // The chart is drawn: the bars' shades, axes and labels, not a plain background.
    std::set<uint32_t> colours;
    for (size_t at = 54; at + 4 <= bytes.size(); at += 3)
        colours.insert(field(at) & 0xFFFFFF);
    EXPECT_GT(colours.size(), 20u);
}

TEST_F(DashboardTest, PrintsThePageAsShown) {
    const std::filesystem::path pdf = m_folder / "tableau.pdf";
    ERegValue(ERegKey(kRegAppUser, "Imprimantes"), "0").Set(Chaine(pdf.string().c_str()));
    RunMenu(kTableauDeBord);
    View().SendMessage(WM_COMMAND, CTableauDeBordView::kPrint);
    const std::string printed = ReadDashboardFile(pdf);
    EXPECT_EQ(printed.substr(0, 5), "%PDF-");
    EXPECT_GT(printed.size(), 2000u);
    // Printed as text, as searchable as the other prints.
    const std::string text = tx::test::PdfText(pdf);
    EXPECT_NE(text.find("Jour="), std::string::npos) << text;
    EXPECT_NE(text.find("Retard="), std::string::npos) << text;
    const std::string info = tx::test::PdfInfo(pdf);
    const size_t creator = info.find("Creator:");
    ASSERT_NE(creator, std::string::npos) << info;
    EXPECT_NE(info.substr(creator, info.find('\n', creator) - creator).find("Tarlenix"),
              std::string::npos)
        << info;
}

// Saving and printing the page belong to the window's own menu: the navigation panel's links
// show them greyed, the menus as usual.
TEST_F(DashboardTest, SaveAndPrintAreGreyedInTheTaskPanelOnly) {
    struct StateAsked : CCmdUI {
        std::optional<bool> enabled;
        void Enable(BOOL on) override {
            CCmdUI::Enable(on);
            enabled = on != FALSE;
        }
    };
    RunMenu(kTableauDeBord);
    CMainFrame* frame = m_app->GetMainFrame();
    ASSERT_NE(frame, nullptr);
    View().GetParentFrame()->ActivateFrame();
    for (UINT command : {CTableauDeBordView::kSaveAs, CTableauDeBordView::kPrint})
        for (bool fromPanel : {true, false}) {
            StateAsked ui;
            ui.m_nID = command;
            ui.m_pOther = fromPanel ? &frame->GetTaskPanel() : nullptr;
            ui.DoUpdate(frame, TRUE);
            EXPECT_EQ(ui.enabled, std::optional<bool>(!fromPanel))
                << command << (fromPanel ? " from the panel" : " from a menu");
        }
}

// The settings choose another model, used from the refresh they make on, and whether the
// dashboard opens with the dossier.
TEST_F(DashboardTest, SettingsChooseTheModelAndTheOpeningWithTheDossier) {
    std::filesystem::create_directories(m_models / "Autre");
    std::ofstream(m_models / "Autre" / "TableauDeBord.htm")
        << "<html><body><p>Autre ${Variable.CAJour}</p></body></html>";
    RunMenu(kTableauDeBord);
    tx::ui::ModalScript script;
    script.ExpectDialog(CTableauDeBordProp::IDD, [](CWnd& dialog) {
        auto* models = static_cast<CComboBox*>(dialog.GetDlgItem(CTableauDeBordProp::IDC_MODELE));
        EXPECT_EQ(models->GetCount(), 2) << "the folders of the models";
        models->SetCurSel(models->FindStringExact(-1, "Autre"));
        static_cast<CButton*>(dialog.GetDlgItem(CTableauDeBordProp::IDC_AU_DEMARRAGE))->SetCheck(0);
        dialog.SendMessage(WM_COMMAND, IDOK);
        return IDOK;
    });
    View().SendMessage(WM_COMMAND, CTableauDeBordView::kProperties);
    EXPECT_EQ(script.Verify(), "");
    EXPECT_NE(Page().find("Autre 0,00"), std::string::npos) << Page();
    EXPECT_EQ(tx::print::dashboards::GetTableauDeBordModel(), "Autre");
    EXPECT_FALSE(tx::print::dashboards::GetTableauDeBordAtStart());
    tx::print::dashboards::SetTableauDeBordAtStart(true);
    tx::print::dashboards::SetTableauDeBordModel("");
}

// "Enregistrer sous..." writes the page where the user says, with the model's pictures and the
// chart beside it, into a folder it creates (named with accents, given by the dialog in the
// program's text).
TEST_F(DashboardTest, SavedPageTakesItsPicturesAlong) {
    RunMenu(kTableauDeBord);
    const std::filesystem::path folder = m_folder / "export de B\xC3\xA9r\xC3\xA9nice";
    const std::filesystem::path saved = folder / "bord.html";
    tx::ui::ModalScript script;
    script.ExpectDialog(CFileDialog::kTemplateId, [&](CWnd& dialog) {
        dynamic_cast<CFileDialog&>(dialog).SetPathName(tx::core::Utf8ToCp1252Lossy(saved.string()));
        return IDOK;
    });
    View().SendMessage(WM_COMMAND, CTableauDeBordView::kSaveAs);
    EXPECT_EQ(script.Verify(), "");
    EXPECT_EQ(ReadDashboardFile(saved), Page());
    EXPECT_TRUE(std::filesystem::exists(folder / "logo.GIF"));
    EXPECT_EQ(ReadDashboardFile(folder / "graph.bmp").substr(0, 2), "BM");
}

TEST_F(DashboardTest, ChartReadsEachMonthFromItsOwnYear) {
    Sale({20, 11, 2025}, "CLI0042", 1, 10, 10);  // 100 in November of last year
    Sale({3, 2, 2026}, "CLI0042", 2, 1, 45.678); // 45.68 in February
    const auto data = tx::print::dashboards::BuildTableauDeBordChart(0, EDate(15, 2, 2026));
    EXPECT_EQ(data.months[0], "novembre");
    EXPECT_EQ(data.months[3], "f\xE9vrier");
    // Two years ago has no record at all: no series. Last year's months of 2025 find the 2025
    // record (at zero), its months of 2024 none.
    ASSERT_EQ(data.series.size(), 2u);
    EXPECT_FALSE(data.series[0].present[0]);
    EXPECT_TRUE(data.series[0].present[2]);
    EXPECT_EQ(data.series[0].values[2], 0);
    EXPECT_EQ(data.series[1].values[0], 100);
    EXPECT_EQ(data.series[1].values[1], 0);
    EXPECT_EQ(data.series[1].values[3], 45.68);
    EXPECT_EQ(data.series[1].label, "C.A. 01/11/2025/01/02/2026");
    EXPECT_TRUE(
        tx::print::dashboards::BuildTableauDeBordChart(1, EDate(15, 2, 2026)).series.empty());
}

TEST(DashboardChartLayout, ColoursAndSizeComeFromTheModel) {
    using tx::print::dashboards::ReadTableauDeBordChartLayout;
    const auto read = ReadTableauDeBordChartLayout(
        "<html><body bgcolor=\"#102030\" text=\"#A0B0C0\"><!--graph: Couleur2=#112233,#445566 "
        "taille= 80x 60--></body>");
    EXPECT_EQ(read.background, 0x302010u);
    EXPECT_EQ(read.text, 0xC0B0A0u);
    ASSERT_EQ(read.colours1.size(), 13u);
    EXPECT_EQ(read.colours1[0], 0x332211u);
    EXPECT_EQ(read.colours2[0], 0x665544u);
    EXPECT_EQ(read.colours1[1], 0xFF8080u);
    EXPECT_EQ(read.width, 80);
    EXPECT_EQ(read.height, 60);
    const auto plain = ReadTableauDeBordChartLayout("<html><body>nothing</body></html>");
    EXPECT_EQ(plain.background, 0xFFFFFFu);
    EXPECT_EQ(plain.colours1.size(), 12u);
    EXPECT_EQ(plain.width, 650);
    EXPECT_EQ(plain.height, 300);
}

// The quotes whose validity date has passed, the earliest first, and the user's next
// appointments, a series' occurrence at the series' time.
TEST_F(DashboardTest, QuotesToFollowUpAndTheNextAppointmentsMakeTheirRows) {
    UseModel("<html><body><!--DevisRelanceDeb--><p>R:${Piece.Numero}</p><!--DevisRelanceFin-->"
             "<!--RdvDeb--><p>E:${CalendarEvents.Sujet}|${CalendarEvents.HeureDebut}</p>"
             "<!--RdvFin--></body></html>");
    struct Quote {
        int32_t number;
        int validityDays; // from today
        uint8_t state;    // 1 in progress
    } quotes[] = {{11, -3, 1}, {12, -9, 1}, {13, 4, 1},  {14, -20, 2}, {15, -5, 1},
                  {16, -1, 1}, {17, -7, 1}, {18, -2, 1}, {19, 0, 1}};
    for (const Quote& q : quotes)
        AddQuote(q.number, q.validityDays, q.state);
    CCalendarReccurencePatterns patterns;
    patterns.InitBuffer();
    tx::rec::CalendarReccurencePatterns pattern(patterns.GetBuffer());
    pattern.SetHeureOccurrence({0, 0, 30, 14});
    ASSERT_GE(patterns.Insert(), 0);
    const int32_t series = tx::rec::CalendarReccurencePatterns(patterns.GetBuffer()).IdModele();
    struct Appointment {
        const char* subject;
        int days;
        uint8_t hour;
        const char* user;
        int32_t pattern;
    } appointments[] = {{"Hier", -1, 10, "PAUL", 0},
                        {"Demain", 1, 8, "PAUL", 0},
                        {"Autre", 1, 9, "MARIE", 0},
                        {"Serie", 2, 7, "PAUL", series}};
    for (const Appointment& a : appointments)
        AddAppointment(a.subject, a.days, a.hour, a.user, a.pattern);
    const Chaine user = AppContext::Get().currentUser;
    AppContext::Get().currentUser = "PAUL";
    RunMenu(kTableauDeBord);
    const std::string page = Page();
    EXPECT_EQ(Rows(page, "R:"), (std::vector<std::string>{"12", "17", "15", "11", "18"})) << page;
    EXPECT_EQ(Rows(page, "E:"), (std::vector<std::string>{"Demain|08:00:00", "Serie|14:30:00"}))
        << page;
    // Without a user logged in every user's appointments are shown; a refresh (as after the
    // statistics were rebuilt) reads them again.
    AppContext::Get().currentUser = "";
    tx::shell::RefreshOpenTableauDeBord();
    EXPECT_EQ(Rows(Page(), "E:").size(), 3u) << Page();
    AppContext::Get().currentUser = user;
}

// The last day of sales before today is named with its date; a dossier that never sold says so
// instead of showing an empty date, and on its first day of sales says that none came before.
TEST_F(DashboardTest, TheLastDayOfSalesSaysWhenThereIsNone) {
    UseModel("<html><body><p>Precedent=${Variable.LibelleCAPrecedent}|${Variable.CAPrecedent}"
             "</p></body></html>");
    RunMenu(kTableauDeBord);
    EXPECT_NE(Page().find("Precedent=Dernier jour de ventes : aucune vente enregistr"),
              std::string::npos)
        << Page();
    OpenDashboards().front()->OnCloseDocument();

    Sale(m_today, "CLI0007", 2, 1, 0.4);
    RunMenu(kTableauDeBord);
    EXPECT_NE(Page().find("Precedent=Dernier jour de ventes : aucune vente avant aujourd"),
              std::string::npos)
        << Page();
    OpenDashboards().front()->OnCloseDocument();

    const EDate earlier = DaysFrom(m_today, -3);
    Sale(earlier, "CLI0042", 1, 2, 10);
    RunMenu(kTableauDeBord);
    char date[16];
    std::snprintf(date, sizeof date, "%02d/%02d/%04d", earlier.day, earlier.month, earlier.year);
    EXPECT_NE(Page().find(std::string("Precedent=Dernier jour de ventes (") + date + ")|20,00<"),
              std::string::npos)
        << Page();
}

// The model a dossier starts with shows the day's and the year's turnover, and the best
// customers' and items', in whole units, as they are worked out: an invoice of 22,80 makes 23,
// not 23,00.
TEST_F(DashboardTest, TheStartingModelShowsTheTurnoverInWholeUnits) {
    std::filesystem::remove(m_models / "AtelierDupont" / "TableauDeBord.htm");
    Sale(m_today, "CLI0042", 1, 1, 22.8);
    RunMenu(kTableauDeBord);
    const std::string page = Page();
    for (const char* row :
         {"Chiffre d'affaires du jour</td><td align=\"right\">23<",
          "en cours</td><td align=\"right\">23<", "douze mois</td><td align=\"right\">23<"})
        EXPECT_NE(page.find(row), std::string::npos) << row << "\n" << page;
    // The three turnover rows, then the customer's and the item's rankings.
    int wholes = 0;
    for (size_t at = page.find("\">23<"); at != std::string::npos; at = page.find("\">23<", at + 1))
        ++wholes;
    EXPECT_EQ(wholes, 5) << page;
    EXPECT_EQ(page.find("23,00"), std::string::npos) << page;
}

// A document saved while the dashboard is open counts on its page, on the screen too, once the
// program is back in its event loop (the dashboard in front) or once the dashboard is taken
// again (another window in front): no closing and reopening.
TEST_F(DashboardTest, ADocumentSavedRefreshesTheOpenPage) {
    constexpr UINT kCustomersList = 5579;
    RunMenu(kTableauDeBord);
    CMDIChildWnd* dashboard = m_app->GetMainFrame()->MDIGetActive();
    ASSERT_NE(dashboard, nullptr);
    const auto shows = [this](const std::string& day) {
        const std::string shown = View().Browser()->toPlainText().toStdString();
        return Page().find("Jour=" + day + " ") != std::string::npos &&
               shown.find("Jour=" + day + " ") != std::string::npos;
    };
    m_date = m_today;
    m_party = "CLI0042";
    const sPieceKey first = Invoice(1, {{"A", "Farine", 10, 12, 1}});
    tx::entry::Host().PieceSaved(first);
    tx::entry::Host().PieceSaved(first);
    Pump();
    EXPECT_TRUE(shows("120,00")) << Page();

    RunMenu(kCustomersList);
    Pump();
    ASSERT_NE(m_app->GetMainFrame()->MDIGetActive(), dashboard);
    tx::entry::Host().PieceSaved(Invoice(2, {{"A", "Farine", 1, 30, 1}}));
    Pump();
    EXPECT_TRUE(shows("120,00")) << "behind another window " << Page();
    m_app->GetMainFrame()->MDIActivate(dashboard);
    Pump();
    EXPECT_TRUE(shows("150,00")) << Page();
}

// The company's choice of the turnover including tax for its dashboards: the page's turnovers
// and the company dashboard the page's link opens.
TEST_F(DashboardTest, TurnoverIncludingTaxWhenTheCompanyChoosesIt) {
    Sale(m_today, "CLI0042", 1, 10, 12); // 120 excluding tax, 144 with 20 % VAT
    AppTables::Get().societe->Rec().SetCATableauBordTTC(1);
    RunMenu(kTableauDeBord);
    const std::string page = Page();
    EXPECT_NE(page.find("Jour=144,00 "), std::string::npos) << page;
    const std::vector<std::string> customers = Rows(page, "C:");
    ASSERT_FALSE(customers.empty()) << page;
    EXPECT_EQ(customers[0].substr(0, 33), "CLI0042|Boulangerie Martin|144,00");
    ERegValue choice(ERegKey(kRegAppUser, "Tableau Bord"), "CATTC");
    choice.Set(0);
    EXPECT_TRUE(RunTableauDeBordLink("TableauBord"));
    EXPECT_TRUE(choice.GetBool(false));
}

// A card opened from the page shows the record's statistics (an item's turnover and margins).
TEST_F(DashboardTest, CardsOpenOnTheirStatistics) {
    EXPECT_TRUE(RunTableauDeBordLink("Fiche:Client:CLI0007"));
    CClientView* customer = OpenCard<CClientView>();
    ASSERT_NE(customer, nullptr);
    EXPECT_EQ(customer->GetSheet()->GetActivePage(), customer->GetPage(CClientView::kStats));
    EXPECT_TRUE(RunTableauDeBordLink("Fiche:Article:B"));
    CArticleView* item = OpenCard<CArticleView>();
    ASSERT_NE(item, nullptr);
    auto* stats = dynamic_cast<tx::cards::items::CardStatsPage*>(item->Sheet()->GetActivePage());
    ASSERT_NE(stats, nullptr);
    EXPECT_EQ(stats->SelectedView(), tx::cards::items::CardStatsPage::kTurnover);
}

// Records what the page's links ask of the program.
class RecordingTableauDeBordHost final : public tx::print::dashboards::TableauDeBordHost {
public:
    void OpenSalesPiece(const sPieceKey& key) override {
        asked = "piece " + std::to_string(key.type) + " " + std::string(key.Prefixe()) + " " +
                std::to_string(key.numero);
    }
    void OpenCard(uint32_t table, int32_t pos) override {
        asked = "card " + std::to_string(table) + (pos >= 0 ? " found" : " missing");
    }
    void PrintRelances() override { asked = "dunning"; }
    void RunCommand(unsigned command) override { asked = "command " + std::to_string(command); }
    std::string asked;
};

TEST_F(DashboardTest, LinksRunTheProgramAndOthersNavigate) {
    RecordingTableauDeBordHost host;
    tx::print::dashboards::TableauDeBordHost* program =
        tx::print::dashboards::GetTableauDeBordHost();
    tx::print::dashboards::SetTableauDeBordHost(&host);
    struct Case {
        const char* address;
        bool handled;
        const char* asked;
    } cases[] = {
        {"fiche:client:CLI0042", true, "card 1190 found"},
        {"Fiche:Client:NOBODY", true, ""},
        {"Fiche:Piece:Facture:FC:12", true, "piece 23 FC 12"},
        {"Fiche:Piece:Avoir:FC:12", true, ""},
        {"Fiche:RelanceDevis", true, "command 20576"},
        {"Fiche:Inconnue:X", true, ""},
        {"Relances", true, "dunning"},
        {"ECHEANCES", true, "command 20099"},
        {"TableauBord", true, "command 20088"},
        {"http://example.org/page.htm", false, ""},
        {"#haut", false, ""},
    };
    for (const Case& c : cases) {
        host.asked.clear();
        EXPECT_EQ(RunTableauDeBordLink(c.address), c.handled) << c.address;
        EXPECT_EQ(host.asked, c.asked) << c.address;
    }
    tx::print::dashboards::SetTableauDeBordHost(program);
}

// A progress window whose Cancel is pressed at the `at`-th record.
class CancellingProgress final : public IProgressDlg {
public:
    explicit CancellingProgress(int at) : m_at(at) {}
    bool IsCancelled() override { return m_steps >= m_at; }
    void SetRange(int, int high) override { range = high; }
    void SetStep(int) override {}
    void SetPos(int) override {}
    void StepIt() override { ++m_steps; }
    void ShowProgressBar(bool, int) override {}
    int range = -1;

private:
    int m_at, m_steps = 0;
};

TEST_F(DashboardTest, RebuildAgreesWithThePostedDaysAndACancelChangesNothing) {
    EDate earlier{5, 3, 2026};
    Sale(earlier, "CLI0042", 1, 10, 10);
    Sale(earlier, "CLI0007", 2, 1, 30);
    Sale(m_today, "CLI0007", 3, 2, 7.5);
    const auto posted = StatDays();
    ASSERT_FALSE(posted.empty());
    EXPECT_EQ(posted.at(std::to_string(20260305)).second, 130);

    CancellingProgress cancelled(2);
    EXPECT_FALSE(tx::stats::RebuildStatEch(&cancelled));
    EXPECT_GT(cancelled.range, 2);
    EXPECT_EQ(StatDays(), posted);

    tx::stats::CStatEch table;
    ASSERT_TRUE(table.DeleteLoop());
    EXPECT_TRUE(tx::stats::RebuildStatEch(nullptr));
    // The rebuild computes no amounts including tax; the due amounts and turnover agree.
    EXPECT_EQ(StatDays(), posted);
}

// A due date partly paid counts for what is still owed, whether its day was kept by the writes
// or rebuilt: "Échéances en retard" never counts what was paid.
TEST_F(DashboardTest, ARebuildCountsWhatIsStillOwedAsTheWritesDo) {
    const EDate earlier{5, 3, 2026};
    const struct {
        int32_t number;
        double amount, paid;
    } instalments[] = {{1, 100, 40}, {2, 30, 30}, {3, -20, 0}}; // part paid, paid, a credit
    CGEcheance dues;
    for (const auto& i : instalments) {
        dues.InitBuffer();
        auto r = dues.Rec();
        r.SetTypePiece(23);
        r.SetPrefixe("FA");
        r.SetNumero(i.number);
        r.SetNumEcheance(1);
        r.SetCodeTiers("CLI0042");
        r.SetDateEcheance(earlier);
        r.SetMontant(i.amount);
        r.SetRegle(i.paid);
        ASSERT_GE(dues.Insert(), 0) << i.number;
    }
    const auto posted = StatDays();
    EXPECT_DOUBLE_EQ(posted.at(std::to_string(20260305)).first, 60 + 0 - 20);

    tx::stats::CStatEch table;
    ASSERT_TRUE(table.DeleteLoop());
    EXPECT_TRUE(tx::stats::RebuildStatEch(nullptr));
    EXPECT_EQ(StatDays(), posted);
}

} // namespace
