// `tarlenix --help` and `--version` answer on the terminal and start nothing: no dossier is
// made or opened, whatever the last dossier was.
#include "tests/shell/RunTarlenix.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

using tx::test::MakeFolder;
using tx::test::Tarlenix;

TEST(HelpVerb, HelpAndVersionPrintTheirTextAndOpenNoDossier) {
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

} // namespace
