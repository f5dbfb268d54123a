// "Caisse" (6307) in the program started on the demonstration dossier: the point-of-sale
// program beside the program's own starts on the dossier opened last, its path as one argument,
// also once that dossier is closed; when it cannot start, the user is told why.
#include "core/ChainePath.h"
#include "core/NativePath.h"
#include "tests/support/DemoAppTest.h"
#include "tests/support/RecordingMessageBoxes.h"

#include <QApplication>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

namespace tx::test {
namespace {

constexpr unsigned kPointOfSale = 6307;

class PointOfSaleTest : public DemoAppTest {
protected:
    void SetUp() override {
        DemoAppTest::SetUp();
        m_previousBoxes = SetMessageBoxHandler(&m_boxes);
        m_program = tx::core::NativePath(GetModuleDirectory().GetResolvedPath("Tillwick.exe"));
        std::filesystem::remove(m_program);
        m_dossier = tx::core::NativePath(m_app->GetDossierPath());
    }
    void TearDown() override {
        std::filesystem::remove(m_program);
        SetMessageBoxHandler(m_previousBoxes);
        DemoAppTest::TearDown();
    }
    // A stand-in for the point-of-sale program that writes its arguments into `written`, one a
    // line.
    void InstallProgram(const std::filesystem::path& written) {
        std::ofstream(m_program) << "#!/bin/sh\nfor a in \"$@\"; do echo \"$a\"; done > '"
                                 << written.string() << ".part'\nmv '" << written.string()
                                 << ".part' '" << written.string() << "'\n";
        std::filesystem::permissions(m_program, std::filesystem::perms::owner_all);
    }
    // What the stand-in wrote, once it has (empty after five seconds without).
    static std::string Written(const std::filesystem::path& written) {
        for (int i = 0; i < 500 && !std::filesystem::exists(written); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::ostringstream text;
        text << std::ifstream(written).rdbuf();
        return text.str();
    }

    RecordingMessageBoxes m_boxes;
    IMessageBoxHandler* m_previousBoxes = nullptr;
    std::filesystem::path m_program;
    std::string m_dossier;
};

TEST_F(PointOfSaleTest, TheProgramStartsOnTheDossierEvenOnceItIsClosed) {
    const std::filesystem::path written = m_folder / "arguments.txt";
    InstallProgram(written);
    Run(kPointOfSale);
    EXPECT_EQ(Written(written), m_dossier + "\n");
    std::filesystem::remove(written);

    ASSERT_EQ(m_app->CloseDossier(), 1);
    ASSERT_FALSE(m_app->IsDossierOpen());
    Run(kPointOfSale);
    EXPECT_EQ(Written(written), m_dossier + "\n");
    EXPECT_TRUE(m_boxes.shown.empty());
}

TEST_F(PointOfSaleTest, AProgramThatCannotStartIsSaidWithTheSystemsReason) {
    Run(kPointOfSale);
    ASSERT_EQ(m_boxes.shown.size(), 1u);
    EXPECT_EQ(m_boxes.shown[0].rfind(
                  "Impossible de lancer le module de caisse (" + m_program.string() + " \"", 0),
              0u)
        << m_boxes.shown[0];
    EXPECT_NE(m_boxes.shown[0].find("\") !\n"), std::string::npos) << m_boxes.shown[0];
    EXPECT_NE(m_boxes.shown[0].find("No such file"), std::string::npos) << m_boxes.shown[0];
}

} // namespace
} // namespace tx::test
