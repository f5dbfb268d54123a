// The backup proposed when a dossier closes: when it is shown, and what each answer does to
// the closing; through the program's start, the general preferences turn it on and the
// proposal's box turns it off again.
#include "shell/app/BackupProposal.h"
#include "dossier/CFolder.h"
#include "dossier/CTarlenDoc.h"
#include "dossier/UserSettings.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/UiTypes.h"
#include "preferences/CNewPreferences.h"
#include "resources/StringIds.h"
#include "shell/app/DlgSauvegarderDossier.h"
#include "shell/app/InstallBackup.h"
#include "shell/app/InstallPreferences.h"
#include "tests/support/ShellTestApp.h"
#include "tests/support/ShellTestFolder.h"

#include <gtest/gtest.h>

#include <QTreeWidgetItem>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

// Plays the user and the maintenance side with preset replies, and counts the calls so a test can
// tell a proposal that was never shown from one that was refused. The defaults describe a proposal
// that is shown, accepted and backed up.
struct FakeBackup final : tx::shell::DossierBackup {
    bool mustShow = true;
    int answer = IDYES;
    bool right = true;
    int shown = 0;
    int backups = 0;
    // Starts as a value no test passes, so an empty path handed to BackupDossier differs from no
    // call at all.
    std::string path = "?";
    bool MustShow() override { return mustShow; }
    int ShowProposal() override {
        ++shown;
        return answer;
    }
    bool BackupDossier(const Chaine& p) override {
        ++backups;
        path = p.c_str();
        return right;
    }
};

// Each row changes one or two inputs of the first one. For example, IDYES with `right` false still
// counts one proposal and one backup call, but the result is 0 because BackupDossier returned
// false; IDCANCEL also gives 0, with no backup call.
TEST(BackupProposal, ShownOnlyWhenEveryConditionHoldsAndAnswered) {
    struct Case {
        const char* what;
        bool propose, interactive, demo, mustShow;
        int answer;
        bool right;
        int result, shown, backups;
    };
    const Case cases[] = {
        {"backup made", true, true, false, true, IDYES, true, 1, 1, 1},
        {"no backup right keeps the dossier open", true, true, false, true, IDYES, false, 0, 1, 1},
        {"cancel keeps the dossier open", true, true, false, true, IDCANCEL, true, 0, 1, 0},
        {"no closes without a backup", true, true, false, true, IDNO, true, 1, 1, 0},
        {"not proposed by the application", false, true, false, true, IDYES, true, 1, 0, 0},
        {"command-line run", true, false, false, true, IDYES, true, 1, 0, 0},
        {"demonstration dossier", true, true, true, true, IDYES, true, 1, 0, 0},
        {"maintenance does not want it", true, true, false, false, IDYES, true, 1, 0, 0},
    };
    for (const Case& c : cases) {
        // A new fake for each row, so the counters start from zero.
        FakeBackup backup;
        backup.mustShow = c.mustShow;
        backup.answer = c.answer;
        backup.right = c.right;
        EXPECT_EQ(tx::shell::ProposeBackup(&backup, c.propose, c.interactive, c.demo,
                                           "/nonexistent/dossier.tdf"),
                  c.result)
            << c.what;
        EXPECT_EQ(backup.shown, c.shown) << c.what;
        EXPECT_EQ(backup.backups, c.backups) << c.what;
    }
    // With no backup object the closing goes ahead, even though the other arguments would allow a
    // proposal.
    EXPECT_EQ(tx::shell::ProposeBackup(nullptr, true, true, false, "x"), 1);
}

TEST(BackupProposal, AGoneDossierFileIsBackedUpUnderAnEmptyPath) {
    FakeBackup backup;
    tx::shell::ProposeBackup(&backup, true, true, false, "/nonexistent/dossier.tdf");
    EXPECT_EQ(backup.path, "");
    // On Linux this file exists as long as the process runs, so it stands for a dossier still on
    // disk without creating one. The second call overwrites the path kept by the first.
    tx::shell::ProposeBackup(&backup, true, true, false, "/proc/self/status");
    EXPECT_EQ(backup.path, "/proc/self/status");
}

