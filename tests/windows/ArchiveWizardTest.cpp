// The archiving wizard's pages: the legal export opens on the file page without Back and
// offers every table, the first selected; a typed folder gets a proposed name, a typed file
// ends in ".zip", a name that is no file name disables Finish; cancelling gives no path.
#include "windows/frames/ArchiveWizard.h"
#include "platform/dictionary/DDico.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/WinApp.h"
#include "tests/support/TablesFixture.h"

#include <QApplication>
#include <filesystem>
#include <string>

namespace {

using tx::ui::ModalScript;

// Gives the tests the wizard's input from the folder and dictionary of TablesFixture. The wizard
// takes everything it proposes from this context, so a test can work out the expected path from
// the values set here.
class ArchiveWizardTest : public TablesFixture {
protected:
    ArchiveWizardContext Context() {
        ArchiveWizardContext context;
        context.folder = (folder + "/archives").c_str();
        context.shortName = "TLX";
        context.dossierName = "Alpha";
        // A fixed day keeps the proposed name the same on any run: day 14, month 12, year 2026
        // become "20261214" in the file name.
        context.today = sDate{14, 12, 2026};
        context.dico = &dico->GetDico();
        return context;
    }
    CWinApp app;
};

TEST_F(ArchiveWizardTest, LegalExportStartsOnTheFilePageWithEveryTable) {
    ArchiveWizardWindow wizard(Context());
    const std::string archives = folder + "/archives";
    ModalScript script;
    // The handler runs while Run shows the dialog, so it must be registered first. The command it
    // returns ends the dialog: ID_WIZFINISH makes Run return true, IDCANCEL false.
    script.ExpectDialog(5987, [&](CWnd& w) {
        auto& sheet = dynamic_cast<CWizArchivage&>(w);
        // Page 1 is the file page; page 0 is the introduction, which the archiving test below sees
        // first.
        EXPECT_EQ(sheet.GetActiveIndex(), 1);
        EXPECT_EQ(sheet.GetWizardButtons() & PSWIZB_BACK, 0u);
        EXPECT_NE(sheet.GetWizardButtons() & PSWIZB_FINISH, 0u);
        CWizArchivage3& page = sheet.m_file;
        EXPECT_EQ(size_t(page.m_tables.GetCount()), dico->GetDico().GetTables().size());
        EXPECT_EQ(page.m_tables.GetCurSel(), 0);
        // Given a folder, the page works out a full path in it. The sheet must already hold that
        // same path before anything is typed.
        const std::string proposed = page.MakeArchiveFileName(archives.c_str()).c_str();
        EXPECT_EQ(std::string(sheet.m_path), proposed);
        EXPECT_EQ(proposed.rfind(archives + "/", 0), 0u) << proposed;
        // Only the start and the end of the name are compared; what stands between the folder and
        // the short name is left open.
        const std::string tail = "-TLX-Alpha-20261214.zip";
        EXPECT_EQ(proposed.substr(proposed.size() - tail.size()), tail) << proposed;
        EXPECT_TRUE(std::filesystem::is_directory(archives));

        const struct {
            std::string typed;
            std::string path; // "" for none
        } cases[] = {
            {archives + "/mine.txt", archives + "/mine.zip"},
            {archives, proposed},
            {archives + "/a?b", ""},
        };
        // The cases run in order on one page. The bare folder comes after "mine.zip" was taken, so
        // it also shows that the proposal replaces an earlier typed name. The refused "a?b" must
        // empty the path and disable Finish together.
        for (const auto& c : cases) {
            page.m_file.SetWindowText(c.typed);
            page.m_file.ValidateOnLeave(nullptr);
            EXPECT_EQ(std::string(sheet.m_path), c.path) << c.typed;
            EXPECT_EQ((sheet.GetWizardButtons() & PSWIZB_FINISH) != 0, !c.path.empty()) << c.typed;
        }
        // The last case left no path and Finish disabled, so a valid name is typed again before
        // the wizard is finished.
        page.m_file.SetWindowText(archives + "/mine.txt");
        page.m_file.ValidateOnLeave(nullptr);
        return int(ID_WIZFINISH);
    });
    Chaine path;
    uint32_t table = 99;
    ASSERT_TRUE(wizard.Run(kArchiveLegalExport, path, table));
    EXPECT_EQ(std::string(path.c_str()), archives + "/mine.zip");
    // The first row of the list comes back as the accelerator of that table, not as its index in
    // the list.
    EXPECT_EQ(table, dico->GetDico().GetTables().front()->GetAccelerator());
    EXPECT_EQ(script.Verify(), "");
}

TEST_F(ArchiveWizardTest, ArchivingShowsTheIntroductionAndCancelGivesNothing) {
    ArchiveWizardWindow wizard(Context());
    ModalScript script;
    script.ExpectDialog(5987, [&](CWnd& w) {
        auto& sheet = dynamic_cast<CWizArchivage&>(w);
        EXPECT_EQ(sheet.GetActiveIndex(), 0);
        // Compared whole and not by mask: Next must be the only button flag, which rules out Back
        // and Finish.
        EXPECT_EQ(sheet.GetWizardButtons(), DWORD(PSWIZB_NEXT));
        EXPECT_FALSE(sheet.m_file.m_tables.IsWindowVisible());
        return int(IDCANCEL);
    });
    Chaine path;
    uint32_t table = 0;
    EXPECT_FALSE(wizard.Run(kArchiveAll, path, table));
    EXPECT_EQ(script.Verify(), "");
}

TEST_F(ArchiveWizardTest, BrowseAsksForTheFileToSave) {
    ArchiveWizardWindow wizard(Context());
    const std::string archives = folder + "/archives";
    ModalScript script;
    // This handler opens further dialogs while the wizard is still running. The two file dialogs
    // are therefore answered inside it, by the handlers registered after it.
    script.ExpectDialog(5987, [&](CWnd& w) {
        auto& sheet = dynamic_cast<CWizArchivage&>(w);
        const std::string proposed = sheet.m_path;
        // Cancelled: the path stays; chosen: the page takes it.
        for (const char* chosen : {"", "/chosen.zip"}) {
            // The click returns once the file dialog is closed, so the path can be checked on the
            // next lines.
            sheet.m_file.m_file.OnClicked();
            const std::string expected = *chosen ? archives + chosen : proposed;
            EXPECT_EQ(std::string(sheet.m_path), expected) << chosen;
            EXPECT_EQ(std::string(sheet.m_file.m_file.GetText().c_str()), expected) << chosen;
        }
        EXPECT_NE(sheet.GetWizardButtons() & PSWIZB_FINISH, 0u);
        return int(ID_WIZFINISH);
    });
    // Makes the handler for one file dialog. The name is captured by value because this function
    // has returned by the time the handler runs; an empty name means cancel.
    const auto answer = [&](const char* chosen) {
        return [&, chosen](CWnd& w) {
            auto& dialog = dynamic_cast<CFileDialog&>(w);
            EXPECT_FALSE(dialog.IsOpenDialog());
            EXPECT_EQ(dialog.GetDefExt(), "zip");
            EXPECT_NE(dialog.GetFlags() & OFN_OVERWRITEPROMPT, 0u);
            EXPECT_EQ(tx::ui::FileDialogNameFilters(dialog.GetFilter()),
                      QStringList{"Documents Zip (*.zip)"});
            EXPECT_EQ(dialog.GetPathName().rfind(archives + "/", 0), 0u);
            if (!*chosen)
                return int(IDCANCEL);
            dialog.SetPathName(archives + chosen);
            return int(IDOK);
        };
    };
    // Registered in the order the loop above opens them: first the cancelled dialog, then the one
    // that chooses a file.
    script.ExpectDialog(CFileDialog::kTemplateId, answer(""));
    script.ExpectDialog(CFileDialog::kTemplateId, answer("/chosen.zip"));
    Chaine path;
    uint32_t table = 0;
    ASSERT_TRUE(wizard.Run(kArchiveLegalExport, path, table));
    EXPECT_EQ(std::string(path.c_str()), archives + "/chosen.zip");
    EXPECT_EQ(script.Verify(), "");
}

} // namespace
