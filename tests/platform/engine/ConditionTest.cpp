// Saved filters' conditions evaluated on record buffers of the test table: each case is a list
// of clauses and the records that meet it.
#include "TestDictionary.h"

#include "platform/engine/EDataTable.h"
#include "platform/filters/CCondition.h"

#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace enginetest;

namespace {

using Op = EConditionOp;

struct Record {
    const char* code;
    int32_t num;
    double amount;
    unsigned char day[4];
    const char* name;
};

const Record kRecords[] = {
    {"DUPONT", 5, 10.005, {15, 3, 0xE8, 0x07}, "Martin"},
    {"dupuis", -3, 0, {0, 0, 0, 0}, ""},
    {"ALBERT", 12, 1234.5, {1, 1, 0xE9, 0x07}, "Zoe"},
};

std::vector<unsigned char> Buffer(const Record& r) {
    std::vector<unsigned char> buffer(63, 0);
    std::memcpy(buffer.data() + kCode, r.code, std::strlen(r.code));
    std::memcpy(buffer.data() + kNum, &r.num, 4);
    std::memcpy(buffer.data() + kAmount, &r.amount, 8);
    std::memcpy(buffer.data() + kDay, r.day, 4);
    std::memcpy(buffer.data() + kName, r.name, std::strlen(r.name));
    return buffer;
}

constexpr uint32_t vCode = 901, vNum = 902, vAmount = 903, vDay = 904, vName = 906;

SConditionClause C(uint32_t variable, Op op, const char* value = "", const char* value2 = "",
                   bool caseSensitive = false) {
    SConditionClause c;
    c.variable = variable;
    c.op = op;
    c.value = value;
    c.value2 = value2;
    c.caseSensitive = caseSensitive;
    return c;
}
SConditionClause Or(SConditionClause c) {
    c.orWithPrevious = true;
    return c;
}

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
    const ConditionCase cases[] = {
        {"no clause", {}, "111"},
        {"text equal, case ignored", {C(vCode, Op::Equal, "dupont")}, "100"},
        {"text equal, case kept", {C(vCode, Op::Equal, "dupont", "", true)}, "000"},
        {"starts with", {C(vCode, Op::StartsWith, "DUP")}, "110"},
        {"starts with, case kept", {C(vCode, Op::StartsWith, "DUP", "", true)}, "100"},
        {"contains", {C(vCode, Op::Contains, "up")}, "110"},
        {"text less", {C(vCode, Op::Less, "B")}, "001"},
        {"text between", {C(vCode, Op::Between, "b", "E")}, "110"},
        {"text empty", {C(vName, Op::Empty)}, "010"},
        {"text different", {C(vName, Op::Different, "martin")}, "011"},
        {"number greater", {C(vNum, Op::Greater, "0")}, "101"},
        {"number between, bounds included", {C(vNum, Op::Between, "-3", "5")}, "110"},
        {"number different", {C(vNum, Op::Different, "5")}, "011"},
        {"amount at the cent", {C(vAmount, Op::Equal, "10.01")}, "100"},
        {"amount not at the tenth", {C(vAmount, Op::Equal, "10.0")}, "000"},
        {"amount empty", {C(vAmount, Op::Empty)}, "010"},
        {"amount greater", {C(vAmount, Op::Greater, "1234.49")}, "001"},
        {"date less", {C(vDay, Op::Less, "20250101")}, "110"},
        {"date between", {C(vDay, Op::Between, "20240301", "20240331")}, "100"},
        {"date empty", {C(vDay, Op::Empty)}, "010"},
        {"or", {C(vNum, Op::Greater, "10"), Or(C(vName, Op::Empty))}, "011"},
        {"and before or",
         {C(vCode, Op::StartsWith, "dup"), C(vNum, Op::Greater, "0"),
          Or(C(vAmount, Op::Greater, "1000"))},
         "101"},
        {"or then and",
         {C(vNum, Op::Less, "0"), Or(C(vCode, Op::Contains, "ber")), C(vDay, Op::Empty)},
         "010"},
        {"missing variable", {C(999, Op::Empty)}, "000"},
        {"contains on a number is never met", {C(vNum, Op::Contains, "1")}, "000"},
    };
    for (const ConditionCase& c : cases) {
        CCondition condition(rubric);
        for (const SConditionClause& clause : c.clauses)
            condition.Add(clause);
        std::string met;
        for (const Record& r : kRecords)
            met += condition.Evaluate(Buffer(r).data()) ? '1' : '0';
        EXPECT_EQ(met, c.met) << c.what;
    }
}

TEST(ConditionTest, VariablesTheTableNoLongerHasAreReported) {
    Fixture fx;
    const DRubricTable* rubric = fx.Schema().GetDico()->GetTable(kTable);
    CCondition condition(rubric);
    condition.Add(C(vCode, Op::Equal, "A"));
    EXPECT_TRUE(condition.HasAllVariables());
    condition.Add(Or(C(999, Op::Equal, "A")));
    EXPECT_FALSE(condition.HasAllVariables());
    EXPECT_EQ(condition.GetVariable(1), nullptr);
    EXPECT_TRUE(condition.Evaluate(Buffer({"A", 0, 0, {}, ""}).data())) << "the other group holds";
}
