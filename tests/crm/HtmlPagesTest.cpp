// The HTML pages of items and customers through the program's start: "Générer une page HTML"
// of the customers list offers the templates of the program's "HTML/Client" folder by title
// and makes the page of the selected customers, the block between "-First-" and "-End-" once
// per customer, values escaped and never read again as variables; a page opens in the
// desktop's browser. The items list seeds its sample template and its pages reach the company
// record, which customer pages do not.
#include "core/NativePath.h"
#include "crm/html/GenererHtmlDlg.h"
#include "crm/html/HtmlPage.h"
#include "dictionary/rec/Article.h"
#include "dictionary/rec/Client.h"
#include "shell/app/InstallHtmlPages.h"
#include "tests/support/DossierIdentity.h"
#include "tests/support/ProgramListsTest.h"
#include "tests/support/RecordingOpener.h"
#include "tests/support/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using tx::ui::ModalScript;

constexpr unsigned kHtmlCustomersList = 5579, kHtmlItemsList = 5596, kHtmlPageCommand = 20040;

constexpr const char* kHtmlFicheTemplate =
    "<html><head><title>A Fiche</title></head><body><p>${Client.sCliCode}</p>\n"
    "-First-\n<li>${Client.sCliCode}: ${Client.sCliRaisonSoc}</li>\n-End-\n"
    "<p>${Client.sCliCode} ${Societe.CleSociete}</p></body></html>";

class HtmlPagesTest : public tx::test::ProgramListsTest {
protected:
    void BeforeStart() override {
        ProgramListsTest::BeforeStart();
        tx::shell::InstallHtmlPages();
        const fs::path templates = m_folder / "data/tarlenix/Gestion/HTML/Client";
        fs::create_directories(templates);
        // File names sort apart from the titles they are offered by.
        std::ofstream(templates / "b-fiche.htm") << kHtmlFicheTemplate;
        std::ofstream(templates / "a-ligne.htm")
            << "<title>Z Ligne</title><ul>-First-<li>${Client.sCliCode}</li>-End-</ul>";
        std::ofstream(templates / "vide.htm") << "-First-<title></title>${Client.sCliCode}-End-";
        std::ofstream(templates / "sans-titre.htm") << "<TITLE>Majuscules</TITLE>";
        m_opener = std::make_unique<tx::test::RecordingOpener>(m_folder);
    }
    void TearDown() override {
        m_opener.reset();
        for (const std::string& page : m_pages)
            fs::remove(page);
        ProgramListsTest::TearDown();
    }
    static void Customer(const char* code, const char* name) {
        EDataTable customers{int(tx::rec::Client::kTable)};
        customers.InitBuffer();
        tx::rec::Client r(customers.GetBuffer());
        r.SetsCliCode(code);
        r.SetsCliRaisonSoc(name);
        ASSERT_GE(customers.Insert(), 0);
    }
    // Selects the records `codes` of the list `list` (the last one current), runs the command
    // and lets `act` work the dialog; empty when the dialog came as expected.
    std::string RunPage(unsigned list, uint32_t table, std::vector<const char*> codes, int width,
                        std::function<int(CGenererHtmlDlg&)> act) {
        m_list = OpenList(list);
        if (m_list == nullptr)
            return "no list";
        for (size_t i = 0; i < codes.size(); ++i)
            m_list->Grid().GotoRow(RowOf(*m_list, PositionOf(table, codes[i], width)), i == 0);
        ModalScript script;
        script.ExpectDialog(CGenererHtmlDlg::kTemplate, [act](CWnd& dialog) {
            tx::test::Pump();
            return act(dynamic_cast<CGenererHtmlDlg&>(dialog));
        });
        m_list->SendMessage(WM_COMMAND, kHtmlPageCommand);
        return script.Verify();
    }
    // Chooses the template titled `title`, clicks OK and keeps the page written.
    int Generate(CGenererHtmlDlg& dialog, const char* title) {
        auto* combo = static_cast<CComboBox*>(dialog.GetDlgItem(CGenererHtmlDlg::kModeles));
        for (int i = 0; i < combo->GetCount(); ++i)
            if (combo->GetLBText(i) == title)
                combo->SetCurSel(i);
        tx::test::Click(dialog, IDOK);
        m_pages.push_back(tx::core::NativePath(dialog.GetPagePath()));
        return IDCANCEL;
    }
    static std::vector<std::string> Titles(CWnd& dialog) {
        auto* combo = static_cast<CComboBox*>(dialog.GetDlgItem(CGenererHtmlDlg::kModeles));
        std::vector<std::string> titles;
        for (int i = 0; i < combo->GetCount(); ++i)
            titles.push_back(combo->GetLBText(i));
        return titles;
    }
    static std::string FileText(const fs::path& path) {
        std::ostringstream text;
        text << std::ifstream(path, std::ios::binary).rdbuf();
        return text.str();
    }
    std::vector<std::string> Opened(size_t expected) const { return m_opener->Opened(expected); }

    std::unique_ptr<tx::test::RecordingOpener> m_opener;
    std::vector<std::string> m_pages;
};

