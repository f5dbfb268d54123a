// The naming check: constants repeating a table's number, arrays of bare table numbers, and
// transactions started by hand, each where the rules forbid them and nowhere else.
#include "NamingRules.h"

#include <gtest/gtest.h>

namespace {

using tx::rulecheck::CheckFile;
using tx::rulecheck::NamingRules;
using tx::rulecheck::ParseNamingRules;

const std::map<long, std::string> kNamedTables = {
    {1116, "Article"}, {1190, "Client"}, {2005, "Piece"}};

NamingRules SampleNaming() {
    NamingRules rules;
    std::string error;
    EXPECT_TRUE(ParseNamingRules("# comment\ntransactions: platform/engine tests\n"
                                 "table-numbers: dictionary tests\n"
                                 "not-a-table: ui/Icons.h kIconFax\n",
                                 rules, error))
        << error;
    return rules;
}

TEST(NamingRulesTest, PlacesAgainstTheRules) {
    const NamingRules rules = SampleNaming();
    struct Case {
        const char* file;
        const char* text;
        const char* message; // empty: allowed
    } const cases[] = {
        {"a/A.cpp", "constexpr uint32_t kPieces = 2005;\n",
         "a/A.cpp:1: kPieces = 2005 is a table's number: use tx::rec::Piece::kTable"},
        {"a/A.cpp", "x\nstatic const int kItems = 1116u;\n",
         "a/A.cpp:2: kItems = 1116 is a table's number: use tx::rec::Article::kTable"},
        {"a/A.cpp", "constexpr uint32_t kWidth = 12, kCustomers = 1190;\n",
         "a/A.cpp:1: kCustomers = 1190 is a table's number: use tx::rec::Client::kTable"},
        {"a/A.h", "#define TABLE_ITEMS 1116\n",
         "a/A.h:1: TABLE_ITEMS = 1116 is a table's number: use tx::rec::Article::kTable"},
        {"a/A.cpp", "constexpr uint32_t kCopied[] = {\n    1116, 1190,\n    2005};\n",
         "a/A.cpp:1: kCopied holds 3 bare table numbers: use tx::rec::Article::kTable, "
         "tx::rec::Client::kTable, tx::rec::Piece::kTable"},
        {"a/A.cpp", "static const std::vector<G> groups = {{1, 2005, {2005, 1116}}};\n",
         "a/A.cpp:1: groups holds 3 bare table numbers: use tx::rec::Piece::kTable, "
         "tx::rec::Piece::kTable, tx::rec::Article::kTable"},
        // Numbers that only look like tables: a lone one among others, floating, hexadecimal,
        // commented, not constant, or named as an exception.
        {"a/A.cpp", "constexpr int kSizes[] = {1116, 3, 4, 5};\n", ""},
        {"a/A.cpp", "constexpr double kRate = 1116.5;\nconstexpr int kMask = 0x1116;\n", ""},
        {"a/A.cpp", "// constexpr int kOld = 1116;\nint count = 1116;\n", ""},
        {"a/A.cpp", "constexpr uint32_t kItems = tx::rec::Article::kTable;\n", ""},
        {"ui/Icons.h", "constexpr UINT kIconFax = 2005;\n", ""},
        {"dictionary/D.cpp", "constexpr uint32_t kPieces = 2005;\n", ""},
        {"tests/a/T.cpp", "constexpr uint32_t kPieces = 2005;\nt.StartTransaction();\n", ""},
        {"a/A.cpp", "if (!table.StartTransaction())\n",
         "a/A.cpp:1: starts a transaction by hand: a compound write goes through "
         "EnUneTransaction or TableTransaction (tables/base/Transaction.h)"},
        {"a/A.cpp", "  // table.StartTransaction() is not called here\n", ""},
        {"platform/engine/E.cpp", "bool EDataTable::StartTransaction() {\n", ""},
    };
    for (const Case& c : cases) {
        const auto found = CheckFile(rules, kNamedTables, c.file, c.text);
        if (*c.message == 0) {
            EXPECT_TRUE(found.empty()) << c.file << ": " << c.text << found.front().message;
            continue;
        }
        ASSERT_EQ(found.size(), 1u) << c.text;
        EXPECT_EQ(found[0].file + ":" + std::to_string(found[0].line) + ": " + found[0].message,
                  c.message);
    }
}

TEST(NamingRulesTest, MalformedRulesAreRefused) {
    for (const char* text : {"transactions platform\n", "colours: red\n", "not-a-table: a/A.h\n"}) {
        NamingRules rules;
        std::string error;
        EXPECT_FALSE(ParseNamingRules(text, rules, error)) << text;
        EXPECT_FALSE(error.empty());
    }
}

} // namespace
