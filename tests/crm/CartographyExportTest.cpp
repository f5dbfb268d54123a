// The export to the cartography program through the program's start, from command 20301 of the
// dossier's menu: "Complet" finishes from the first page and writes every customer its invoices
// and actions name, tells the counts, hands the folder to the desktop (no cartography program is
// installed) and keeps it as the dossier's next proposal; a partial export keeps only the
// customers, period and action types chosen on the next pages, and the cartography program,
// installed, is asked to open the folder for the firm in its profile 2; a folder that cannot be
// written is told, nothing is handed on and the folder is not kept.
#include "core/Cp1252.h"
#include "core/NativePath.h"
#include "crm/cartography/CartoSettings.h"
#include "crm/cartography/wizard/WizCartable.h"
#include "dictionary/rec/Client.h"
#include "dictionary/rec/HistAction.h"
#include "dictionary/rec/Piece.h"
#include "resources/StringIds.h"
#include "shell/app/CommandEnabling.h"
#include "shell/app/DossierSession.h"
#include "shell/app/InstallLetters.h"
#include "shell/app/InstallMaps.h"
#include "tests/support/CartographyInstall.h"
#include "tests/support/FakeCartographyWindow.h"
#include "tests/support/ProgramListsTest.h"
#include "tests/support/RecordingOpener.h"
#include "tests/support/WizardPageControls.h"

#include <gtest/gtest.h>

#include <QApplication>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using tx::ui::ModalScript;

// Sizes in bytes. Records follow the 8-byte header without gaps, so a clients.ech holding two
// customers is 8 + 2 * 648 = 1304 bytes long.
constexpr size_t kCartoHeader = 8, kCartoCustomer = 648, kCartoSale = 48;

// The codes of a file's records: `width` bytes each after the header, the code at `offset`.
std::multiset<std::string> CartoCodes(const fs::path& file, size_t width, size_t offset) {
    // A file that cannot be opened gives an empty text and so an empty set, which a comparison
    // with expected codes then reports. The result is a multiset so that a code written twice
    // stays visible.
    std::ostringstream bytes;
    bytes << std::ifstream(file, std::ios::binary).rdbuf();
    const std::string text = bytes.str();
    std::multiset<std::string> codes;
    // A record cut short at the end of the file is not read. The code is taken up to its first
    // zero byte, so `offset` must point at a zero-terminated field.
    for (size_t at = kCartoHeader; at + width <= text.size(); at += width)
        codes.insert(std::string(text.c_str() + at + offset));
    return codes;
}