TEST_F(HtmlPagesTest, TheSelectedCustomersFillTheTemplateChosenByItsTitle) {
    Customer("HT1", "Martin");
    Customer("HT2", "<b>Dupont & ${Client.sCliCode}</b>");
    Customer("HT3", "Lef\xE8vre");
    const std::vector<const char*> selected = {"HT1", "HT2", "HT3"};
    const struct {
        const char* title;
        std::string page;
    } cases[] = {
        // Header and footer once with the last customer, the block once per customer; the
        // company record is not offered.
        {"A Fiche", "<html><head><meta charset=\"windows-1252\"><title>A "
                    "Fiche</title></head><body><p>HT3</p>\n"
                    "\n<li>HT1: Martin</li>"
                    "\n<li>HT2: &lt;b&gt;Dupont &amp; ${Client.sCliCode}&lt;/b&gt;</li>"
                    "\n<li>HT3: Lef&egrave;vre</li>"
                    "\n<p>HT3 </p></body></html>"},
        // A block on one line loses the last character before "-End-".
        {"Z Ligne", "<meta charset=\"windows-1252\"><title>Z "
                    "Ligne</title><ul><li>HT1</li<li>HT2</li<li>HT3</li</ul>"},
        // No header: the template is merged once with the current customer, markers kept.
        {"vide.htm", "<meta charset=\"windows-1252\">-First-<title></title>HT3-End-"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        EXPECT_EQ(RunPage(kHtmlCustomersList, tx::rec::Client::kTable, selected, 11,
                          [&](CGenererHtmlDlg& dialog) {
                              EXPECT_EQ(Titles(dialog), (std::vector<std::string>{
                                                            "A Fiche", "Z Ligne", "vide.htm"}));
                              return Generate(dialog, c.title);
                          }),
                  "");
        ASSERT_FALSE(m_pages.back().empty());
        EXPECT_TRUE(m_pages.back().ends_with(".htm")) << m_pages.back();
        EXPECT_EQ(FileText(m_pages.back()), c.page);
    }
    // Each page opened in the browser, under a name of its own, and nothing else left beside
    // them.
    EXPECT_EQ(Opened(3), m_pages);
    EXPECT_NE(m_pages[0], m_pages[1]);
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(m_pages[0]).parent_path()))
        EXPECT_NE(entry.path().extension(), ".tmp") << entry.path();
    // The variables tool's parameters name the dossier's dictionary and the customers.
    const std::string variables = FileText(m_folder / "data/tarlenix/Gestion/QVXVars.ini");
    EXPECT_TRUE(variables.starts_with("[Dictionnaire]\r\nChemin=")) << variables;
    EXPECT_TRUE(variables.ends_with("tarlen.dic\r\nSelection=Client\r\n\r\n[Rubriques]\r\n"
                                    "Client\r\nInfos\r\nSociete"))
        << variables;
}

TEST_F(HtmlPagesTest, TheItemsListSeedsItsSampleAndReachesTheCompanyRecord) {
    GDataTable items{int(tx::rec::Article::kTable)};
    items.SetCurKey(0);
    ASSERT_GE(items.GetFirst(), 0);
    const std::string_view stored = tx::rec::Article(items.GetBuffer()).Code();
    const std::string code(stored.substr(0, stored.find('\0')));
    std::string page;
    EXPECT_EQ(RunPage(kHtmlItemsList, tx::rec::Article::kTable, {code.c_str()}, 17,
                      [&](CGenererHtmlDlg& dialog) {
                          EXPECT_EQ(Titles(dialog),
                                    std::vector<std::string>{"Catalogue des articles"});
                          return Generate(dialog, "Catalogue des articles");
                      }),
              "");
    page = FileText(m_pages.back());
    EXPECT_NE(page.find("<tr><td>" + code + "</td>"), std::string::npos) << page;
    EXPECT_EQ(page.find("${"), std::string::npos) << page;
    EXPECT_EQ(page.find("-First-"), std::string::npos) << page;

    const fs::path folder = m_folder / "data/tarlenix/Gestion/HTML/Article";
    std::ofstream(folder / "societe.htm") << "<title>Soci\xE9t\xE9</title>[${Societe.CleSociete}]";
    EXPECT_EQ(RunPage(kHtmlItemsList, tx::rec::Article::kTable, {code.c_str()}, 17,
                      [&](CGenererHtmlDlg& dialog) { return Generate(dialog, "Soci\xE9t\xE9"); }),
              "");
    page = FileText(m_pages.back());
    EXPECT_EQ(page.find("inconnue"), std::string::npos) << page;
    EXPECT_NE(page.find("[1]"), std::string::npos) << page;

    // The dossier's identity reaches the pages too.
    tx::test::ChangeDossierIdentity(
        [](sInfos& identity) { identity.SetText(infos::kAdresse, "12 rue des Lilas"); });
    std::ofstream(folder / "adresse.htm") << "<title>Adresse</title>[${Infos.TexteInfos}]";
    EXPECT_EQ(RunPage(kHtmlItemsList, tx::rec::Article::kTable, {code.c_str()}, 17,
                      [&](CGenererHtmlDlg& dialog) { return Generate(dialog, "Adresse"); }),
              "");
    EXPECT_EQ(FileText(m_pages.back()),
              "<meta charset=\"windows-1252\"><title>Adresse</title>[12 rue des Lilas]");
}

TEST(HtmlPageSplitTest, TheBlockLiesBetweenTheMarkers) {
    const struct {
        const char* text;
        bool repeats;
        const char* block;
    } cases[] = {
        {"<a>-First-\n<b/>\n-End-\n</a>", true, "\n<b/>"},
        {"-First-<b/>-End-</a>", false, "<b/"},
        {"<a>-First-<b/>-End-", false, "<b/"},
        {"<a>-End-<b/>-First-</a>", false, ""},
        {"<a><b/></a>", false, ""},
    };
    for (const auto& c : cases) {
        const tx::crm::HtmlPageParts parts = tx::crm::SplitHtmlPage(Chaine(c.text));
        EXPECT_EQ(parts.Repeats(), c.repeats) << c.text;
        EXPECT_EQ(std::string(parts.block.c_str()), c.block) << c.text;
    }
}

} // namespace
