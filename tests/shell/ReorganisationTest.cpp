// The reorganisation of the dossier's files through the program's start on the demonstration
// dossier: OK waits for a ticked group; the ticked groups give their tables in order; the
// rebuild works out every key of the chosen tables anew from the records, reopens the dossier
// and writes "REO" in its event log; another workstation in the dossier stops it first.
#include "dictionary/rec/Client.h"
#include "dictionary/rec/EventLog.h"
#include "dossier/GDataTable.h"
#include "maintenance/ReorgDlg.h"
#include "platform/ui/ModalRunner.h"
#include "shell/app/InstallReorganisation.h"
#include "tables/company/CConnexions.h"
#include "tables/parties/CEtatAffaire.h"
#include "tests/support/DemoAppTest.h"

#include <sqlite3.h>

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using tx::ui::ModalScript;

class ReorganisationTest : public tx::test::DemoAppTest {
protected:
    void BeforeStart() override { tx::shell::InstallReorganisation(); }
    std::string Database() const {
        return (std::filesystem::path(m_app->GetDossierPath().c_str()).parent_path() / "KRWZ.0" /
                "tarlen.db")
            .string();
    }
    static bool OkEnabled(CReorgDlg& dialog) { return dialog.GetDlgItem(IDOK)->IsWindowEnabled(); }
    // Ticks as the user does: the list tells the dialog.
    static void Tick(CReorgDlg& dialog, int line, int check) {
        dialog.Fichiers().SetCheck(line, check);
    }
    // The code of the first customer, as key 0 finds it.
    static std::string FirstCustomerCode() {
        GDataTable customers{int(tx::rec::Client::kTable)};
        if (customers.GetFirst() < 0)
            return {};
        return reinterpret_cast<const char*>(customers.GetBuffer());
    }
    static bool CustomerFound(const std::string& code) {
        GDataTable customers{int(tx::rec::Client::kTable)};
        char key[11] = {};
        std::strncpy(key, code.c_str(), sizeof key - 1);
        return customers.GetEqual(0, key, sizeof key) >= 0;
    }
};

TEST_F(ReorganisationTest, OkWaitsForATickAndTheTickedGroupsGiveTheirTablesInOrder) {
    std::vector<uint32_t> chosen;
    ModalScript script;
    script.ExpectDialog(CReorgDlg::IDD, [&](CWnd& wnd) {
        auto& dialog = static_cast<CReorgDlg&>(wnd);
        EXPECT_EQ(dialog.Fichiers().GetCount(), 8);
        EXPECT_FALSE(OkEnabled(dialog));
        Tick(dialog, 0, 1);
        EXPECT_TRUE(OkEnabled(dialog));
        Tick(dialog, 0, 0);
        EXPECT_FALSE(OkEnabled(dialog));
        Tick(dialog, 7, 1);
        Tick(dialog, 0, 1);
        dialog.SendMessage(WM_COMMAND, IDOK);
        chosen = dialog.GetTables();
        // The dialog's choice alone is looked at here; the rebuild it runs is the next test's.
        return IDCANCEL;
    });
    script.ExpectMessageBox(IDOK, "La r\xE9organisation des fichiers est termin");
    Run(6279);
    EXPECT_EQ(script.Verify(), "");
    EXPECT_EQ(chosen,
              (std::vector<uint32_t>{2005, 8551, 1818, 10628, 15217, 1765, 7980, 8859, 8874}));
    EXPECT_TRUE(CReorgDlg::TablesOfGroup(1).empty());
}

TEST_F(ReorganisationTest, TheRebuildWorksOutTheKeysAnewReopensTheDossierAndLogsIt) {
    const std::string code = FirstCustomerCode();
    ASSERT_FALSE(code.empty());
    const Chaine path = m_app->GetDossierPath();
    // The keys the engine keeps beside the customers' records are spoilt behind its back.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(Database().c_str(), &db), SQLITE_OK);
    sqlite3_busy_timeout(db, 5000);
    const std::string spoil =
        "UPDATE t" + std::to_string(tx::rec::Client::kTable) + " SET k0 = x'01' || k0";
    ASSERT_EQ(sqlite3_exec(db, spoil.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    ASSERT_FALSE(CustomerFound(code));

    ModalScript script;
    script
        .ExpectDialog(CReorgDlg::IDD,
                      [](CWnd& wnd) {
                          auto& dialog = static_cast<CReorgDlg&>(wnd);
                          Tick(dialog, 1, 1);
                          return IDOK;
                      })
        .ExpectMessageBox(IDOK, "La r\xE9organisation des fichiers est termin\xE9"
                                "e.");
    Run(6279);
    EXPECT_EQ(script.Verify(), "");
    ASSERT_TRUE(m_app->IsDossierOpen());
    EXPECT_EQ(m_app->GetDossierPath(), path);
    EXPECT_TRUE(CustomerFound(code));
    CEventLog log;
    ASSERT_GE(log.GetLast(), 0);
    const tx::rec::EventLog entry(log.GetBuffer());
    EXPECT_EQ(std::string(entry.Code()), "REO");
    EXPECT_EQ(std::string(entry.Texte()), "R\xE9organisation des fichiers");
}

TEST_F(ReorganisationTest, AnotherWorkstationInTheDossierStopsItBeforeTheDialog) {
    const auto ownName = CConnexions::NomOrdinateur;
    CConnexions::NomOrdinateur = [] { return std::string("AUTRE-POSTE"); };
    ASSERT_GE(CConnexions().RegisterConnexion(), 0);
    CConnexions::NomOrdinateur = ownName;
    ModalScript script;
    script.ExpectMessageBox(IDOK, "personne ne travaille sur le dossier");
    Run(6279);
    EXPECT_EQ(script.Verify(), "");
    EXPECT_TRUE(m_app->IsDossierOpen());
}

} // namespace
