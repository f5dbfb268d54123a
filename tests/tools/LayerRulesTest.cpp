// The layer check: includes against folder rules, Qt headers, own-folder and unruled includes,
// tests reaching into another test folder, cycles among top folders; the map page's row for
// every ruled folder.
#include "LayerRules.h"

#include <gtest/gtest.h>

namespace {

using tx::layercheck::CheckFile;
using tx::layercheck::FoldersWithoutRow;
using tx::layercheck::ParseRules;
using tx::layercheck::Rules;

Rules Sample() {
    Rules rules;
    std::string error;
    // EXPECT and not ASSERT, because a fatal assertion returns without a value and so can't stand
    // in a function that returns Rules. After a failed parse the tests still run, on whatever
    // rules were filled in.
    EXPECT_TRUE(ParseRules("# comment\nresources:\ncore: resources\nplatform/ui: qt core\n"
                           "platform/engine: core\ntests: *\ntables/a: core\ntables/b: tables/a\n"
                           "documents: tables/*\n",
                           rules, error))
        << error;
    return rules;
}

// Each case is the text of one file, expected to give either no violation or exactly one. The path
// in `file` selects the rule, so the same include can pass in one case and fail in another:
// platform/ui/Wnd.h is allowed from unruled/X.cpp and refused from core/A.cpp.
TEST(LayerRulesTest, IncludesAgainstTheRules) {
    const Rules rules = Sample();
    struct Case {
        const char* file;
        const char* text;
        const char* message; // empty: allowed
    } const cases[] = {
        {"core/A.cpp", "#include \"core/B.h\"\n#include \"resources/S.h\"\n", ""},
        {"core/A.cpp", "#include <vector>\n#include \"Local.h\"\n", ""},
        {"core/A.cpp", "x\n  #  include \"platform/ui/Wnd.h\"\n",
         "core/A.cpp:2: includes \"platform/ui/Wnd.h\": core may use only resources"},
        {"core/A.cpp", "#include <QWidget>\n",
         "core/A.cpp:1: includes <QWidget>: core may use only resources (no Qt)"},
        {"platform/engine/E.cpp", "#include \"platform/ui/Wnd.h\"\n",
         "platform/engine/E.cpp:1: includes \"platform/ui/Wnd.h\": platform/engine may use only "
         "core"},
        {"platform/ui/W.cpp", "#include <QtCore/QString>\n#include \"core/C.h\"\n", ""},
        {"resources/R.cpp", "#include \"core/C.h\"\n",
         "resources/R.cpp:1: includes \"core/C.h\": resources may use no other folder"},
        {"tests/core/T.cpp", "#include \"platform/ui/Wnd.h\"\n#include <QWidget>\n", ""},
        {"unruled/X.cpp", "#include \"platform/ui/Wnd.h\"\n", ""},
        {"documents/D.cpp", "#include \"tables/a/A.h\"\n#include \"tables/b/B.h\"\n", ""},
        {"documents/D.cpp", "#include \"core/C.h\"\n",
         "documents/D.cpp:1: includes \"core/C.h\": documents may use only tables/*"},
        {"tables/a/A.cpp", "#include \"tables/b/B.h\"\n",
         "tables/a/A.cpp:1: includes \"tables/b/B.h\": tables/a may use only core"},
        // A test includes the headers of its own folder and the shared fixtures only.
        {"tests/core/T.cpp",
         "#include \"tests/core/Fixture.h\"\n#include \"tests/support/TablesFixture.h\"\n", ""},
        {"tests/support/A.h", "#include \"tests/support/B.h\"\n", ""},
        {"tests/print/stats/T.cpp", "#include \"tests/print/lists/ListFixture.h\"\n",
         "tests/print/stats/T.cpp:1: includes \"tests/print/lists/ListFixture.h\": a test "
         "includes only its own folder's headers and the shared fixtures of tests/support/"},
        {"tests/print/T.cpp", "#include \"tests/print/lists/ListFixture.h\"\n",
         "tests/print/T.cpp:1: includes \"tests/print/lists/ListFixture.h\": a test "
         "includes only its own folder's headers and the shared fixtures of tests/support/"},
    };
    for (const Case& c : cases) {
        const auto found = CheckFile(rules, c.file, c.text);
        // An allowed case ends here, since the checks below index found[0], which an empty result
        // doesn't have.
        if (*c.message == 0) {
            EXPECT_TRUE(found.empty()) << c.file << ": " << c.text;
            continue;
        }
        // A text with two faults would fail here and end the whole test, later cases included, so
        // a new case should hold one fault at most.
        ASSERT_EQ(found.size(), 1u) << c.text;
        EXPECT_EQ(found[0].file + ":" + std::to_string(found[0].line) + ": " + found[0].message,
                  c.message);
    }
}

// Works on a list of includes already collected, not on file texts. Folders are compared by their
// first path part, so shell/app and shell/users both count as shell.
TEST(LayerRulesTest, TopFoldersThatIncludeEachOtherAreACycle) {
    Rules rules;
    std::string error;
    ASSERT_TRUE(ParseRules("core:\nshell: *\nmaintenance: core shell/users\nshell/users: core\n"
                           "print/a: core\nprint/b: print/a\nlists: print/b\n",
                           rules, error))
        << error;
    using tx::layercheck::Include;
    // Each include is allowed by its folder's rule, yet maintenance and shell include each
    // other; print/b -> print/a stays inside one top folder, and lists -> print does not
    // come back.
    const std::vector<Include> includes = {
        {"shell/app/A.cpp", 3, "maintenance/M.h"},
        {"shell/app/B.cpp", 4, "maintenance/N.h"},
        {"maintenance/M.cpp", 9, "shell/users/U.h"},
        {"print/b/B.cpp", 1, "print/a/A.h"},
        {"lists/L.cpp", 2, "print/b/B.h"},
        {"maintenance/M.cpp", 2, "Local.h"},
        {"core/C.cpp", 5, "unruled/X.h"},
    };
    // Two includes lead from shell to maintenance, but the cycle is to be reported once, with the
    // first of them in the list (shell/app/A.cpp:3) as its example.
    const auto found = tx::layercheck::TopFolderCycles(rules, includes);
    ASSERT_EQ(found.size(), 1u);
    // The violation is placed at the include that makes the first step of the cycle. Both expected
    // cycles start from the folder that comes first by name, here maintenance before shell.
    EXPECT_EQ(found[0].file + ":" + std::to_string(found[0].line) + ": " + found[0].message,
              "maintenance/M.cpp:9: top folders include each other: maintenance "
              "(maintenance/M.cpp:9 includes \"shell/users/U.h\") -> shell (shell/app/A.cpp:3 "
              "includes \"maintenance/M.h\") -> maintenance");
    // A longer cycle through a third folder is found too, once.
    const std::vector<Include> longer = {{"lists/L.cpp", 2, "print/b/B.h"},
                                         {"print/a/A.cpp", 7, "shell/app/S.h"},
                                         {"shell/S.cpp", 1, "lists/L.h"}};
    // The circle closes only because print/b and print/a are both print: lists -> print enters by
    // print/b, and print -> shell leaves from print/a.
    const auto around = tx::layercheck::TopFolderCycles(rules, longer);
    ASSERT_EQ(around.size(), 1u);
    EXPECT_EQ(around[0].message,
              "top folders include each other: lists (lists/L.cpp:2 includes \"print/b/B.h\") "
              "-> print (print/a/A.cpp:7 includes \"shell/app/S.h\") -> shell (shell/S.cpp:1 "
              "includes \"lists/L.h\") -> lists");
    // Leaves out the first three includes, which are the ones between shell and maintenance; the
    // other four must give no cycle. The cut goes by position, so an include inserted near the top
    // of the list changes what is tested.
    EXPECT_TRUE(
        tx::layercheck::TopFolderCycles(rules, {includes.begin() + 3, includes.end()}).empty());
}

// The three texts are a line without a colon, a rule without a folder name, and a folder ruled
// twice.
TEST(LayerRulesTest, MalformedRulesAreRefused) {
    for (const char* text : {"core\n", ": core\n", "core: a\ncore: b\n"}) {
        // Declared inside the loop, so that an error left by one text can't satisfy the check for
        // the next.
        Rules rules;
        std::string error;
        EXPECT_FALSE(ParseRules(text, rules, error)) << text;
        EXPECT_FALSE(error.empty());
    }
}

TEST(LayerRulesTest, EveryRuledFolderHasARowOnTheMap) {
    const Rules rules = Sample();
    // A folder counts when the first cell of a table line names it as `folder/`; a mention
    // elsewhere in the line, or without the slash, does not.
    const std::string page = "| folder | uses |\n|---|---|\n| `resources/` | nothing |\n"
                             "| `core/`, `platform/ui/` | `platform/engine/` |\n"
                             "  | `tests/` `tables/a/` | x |\n"
                             "`documents/` in the text\n| `tables/b` | x |\n";
    // documents appears only in running text, platform/engine only in a second cell, and tables/b
    // without its slash. The result is sorted by name: documents comes first although Sample()
    // rules it last. One cell may name several folders, and a table line may be indented.
    EXPECT_EQ(FoldersWithoutRow(rules, page),
              (std::vector<std::string>{"documents", "platform/engine", "tables/b"}));
}

} // namespace