// Fixture that starts the program on a dossier and adds the same two customers, four invoices and
// two actions for each test. Export plays the wizard through, and the tests then read the files
// written and what was handed on.
class CartographyExportTest : public tx::test::ProgramListsTest {
protected:
    // The base's step comes first, because m_app is dereferenced and m_folder used right after it.
    void BeforeStart() override {
        ProgramListsTest::BeforeStart();
        tx::shell::InstallLetters();
        tx::shell::InstallMaps(*m_app);
        m_opener = std::make_unique<tx::test::RecordingOpener>(m_folder);
    }
    // EDate takes day, month, year. For CARTO1 in March 2026, invoices 90001 and 90002 count,
    // while 90004 falls in September; 90003 belongs to CARTO2. A complete export thus finds three
    // CARTO1 sales and the partial one two.
    void SetUp() override {
        ProgramListsTest::SetUp();
        m_dossier = m_app->GetDossierPath().GetParentDirectory();
        Customer("CARTO1");
        Customer("CARTO2");
        Invoice(90001, "CARTO1", EDate(3, 3, 2026));
        Invoice(90002, "CARTO1", EDate(4, 3, 2026));
        Invoice(90003, "CARTO2", EDate(5, 3, 2026));
        Invoice(90004, "CARTO1", EDate(3, 9, 2026));
        // Each action fails or passes a different filter of the partial export: this one fits the
        // March period and the chosen types but has the wrong customer, the next fits all three.
        Action("CARTO2", 1, EDate(6, 3, 2026));
        Action("CARTO1", 3, EDate(6, 3, 2026));
    }
    // The relation commands are set on the class, not on this test's m_app, so they are cleared
    // here rather than left for the next test. The opener was built on m_folder and goes before
    // the base tears down.
    void TearDown() override {
        CTarlenApp::SetCustomerRelationCommands(nullptr);
        m_opener.reset();
        ProgramListsTest::TearDown();
    }
    // The record object writes straight into the table's buffer, so InitBuffer must come before
    // the setters and Insert after them. A failed ASSERT leaves this helper but not SetUp, which
    // carries on with the failure recorded.
    static void Customer(const char* code) {
        EDataTable customers{int(tx::rec::Client::kTable)};
        customers.InitBuffer();
        tx::rec::Client r(customers.GetBuffer());
        r.SetsCliCode(code);
        r.SetsCliRaisonSoc(code);
        ASSERT_GE(customers.Insert(), 0);
    }
    static void Invoice(int32_t number, const char* customer, const EDate& date) {
        EDataTable documents{int(tx::rec::Piece::kTable)};
        documents.InitBuffer();
        tx::rec::Piece r(documents.GetBuffer());
        // NamedCustomers picks its invoices by this same type, so the two values must change
        // together.
        r.SetTypePiece(23);
        r.SetPrefixe("FC");
        r.SetNumero(number);
        r.SetDatePiece(date);
        r.SetCodeTiers(customer);
        r.SetTotalHT(100);
        ASSERT_GE(documents.Insert(), 0);
    }
    static void Action(const char* customer, int16_t type, const EDate& date) {
        EDataTable actions{int(tx::rec::HistAction::kTable)};
        actions.InitBuffer();
        tx::rec::HistAction r(actions.GetBuffer());
        r.SetCodeClient(customer);
        // The number derives from the type alone: type 3 gives 90003. Two actions of the same type
        // would share a number, even for different customers.
        r.SetNumAction(90000 + type);
        r.SetTypeAction(type);
        r.SetDateAction(date);
        ASSERT_GE(actions.Insert(), 0);
    }
    // Every customer an invoice or an action of the dossier names that exists.
    static std::set<std::string> NamedCustomers() {
        // The expected set is worked out from the tables themselves, so the complete export can be
        // checked whatever else the dossier holds beside the records added in SetUp.
        EDataTable customers{int(tx::rec::Client::kTable)};
        std::set<std::string> named;
        const auto keep = [&](std::string_view code) {
            // Keeps what precedes the first zero byte, or the whole field when it has none.
            std::string key(code.substr(0, code.find('\0')));
            std::string bytes = key;
            // The lookup compares 11 bytes, so the code is padded with zeros: "CARTO1" becomes 6
            // letters and 5 zeros. A code without a customer record is left out of the set.
            bytes.resize(11, '\0');
            if (customers.GetEqual(0, bytes.data(), 11) >= 0)
                named.insert(key);
        };
        EDataTable documents{int(tx::rec::Piece::kTable)};
        for (int32_t at = documents.GetFirst(); at >= 0; at = documents.GetNext())
            if (tx::rec::Piece r(documents.GetBuffer()); r.TypePiece() == 23)
                keep(r.CodeTiers());
        EDataTable actions{int(tx::rec::HistAction::kTable)};
        for (int32_t at = actions.GetFirst(); at >= 0; at = actions.GetNext())
            keep(tx::rec::HistAction(actions.GetBuffer()).CodeClient());
        return named;
    }
    // Runs command 20301 with `act` working the wizard, then the boxes expected; empty when
    // everything came as expected.
    std::string Export(std::function<int(CPropertySheet&)> act, const char* box) {
        // Both expectations are queued before Run, since the wizard and the box come up while the
        // command is running. `act` is held by reference, which is valid because the script does
        // not outlive this call.
        ModalScript script;
        script.ExpectDialog(tx::res::ids::kExportCartographie, [&act](CWnd& wizard) {
            // Lets pending Qt events be handled before the pages are worked.
            QApplication::processEvents();
            return act(dynamic_cast<CPropertySheet&>(wizard));
        });
        script.ExpectMessageBox(IDOK, box);
        Run(tx::carto::kExportCartographie);
        return script.Verify();
    }
    // A missing control fails the test and leaves this helper; the calling wizard step still goes
    // on to return its button, so the wizard is closed.
    static void Type(CWnd& page, int id, const std::string& text) {
        CWnd* control = page.GetDlgItem(id);
        ASSERT_NE(control, nullptr) << id;
        control->SetWindowText(text.c_str());
    }
    // Goes through the button's own click, so its handlers run as for a user; Qt ignores the click
    // when the button is disabled.
    static void Click(CWnd& page, int id) {
        QAbstractButton* box = tx::test::PageBox(page, id);
        ASSERT_NE(box, nullptr) << id;
        box->click();
    }

