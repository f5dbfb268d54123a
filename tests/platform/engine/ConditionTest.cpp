// Saved filters' conditions evaluated on record buffers of the test table: each case is a list
// of clauses and the records that meet it.
#include "TestDictionary.h"

#include "platform/engine/EDataTable.h"
#include "platform/filters/CCondition.h"
#include "tests/support/ConditionClauses.h"

#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace enginetest;

namespace {

using Op = EConditionOp;

// The test's own picture of a row, which Buffer lays out as the bytes a condition reads. The day
// array holds day, month, then the year with its low byte first: 0xE8, 0x07 is 0x07E8, or 2024, so
// the first record is dated 15 March 2024.
struct Record {
    const char* code;
    int32_t num;
    double amount;
    unsigned char day[4];
    const char* name;
};

// The order fixes which character of a case's expected string belongs to which record. The second
// record has a zero amount, a zero date and an empty name, so it alone meets the Empty clauses on
// those fields.
const Record kRecords[] = {
    {"DUPONT", 5, 10.005, {15, 3, 0xE8, 0x07}, "Martin"},
    {"dupuis", -3, 0, {0, 0, 0, 0}, ""},
    {"ALBERT", 12, 1234.5, {1, 1, 0xE9, 0x07}, "Zoe"},
};

// Texts are copied without their terminator; the zero fill ends and pads them. The numbers go in
// as the machine's own bytes, and a code or name must be shorter than its field or it would run
// into the next one.
std::vector<unsigned char> Buffer(const Record& r) {
    std::vector<unsigned char> buffer(63, 0);
    std::memcpy(buffer.data() + kCode, r.code, std::strlen(r.code));
    std::memcpy(buffer.data() + kNum, &r.num, 4);
    std::memcpy(buffer.data() + kAmount, &r.amount, 8);
    std::memcpy(buffer.data() + kDay, r.day, 4);
    std::memcpy(buffer.data() + kName, r.name, std::strlen(r.name));
    return buffer;
}

// Numbers by which a clause names a field, unlike kCode and its like, which are byte offsets. 999
// in the cases is deliberately none of them.
constexpr uint32_t vCode = 901, vNum = 902, vAmount = 903, vDay = 904, vName = 906;

using tx::test::Clause;
using tx::test::Or;

struct ConditionCase {
    const char* what;
    std::vector<SConditionClause> clauses;
    std::string met; // one character per record: '1' met, '0' not
};

} // namespace

TEST(ConditionTest, ClausesOnRecords) {
    Fixture fx;
    const DRubricTable* rubric = fx.Schema().GetDico()->GetTable(kTable);
    ASSERT_NE(rubric, nullptr);
    // Clauses joined by "and" form a group, and Or starts another; one group that holds is enough.
    // In "and before or", DUPONT meets the first group (starts with dup, 5 > 0), dupuis fails both
    // (-3, amount 0), and ALBERT passes by 1234.5 > 1000 alone, hence "101".
    const ConditionCase cases[] = {
        {"no clause", {}, "111"},
        {"text equal, case ignored", {Clause(vCode, Op::Equal, "dupont")}, "100"},
        {"text equal, case kept", {Clause(vCode, Op::Equal, "dupont", "", true)}, "000"},
        {"starts with", {Clause(vCode, Op::StartsWith, "DUP")}, "110"},
        {"starts with, case kept", {Clause(vCode, Op::StartsWith, "DUP", "", true)}, "100"},
        {"contains", {Clause(vCode, Op::Contains, "up")}, "110"},
        {"text less", {Clause(vCode, Op::Less, "B")}, "001"},
        {"text between", {Clause(vCode, Op::Between, "b", "E")}, "110"},
        {"text empty", {Clause(vName, Op::Empty)}, "010"},
        {"text different", {Clause(vName, Op::Different, "martin")}, "011"},
        {"number greater", {Clause(vNum, Op::Greater, "0")}, "101"},
        {"number between, bounds included", {Clause(vNum, Op::Between, "-3", "5")}, "110"},
        {"number different", {Clause(vNum, Op::Different, "5")}, "011"},
        {"amount at the cent", {Clause(vAmount, Op::Equal, "10.01")}, "100"},
        {"amount not at the tenth", {Clause(vAmount, Op::Equal, "10.0")}, "000"},
        {"amount empty", {Clause(vAmount, Op::Empty)}, "010"},
        {"amount greater", {Clause(vAmount, Op::Greater, "1234.49")}, "001"},
        {"date less", {Clause(vDay, Op::Less, "20250101")}, "110"},
        {"date between", {Clause(vDay, Op::Between, "20240301", "20240331")}, "100"},
        {"date empty", {Clause(vDay, Op::Empty)}, "010"},
        {"or", {Clause(vNum, Op::Greater, "10"), Or(Clause(vName, Op::Empty))}, "011"},
        {"and before or",
         {Clause(vCode, Op::StartsWith, "dup"), Clause(vNum, Op::Greater, "0"),
          Or(Clause(vAmount, Op::Greater, "1000"))},
         "101"},
        {"or then and",
         {Clause(vNum, Op::Less, "0"), Or(Clause(vCode, Op::Contains, "ber")),
          Clause(vDay, Op::Empty)},
         "010"},
        {"missing variable", {Clause(999, Op::Empty)}, "000"},
        {"contains on a number is never met", {Clause(vNum, Op::Contains, "1")}, "000"},
    };
    for (const ConditionCase& c : cases) {
        // A fresh condition for each case, since Add accumulates clauses.
        CCondition condition(rubric);
        for (const SConditionClause& clause : c.clauses)
            condition.Add(clause);
        std::string met;
        for (const Record& r : kRecords)
            met += condition.Evaluate(Buffer(r).data()) ? '1' : '0';
        // Comparing the whole string shows at once which records went wrong.
        EXPECT_EQ(met, c.met) << c.what;
    }
}

TEST(ConditionTest, VariablesTheTableNoLongerHasAreReported) {
    Fixture fx;
    const DRubricTable* rubric = fx.Schema().GetDico()->GetTable(kTable);
    CCondition condition(rubric);
    condition.Add(Clause(vCode, Op::Equal, "A"));
    EXPECT_TRUE(condition.HasAllVariables());
    condition.Add(Or(Clause(999, Op::Equal, "A")));
    EXPECT_FALSE(condition.HasAllVariables());
    // The index counts clauses in the order they were added, so 1 is the clause on 999.
    EXPECT_EQ(condition.GetVariable(1), nullptr);
    // A clause without its variable fails only its own group; the first group still matches the
    // code "A".
    EXPECT_TRUE(condition.Evaluate(Buffer({"A", 0, 0, {}, ""}).data())) << "the other group holds";
}
