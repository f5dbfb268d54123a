// The dictionary generator's checks: sources that would move a stored offset or break a key
// are refused with a message naming the fault; the project's own sources pass.
#include "tools/dictgen/Model.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

std::vector<std::string> Check(const std::string& table) {
    fs::path file =
        fs::temp_directory_path() / ("dictgen-test-" + std::to_string(getpid()) + ".tbl");
    std::ofstream(file) << "version 1\nprecision \"Montant\" 2\n" << table;
    dictgen::Dictionary dico;
    std::vector<std::string> errors;
    dictgen::ParseFile(file.string(), dico, errors);
    if (errors.empty())
        dictgen::Validate(dico, errors);
    fs::remove(file);
    return errors;
}

const char* kGood =
    "table 500 Good\nfile \"Good.btr\"\nstored 12\nbuffer 16\n"
    "field 0 4 long 501 Num autoinc\nfield 4 8 double 502 Amount precision=Montant\n"
    "field 12 4 long 503 Calc\nkey 0 unique length=4 : Num\n";

} // namespace

TEST(Dictgen, AcceptsAConsistentTable) {
    EXPECT_TRUE(Check(kGood).empty());
}

TEST(Dictgen, RefusesInconsistentTables) {
    struct Case {
        const char* name;
        std::string source;
        const char* expected;
    } cases[] = {
        {"overlap", std::string(kGood) + "field 2 4 long 504 Over\n", "overlaps"},
        {"gap", "table 500 Gap\nfile \"G.btr\"\nstored 8\nbuffer 8\nfield 0 4 long 501 A\n",
         "neither a field nor reserved"},
        {"key length", std::string(kGood) + "key 1 length=6 : Num\n", "key length differs"},
        {"number twice",
         std::string(kGood) + "table 600 Other\nfile \"O.btr\"\nstored 4\n"
                              "buffer 4\nfield 0 4 long 501 X\n",
         "already used"},
        {"straddle",
         "table 500 S\nfile \"S.btr\"\nstored 6\nbuffer 8\nfield 0 4 long 501 A\n"
         "field 4 4 long 502 B\n",
         "straddles"},
        {"width", std::string(kGood) + "field 16 2 long 504 W\n", "width does not fit"},
        {"precision", std::string(kGood) + "field 12 4 long 505 P precision=Cent overlap\n",
         "unknown precision"},
        {"file name",
         "table 500 F\nfile \"../F.btr\"\nstored 4\nbuffer 4\n"
         "field 0 4 long 501 A\n",
         "plain file name"},
        {"segment", std::string(kGood) + "key 1 : Missing\n", "segment names no field"},
        {"computed key", std::string(kGood) + "key 1 : Calc\n", "computed field"},
        {"key order", std::string(kGood) + "key 2 : Amount\n", "numbered in order"},
        {"link target", std::string(kGood) + "link 509 L 999 0 : Num\n", "does not exist"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> errors = Check(c.source);
        ASSERT_FALSE(errors.empty()) << c.name;
        bool found = false;
        for (const std::string& e : errors)
            found = found || e.find(c.expected) != std::string::npos;
        EXPECT_TRUE(found) << c.name << ": " << errors.front();
    }
}

TEST(Dictgen, ProjectSourcesAreValid) {
    fs::path root = fs::path(TARLENIX_SOURCE_DIR) / "dictionary";
    dictgen::Dictionary dico;
    std::vector<std::string> errors;
    for (const auto& entry : fs::directory_iterator(root))
        dictgen::ParseFile(entry.path().string(), dico, errors);
    dictgen::Validate(dico, errors);
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_GE(dico.tables.size(), 5u);
}