    Chaine m_dossier;
    std::unique_ptr<tx::test::RecordingOpener> m_opener;
};

TEST_F(CartographyExportTest, ACompleteExportWritesEveryNamedCustomerAndOpensTheFolder) {
    const std::optional<tx::shell::CommandState> state =
        tx::shell::CommandStateOf(tx::carto::kExportCartographie, m_app->GetEnablingState(false));
    ASSERT_TRUE(state && state->enabled);
    const fs::path out = m_folder / "carto";
    fs::create_directories(out);
    const std::string folder = out.string();
    EXPECT_EQ(Export(
                  [&](CPropertySheet& wizard) {
                      CPropertyPage& type = *wizard.GetActivePage();
                      // The dossier's folder is proposed while no export was kept.
                      EXPECT_EQ(type.GetDlgItem(CWizCartableType::kDossier)->GetWindowText(),
                                std::string(m_dossier.c_str()));
                      // Finish must follow the folder as it is typed: with "Complet" chosen it
                      // stays disabled for a folder that does not exist, and is enabled once an
                      // existing one replaces it.
                      Type(type, CWizCartableType::kDossier, "/no/such/folder");
                      Click(type, CWizCartableType::kComplet);
                      EXPECT_EQ(wizard.GetWizardButtons(), DWORD(PSWIZB_DISABLEDFINISH));
                      // The slash typed at the end must be gone from the path opened and kept,
                      // which are compared with `folder` below.
                      Type(type, CWizCartableType::kDossier, folder + "/");
                      EXPECT_EQ(wizard.GetWizardButtons(), DWORD(PSWIZB_FINISH));
                      return int(ID_WIZFINISH);
                  },
                  "Ventes: "),
              "");
    std::set<std::string> written;
    for (const std::string& code : CartoCodes(out / "clients.ech", kCartoCustomer, 0))
        EXPECT_TRUE(written.insert(code).second) << code << " written twice";
    EXPECT_EQ(written, NamedCustomers());
    // Invoices 90001, 90002 and 90004: without a period the September one counts too.
    EXPECT_EQ(CartoCodes(out / "ventes.ech", kCartoSale, 4).count("CARTO1"), 3u);
    EXPECT_EQ(m_opener->Opened(1), std::vector<std::string>{folder});
    EXPECT_EQ(std::string(tx::carto::LastExportPath(m_dossier).c_str()), folder);
}