// The program started on a dossier of the user's (a demonstration dossier never proposes).
class ClosingProposalTest : public tx::test::ShellTestFolder {
protected:
    // The dossier must be on disk before the program starts, since its path is the start argument.
    // Both installs come before InitInstance.
    void SetUp() override {
        ShellTestFolder::SetUp();
        const std::string folder = (m_folder / "atelier").string();
        std::filesystem::create_directories(folder);
        CFolder creation;
        ASSERT_TRUE(creation.CreerDossier(folder.c_str(), CTarlenDoc::kExtension, 1, 0, "Atelier"));
        m_path = folder + "/Atelier" + CTarlenDoc::kExtension;
        m_app = std::make_unique<tx::test::ShellTestApp>(std::vector<std::string>{m_path});
        tx::shell::InstallBackup();
        tx::shell::InstallPreferences();
        ASSERT_TRUE(m_app->InitInstance());
        ASSERT_TRUE(m_app->IsDossierOpen());
    }
    // The setting and the two static hooks are not members of `m_app`, so they are reset here to
    // keep them from reaching the next test. The hooks are cleared once the program is gone.
    void TearDown() override {
        tx::dossier::BackupProposalSetting().Delete();
        m_app->ExitInstance();
        m_app.reset();
        CTarlenApp::SetDossierBackup(nullptr);
        CTarlenApp::SetSettingsCommands(nullptr);
        ShellTestFolder::TearDown();
    }
    // Closes the dossier as the user does; the proposal, when shown, answered by `answer`
    // after its box is set to `keep`.
    int Close(std::string& script, int answer = 0, bool keep = true) {
        tx::ui::ModalScript modals;
        bool ticked = false;
        // With `answer` left at 0 no dialog is expected, and the caller checks `script` to see
        // that none came up.
        if (answer != 0)
            modals.ExpectDialog(CDlgSauvegarderDossier::IDD, [&](CWnd& proposal) {
                CWnd* box = proposal.GetDlgItem(int(CDlgSauvegarderDossier::kToujours));
                // Read before the box is changed, otherwise the test would only see its own value.
                ticked = box->SendMessage(BM_GETCHECK) != 0;
                box->SendMessage(BM_SETCHECK, keep ? 1 : 0);
                proposal.SendMessage(WM_COMMAND, WPARAM(answer));
                return answer;
            });
        const int closed = m_app->CloseDossier();
        script = modals.Verify();
        // `ticked` also stays false when the expected proposal never appears, so that case fails
        // here too.
        EXPECT_TRUE(answer == 0 || ticked) << "the box shows the proposal is on";
        return closed;
    }

    std::unique_ptr<tx::test::ShellTestApp> m_app;
    std::string m_path;
};

TEST_F(ClosingProposalTest, TheGeneralPageTurnsTheProposalOnAndItsBoxTurnsItOff) {
    std::string script;
    // Off until asked for: closing does not ask.
    tx::ui::ModalScript preferences;
    // The handler runs inside the OnCmdMsg call below, so it has to be registered first.
    preferences.ExpectDialog(tx::res::ids::kPrefTitre, [](CWnd& wnd) {
        auto& sheet = static_cast<CNewPreferences&>(wnd);
        CNewPrefGeneral& page = sheet.GeneralPage();
        sheet.SetActivePage(&page);
        EXPECT_FALSE(page.Options().GetCheck(CNewPrefGeneral::kProposerSauvegarde));
        page.Options()
            .GetItemFromId(CNewPrefGeneral::kProposerSauvegarde)
            ->setCheckState(0, Qt::Checked);
        sheet.SendMessage(WM_COMMAND, IDOK);
        return IDOK;
    });
    m_app->GetMainFrame()->OnCmdMsg(5590, CN_COMMAND, nullptr, nullptr);
    ASSERT_EQ(preferences.Verify(), "");
    EXPECT_TRUE(CDlgSauvegarderDossier::MustShow());

    // `keep` defaults to true, so the box stays ticked and the next closing proposes again.
    EXPECT_EQ(Close(script, IDCANCEL), 0) << "Cancel keeps the dossier open";
    EXPECT_EQ(script, "");
    EXPECT_TRUE(m_app->IsDossierOpen());
    EXPECT_EQ(Close(script, IDNO, false), 1) << "No closes without a backup";
    EXPECT_EQ(script, "");
    EXPECT_FALSE(CDlgSauvegarderDossier::MustShow()) << "the box unticked stops the proposal";

    // The answer No closed the dossier, so it is reopened to have something to close.
    m_app->OpenDocumentFile(m_path.c_str());
    ASSERT_TRUE(m_app->IsDossierOpen());
    EXPECT_EQ(Close(script), 1);
    EXPECT_EQ(script, "") << "no proposal any more";
}

} // namespace
