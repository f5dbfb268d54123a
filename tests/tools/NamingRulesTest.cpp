// The naming check, one case per form it refuses: constants and enumerations repeating a
// table's number, arrays of bare table numbers, table numbers as arguments, list elements and
// case labels, rights and commands asked for by number, transactions started by hand; each
// where the rules forbid them and nowhere else.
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
                                 "not-a-table: ui/Icons.h kIconFax\n"
                                 "not-a-table: ui/Icons.h 2005\n",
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
        // A constant initialised in braces, without "=".
        {"a/A.cpp", "const std::vector<uint32_t> kHidden{1190, 1427, 1116};\n",
         "a/A.cpp:1: kHidden holds 2 bare table numbers: use tx::rec::Client::kTable, "
         "tx::rec::Article::kTable"},
        {"a/A.cpp", "constexpr uint32_t kItems{1116};\n",
         "a/A.cpp:1: kItems = 1116 is a table's number: use tx::rec::Article::kTable"},
        // An enumeration of table numbers; a lone enumerator equal to one among others is not.
        {"a/A.h",
         "enum Source : uint32_t {\n    kNone = 0,\n    kItems = 1116,\n    kParties = 1190\n};\n",
         "a/A.h:3: kItems = 1116 is a table's number: use tx::rec::Article::kTable\n"
         "a/A.h:4: kParties = 1190 is a table's number: use tx::rec::Client::kTable"},
        {"a/A.h", "enum : UINT { kOwnerId = 1190, kName = 26711, kCode = 26713 };\n", ""},
        // A call's argument, a braced list's element, a case label.
        {"a/A.cpp", "auto t = DossierApp::AllocTable(1190);\n",
         "a/A.cpp:1: 1190 is a table's number: use tx::rec::Client::kTable"},
        {"a/A.cpp", "return {\n    2005, &O::NbPieces};\n",
         "a/A.cpp:2: 2005 is a table's number: use tx::rec::Piece::kTable"},
        {"a/A.cpp", "switch (table) {\ncase 1116u:\n",
         "a/A.cpp:2: 1116 is a table's number: use tx::rec::Article::kTable"},
        // ... but not the year of a date, a number in a text, an arithmetic operand, a number
        // named as an exception, nor the lines of a constant array judged as a whole.
        {"a/A.cpp", "const EDate last(31, 12, 2005);\nLog(\"(1190)\");\nint n = (1116 + 1);\n", ""},
        {"ui/Icons.h", "button.Create(host, 2005);\n", ""},
        {"a/A.cpp", "constexpr UINT kIds[] = {\n    26765, 1190,\n    26768, 26770};\n", ""},
        // A right or a command asked for by its number.
        {"a/A.cpp", "if (m_shell.HasRight(173))\n    m_shell.PostCommand(20213);\n",
         "a/A.cpp:1: HasRight(173) names a right by its number: give the number a name\n"
         "a/A.cpp:2: PostCommand(20213) names a command by its number: give the number a name"},
        {"a/A.cpp", "if (HasRight(171) || HasRight(kDroitTableauDeBord)) PostCommand(6267u);\n",
         "a/A.cpp:1: HasRight(171) names a right by its number: give the number a name\n"
         "a/A.cpp:1: PostCommand(6267u) names a command by its number: give the number a name"},
        {"a/A.cpp", "if (HasRight(kDroitTableauDeBord))\n    PostCommand(command);\n", ""},
        // A document kind compared with or set to a number, or a case label of a switch on one.
        {"a/A.cpp", "if (ligne.TypePiece() == 27)\n",
         "a/A.cpp:1: a document kind compared with 27: use the kinds' names and predicates "
         "(dossier/PieceKinds.h)"},
        {"a/A.cpp", "return kind >= 19 && 24 != m.kind;\n",
         "a/A.cpp:1: a document kind compared with 19: use the kinds' names and predicates "
         "(dossier/PieceKinds.h)\n"
         "a/A.cpp:1: a document kind compared with 24: use the kinds' names and predicates "
         "(dossier/PieceKinds.h)"},
        {"a/A.cpp",
         "switch (ligne.TypePiece()) {\ncase kFacture:\n    break;\ncase 24:\n}\ncase 3:\n",
         "a/A.cpp:4: a document kind compared with 24 (a case label): use the kinds' names and "
         "predicates (dossier/PieceKinds.h)"},
        {"a/A.cpp", "due.SetTypePiece(23);\n",
         "a/A.cpp:1: a document kind set to 23: use the kinds' names and predicates "
         "(dossier/PieceKinds.h)"},
        {"a/A.cpp", "if (ticket)\n    m.kind = 25;\nuint8_t kind = 0;\n",
         "a/A.cpp:2: a document kind set to 25: use the kinds' names and predicates "
         "(dossier/PieceKinds.h)"},
        {"a/A.cpp", "if (IsVente(kind) && kind != kTicket && promoKind == 2 && typeKit < 3)\n", ""},
    };
    for (const Case& c : cases) {
        std::string messages;
        for (const auto& v : CheckFile(rules, kNamedTables, c.file, c.text))
            messages += (messages.empty() ? "" : "\n") + v.file + ":" + std::to_string(v.line) +
                        ": " + v.message;
        EXPECT_EQ(messages, c.message) << c.file << ": " << c.text;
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
