// The list print dialog's PDF and export captions and the temporary PDF path, after the
// programs a test desktop opens PDF and CSV files with.
#include "core/ChainePath.h"
#include "shell/app/TarlenApp.h"
#include "tests/support/FakeDesktop.h"
#include "tests/support/ShellTestFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

class PdfCsvProgramsTest : public tx::test::ShellTestFolder {
protected:
    void SetUp() override {
        ShellTestFolder::SetUp();
        m_desktop = std::make_unique<tx::test::FakeDesktop>(m_folder / "desktop");
    }
    std::unique_ptr<tx::test::FakeDesktop> m_desktop;
};

std::string Utf8(const Chaine& text) {
    return text.c_str();
}

TEST_F(PdfCsvProgramsTest, WithoutProgramsTheButtonsSayFileAndExportAndNoTemporaryPdf) {
    EXPECT_EQ(Utf8(CTarlenApp::GetPdfButtonLabel()), "&Fichier PDF");
    EXPECT_EQ(Utf8(CTarlenApp::GetCsvButtonLabel()), "&Export");
    EXPECT_EQ(Utf8(CTarlenApp::GetTempPdfPath("Devis")), "");
}

TEST_F(PdfCsvProgramsTest, TheProgramsNameTheButtonsAndAPdfGoesToTheTemporaryFolder) {
    m_desktop->Associate("application/pdf", "lecteur.desktop", m_desktop->Bin("lecteur"),
                         "lecteur");
    m_desktop->Associate("text/csv", "tableur.desktop", m_desktop->Bin("my.SHEET.app") + " %f",
                         "my.SHEET.app");
    EXPECT_EQ(Utf8(CTarlenApp::GetPdfButtonLabel()), "Acro&bat");
    EXPECT_EQ(Utf8(CTarlenApp::GetCsvButtonLabel()), "My.Sheet");
    EXPECT_EQ(Utf8(CTarlenApp::GetTempPdfPath("")), "");

    const std::string path = Utf8(CTarlenApp::GetTempPdfPath("Devis: n°12/2024?"));
    const std::string folder = Utf8(GetTempDirectory());
    ASSERT_EQ(path.rfind(folder, 0), 0u) << path;
    const std::string name = path.substr(folder.size());
    EXPECT_EQ(name.substr(name.size() - 4), ".pdf");
    EXPECT_EQ(name.find_first_of(":/\\?"), std::string::npos) << name;
    EXPECT_EQ(name.rfind("Devis", 0), 0u) << name;
}

} // namespace