TEST_F(CartographyExportTest, APartialExportKeepsTheCustomersPeriodAndActionTypesChosen) {
    tx::test::FakeCartographyWindow window(m_folder);
    tx::test::CartographyInstall cartography(m_folder);
    const fs::path out = m_folder / "partiel";
    fs::create_directories(out);
    EXPECT_EQ(Export(
                  [&](CPropertySheet& wizard) {
                      Type(*wizard.GetActivePage(), CWizCartableType::kDossier, out.string());
                      EXPECT_TRUE(wizard.PressButton(PSBTN_NEXT));
                      // The active page is fetched again after moving on, as the earlier reference
                      // is to the previous page.
                      CPropertyPage& customers = *wizard.GetActivePage();
                      // The same code in both fields narrows the choice to one customer.
                      for (const int id : {25067, 25068})
                          Type(customers, id, "CARTO1");
                      EXPECT_TRUE(wizard.PressButton(PSBTN_NEXT));
                      // The page in between is passed with its settings untouched.
                      EXPECT_TRUE(wizard.PressButton(PSBTN_NEXT));
                      CPropertyPage& period = *wizard.GetActivePage();
                      tx::test::TypePageDate(period, 25265, "01/03/2026");
                      tx::test::TypePageDate(period, 25267, "31/03/2026");
                      auto* types = dynamic_cast<CCheckListBox*>(
                          period.GetDlgItem(CWizCartablePeriode::kTypesActions));
                      // EXPECT with a guard, because ASSERT returns without a value and would not
                      // compile in a lambda that returns int.
                      EXPECT_NE(types, nullptr);
                      if (types != nullptr) {
                          EXPECT_EQ(types->GetCount(), 7);
                          // Rows count from 0 while the exported type codes count from 1: rows 0
                          // and 2 come out as "1" and "3" in codeact.ech.
                          types->SetCheck(0, 1); // "Appel téléphonique"
                          types->SetCheck(2, 1); // "Notes"
                      }
                      return int(ID_WIZFINISH);
                  },
                  "Ventes: 2"),
              "");
    EXPECT_EQ(CartoCodes(out / "clients.ech", kCartoCustomer, 0),
              std::multiset<std::string>{"CARTO1"});
    EXPECT_EQ(CartoCodes(out / "ventes.ech", kCartoSale, 4),
              (std::multiset<std::string>{"CARTO1", "CARTO1"}));
    // CARTO2's call is of the period and type, not of the customers chosen.
    EXPECT_EQ(CartoCodes(out / "actions.ech", 32, 4), std::multiset<std::string>{"CARTO1"});
    // Type 1 is listed although no exported action has it: the file holds the types chosen, not
    // those used.
    EXPECT_EQ(CartoCodes(out / "codeact.ech", 144, 128), (std::multiset<std::string>{"1", "3"}));
    const std::string firm =
        tx::core::Cp1252ToUtf8(m_app->GetDossierSession().GetApp().GetCompanyName().c_str());
    // The order is checked too: the open request comes before the profile.
    EXPECT_EQ(window.Requests(2, "WMU_QVXKARVON"),
              (std::vector<std::string>{"WMU_QVXKARVON_OPEN " + firm + "|" + out.string(),
                                        "WMU_QVXKARVON_PROFIL |2"}));
    EXPECT_EQ(cartography.Launches(1).at(0), tx::core::NativePath(m_app->GetDossierPath()));
    EXPECT_FALSE(fs::exists(m_folder / "opened.log")) << "the folder is the program's";
}

TEST_F(CartographyExportTest, AFolderThatCannotBeWrittenIsToldAndNothingIsHandedOn) {
    // Not even the superuser may make files here.
    EXPECT_EQ(Export(
                  [](CPropertySheet& wizard) {
                      CPropertyPage& type = *wizard.GetActivePage();
                      // /proc is an existing directory on Linux, unlike the made-up folder of the
                      // first test, so the failure comes from creating the files in it.
                      Type(type, CWizCartableType::kDossier, "/proc");
                      Click(type, CWizCartableType::kComplet);
                      return int(ID_WIZFINISH);
                  },
                  "pas pu"),
              "");
    EXPECT_FALSE(fs::exists("/proc/clients.ech"));
    EXPECT_FALSE(fs::exists(m_folder / "opened.log"));
    // A failed export leaves no proposal behind, so the wizard would again offer the dossier's own
    // folder.
    EXPECT_TRUE(tx::carto::LastExportPath(m_dossier).IsEmpty());
}

} // namespace
