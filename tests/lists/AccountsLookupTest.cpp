// The accounts lookup: its tabs in order, each restricting the list between its roots, the tab
// a typed account number selects, and the account class an account field starts from.
#include "core/ResourceText.h"
#include "lists/lookup/ListeComptesDlg.h"
#include "platform/ui/ModalRunner.h"
#include "tables/accounting/CCompte.h"
#include "tables/accounting/CDossierCompta.h"
#include "tests/lists/ListsFixture.h"
#include "windows/controls/OwnTableEdits.h"

#include <QApplication>
#include <filesystem>

using tx::ui::ModalScript;

namespace {

// Dossier number under which the accounting folder is registered; the parameters and accounts
// tables below are opened with the same number so that they land there.
constexpr int kDossierCompta = 1;

class AccountsLookupTest : public ListsTest {
protected:
    void SetUp() override {
        // The inherited fixture goes first, because `folder` and `schema` used below belong to it.
        ListsTest::SetUp();
        const std::string compta = folder + "/compta";
        std::filesystem::create_directories(compta);
        schema->InsertPath(kDossierCompta, compta.c_str());
        GDataTable parameters(int(tx::rec::Dossier::kTable), nullptr, kDossierCompta, 0, false);
        parameters.InitBuffer();
        tx::rec::Dossier d(parameters.GetBuffer());
        // These roots drive every expectation below: 411, 401 and 512 are single roots, while 70
        // to 709 has both a start and an end.
        d.SetRacineClients("411");
        d.SetRacineFournisseurs("401");
        d.SetRacine9("512");
        d.SetPlageDebut2("70");
        d.SetPlageFin2("709");
        ASSERT_GE(parameters.Insert(), 0);
        // The numbers straddle the roots: 401100 lies before 411, 706000 and 708000 lie inside 70
        // to 709, and 710000 lies just past it.
        for (const char* number :
             {"401000", "401100", "411000", "411200", "512000", "706000", "708000", "710000"}) {
            GDataTable accounts(int(tx::rec::Compte::kTable), nullptr, kDossierCompta, 0, false);
            accounts.InitBuffer();
            tx::rec::Compte c(accounts.GetBuffer());
            c.SetNumCompte(number);
            // Takes the character, so 401000 gets '4' and not the number 4.
            c.SetClasse1(number[0]);
            ASSERT_GE(accounts.Insert(), 0);
        }
    }
    // The account numbers the grid shows.
    static std::vector<std::string> Rows(CListeComptesDlg& dlg) {
        // RePos reloads the table's one buffer for each row, so the number is copied out before
        // the next row. A row whose record cannot be read again is skipped.
        CGridData& data = *dlg.Grid().GetGridData();
        std::vector<std::string> numbers;
        for (long row = 0; row < data.GetRowsLoaded(); ++row)
            if (dlg.GetTable()->RePos(data.GetPosition(row)) >= 0)
                numbers.emplace_back(tx::rec::Compte(dlg.GetTable()->GetBuffer()).NumCompte());
        return numbers;
    }
    // Runs the dialog with `act` working it.
    static void Run(CListeComptesDlg& dlg, std::function<void(CListeComptesDlg&)> act) {
        // The script must stand before DoModal, which returns only once the dialog is closed; the
        // handler's IDCANCEL does that after `act`.
        ModalScript script;
        script.ExpectDialog(IDD_ACCOUNTS, [&](CWnd& wnd) {
            act(static_cast<CListeComptesDlg&>(wnd));
            return IDCANCEL;
        });
        dlg.DoModal();
        EXPECT_EQ(script.Verify(), "");
    }
};

TEST_F(AccountsLookupTest, TabsRestrictTheListBetweenTheirRoots) {
    CListeComptesDlg dlg(nullptr, nullptr);
    std::vector<std::string> captions;
    for (const CListeComptesDlg::Tab& tab : dlg.GetTabs())
        captions.emplace_back(tx::core::ResourceText(tab.caption).c_str());
    // The order matters as much as the words: the tab indexes in both tests are positions in this
    // list, such as 1 for Fournisseurs and 4 for Ventes.
    EXPECT_EQ(captions, (std::vector<std::string>{"Clients", "Fournisseurs", "TVA", "Banques",
                                                  "Ventes", "Achats", "Valeurs \xE0 l'encaissement",
                                                  "Virements interne", "Tiers", "Caisse"}));
    Run(dlg, [&](CListeComptesDlg& shown) {
        shown.SelectTab(4);
        shown.Method()->RefreshGrid(true);
        EXPECT_EQ(Rows(shown), (std::vector<std::string>{"706000", "708000"})) << "70 to 709";
        shown.SelectTab(0);
        shown.Method()->RefreshGrid(true);
        EXPECT_EQ(Rows(shown), (std::vector<std::string>{"411000", "411200", "512000", "706000",
                                                         "708000", "710000"}))
            << "one root: from it to the end";
        // A typed number selects the tab of its root.
        shown.SearchBox().SetWindowText("4011");
        QApplication::processEvents();
        // 4011 begins with the root 401, so the tab moves from 0 to 1, and 401000 drops out
        // because it does not begin with 4011.
        EXPECT_EQ(shown.GetCurrentTab(), 1);
        EXPECT_EQ(Rows(shown), (std::vector<std::string>{"401100"}));
    });
}

TEST_F(AccountsLookupTest, AnAccountClassStartsFromItsRoot) {
    // 401 and 512 equal a root and select its tab. 7 is shorter than the root 70, so it is
    // searched but stays on tab 0; 0 means no class and leaves the search empty.
    const struct {
        int accountClass;
        const char* search;
        int tab;
    } cases[] = {{401, "401", 1}, {512, "512", 3}, {7, "7", 0}, {0, "", 0}};
    for (const auto& c : cases) {
        // A new dialog for each case, so no tab or search carries over from the one before.
        CListeComptesDlg dlg(nullptr, nullptr);
        dlg.SetAccountClass(c.accountClass);
        Run(dlg, [&](CListeComptesDlg& shown) {
            EXPECT_STREQ(shown.SearchBox().GetWindowText().c_str(), c.search) << c.accountClass;
            EXPECT_EQ(shown.GetCurrentTab(), c.tab) << c.accountClass;
        });
    }
}

} // namespace
