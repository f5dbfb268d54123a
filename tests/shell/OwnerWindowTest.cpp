// The owner of a document window's save prompt: disabled around the prompt, then enabled again.
#include "platform/ui/ModalRunner.h"
#include "tests/support/ShellTestApp.h"
#include "tests/support/ShellTestFolder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using OwnerWindowTest = tx::test::ShellTestFolder;

TEST_F(OwnerWindowTest, ThePromptsOwnerIsDisabledUntilItIsRestored) {
    // A start whose named file is no dossier: the frame without dossier.
    const std::string path = (m_folder / "dossiers/faux.tdf").string();
    std::ofstream(path) << "[General]\n";
    tx::ui::ModalScript script;
    script.ExpectMessageBox(IDOK, "n'est pas un fichier de dossier");
    tx::test::ShellTestApp app({path});
    app.InitInstance();
    CWnd* main = app.GetMainWnd();
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(app.GetSafeOwner(), main);
    app.DisableOwnerWindow();
    EXPECT_FALSE(main->IsWindowEnabled());
    // A second disabling changes nothing; one restoring is enough.
    app.DisableOwnerWindow();
    app.RestoreMainWindow();
    EXPECT_TRUE(main->IsWindowEnabled());
    app.ExitInstance();
    EXPECT_EQ(script.Verify(), "");
}

} // namespace
