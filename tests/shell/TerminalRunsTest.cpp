// The program run from a terminal: `--help` and `--version` answer and start nothing (no dossier
// is made or opened); without a display, a start command that closes the main window ends the
// run cleanly.
#include "tests/shell/RunTarlenix.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

using tx::test::MakeFolder;
using tx::test::Tarlenix;

TEST(TerminalRuns, HelpAndVersionPrintTheirTextAndOpenNoDossier) {
    const std::string home = MakeFolder("tarlenix-help");
    const struct {
        const char* argument;
        const char* printed;
    } cases[] = {
        {"--help", "tarlenix copy-dossier <from> <to>"},
        {"-h", "tarlenix create <folder> <name>"},
        {"--version", "tarlenix 0."},
    };
    for (const auto& c : cases) {
        const tx::test::Outcome run = Tarlenix({c.argument}, home, home);
        EXPECT_EQ(run.code, 0) << c.argument << ": " << run.output;
        EXPECT_NE(run.output.find(c.printed), std::string::npos) << c.argument << run.output;
        EXPECT_FALSE(std::filesystem::exists(home + "/data/tarlenix")) << c.argument;
    }
    std::filesystem::remove_all(home);
}

TEST(TerminalRuns, AnOffScreenCommandThatQuitsEndsTheRunCleanly) {
    const std::string home = MakeFolder("tarlenix-quit");
    const tx::test::Outcome run = Tarlenix({}, home, home,
                                           {{"DISPLAY", ""},
                                            {"WAYLAND_DISPLAY", ""},
                                            {"TARLENIX_COMMAND", "57665"},
                                            {"TARLENIX_PICTURE", home + "/main.png"}});
    EXPECT_EQ(run.code, 0) << run.output;
    EXPECT_NE(run.output.find("the command closed the main window"), std::string::npos)
        << run.output;
    EXPECT_FALSE(std::filesystem::exists(home + "/main.png"));
    std::filesystem::remove_all(home);
}

} // namespace
