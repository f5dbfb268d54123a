/*
 * Runs formulas through CFormulaParser and checks the value, the error position and the error text
 * together, then looks up physical constants by name and index. Calculate returns the value and
 * writes the other two results into variables of the caller. Errors in the syntax give a position
 * counted from 1, while errors in the arithmetic, such as a division by zero, give position 0 with
 * a text. The parser can be used again, since a later calculation clears the error of the one
 * before.
 */
#include "core/FormulaParser.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

struct FormulaCase {
    const char* formula;
    double x;
    bool simplify;
    double value;
    int errorPos;
    const char* errorText; // Windows-1252
};

constexpr const char* kNone = "";
constexpr const char* kDivZero = "Division par z\xE9ro!";
// Split after \xE9 because the following "e" is a hex digit and would become part of the escape.
constexpr const char* kNegRoot = "Racine carr\xE9"
                                 "e d'une valeur n\xE9gative impossible!";
constexpr const char* kUnknown = "Erreur inconnue!";

class FormulaParserTest : public ::testing::TestWithParam<FormulaCase> {};

TEST_P(FormulaParserTest, EvaluatesAndReports) {
    const FormulaCase& c = GetParam();
    CFormulaParser parser;
    // Variables are numbered by their letter in the alphabet, and either case reaches them:
    // "a*b+h" is 2 x 3 + 5 = 11.
    parser.SetVariable(1, 2.0); // A
    parser.SetVariable(2, 3.0); // B
    parser.SetVariable(8, 5.0); // H
    // The outputs start with values no case expects, so a run that fails to write them is noticed.
    int pos = -1;
    Chaine error("previous");
    const double value = parser.Calculate(Chaine(c.formula), c.x, pos, error, c.simplify);
    EXPECT_DOUBLE_EQ(value, c.value) << c.formula;
    EXPECT_EQ(pos, c.errorPos) << c.formula;
    EXPECT_STREQ(error.c_str(), c.errorText) << c.formula;
}

// Powers group from the left, so 2^3^2 is 8^2 = 64, and a leading sign binds before the power, so
// -2^2 is 4. A failed operation keeps its left value or its argument: 1/0 gives 1 and LN(-1) gives
// -1. Exponent notation is not read, so 1E5 stops at position 2. Dropping "(1)*" from 6/(1)*3
// would leave 6/3 = 2 instead of 18. DEG divides by 3.1415926, not by the full PI, so DEG(PI) is
// slightly more than 180.
INSTANTIATE_TEST_SUITE_P(
    Cases, FormulaParserTest,
    ::testing::Values(
        FormulaCase{"2+3*4", 1, true, 14, 0, kNone}, FormulaCase{"(2+3)*4", 1, true, 20, 0, kNone},
        FormulaCase{"2^3^2", 1, true, 64, 0, kNone}, FormulaCase{"-2^2", 1, true, 4, 0, kNone},
        FormulaCase{"10/4", 1, false, 2.5, 0, kNone}, FormulaCase{"10-4-3", 1, false, 3, 0, kNone},
        FormulaCase{"A*B", 1, true, 6, 0, kNone}, FormulaCase{"a*b+h", 1, true, 11, 0, kNone},
        FormulaCase{"SQRT(16)+ABS(-2)", 1, true, 6, 0, kNone},
        FormulaCase{"sqrt(16)+abs(-2)", 1, true, 6, 0, kNone},
        FormulaCase{"PI*2", 1, true, 6.283185307179586, 0, kNone},
        FormulaCase{"2*_c", 1, true, 599584916, 0, kNone},
        FormulaCase{"_G_S+_g", 1, true, 0.117 + 9.80665, 0, kNone},
        FormulaCase{"x*3", 2.5, true, 7.5, 0, kNone}, FormulaCase{"1/0", 1, true, 1, 0, kDivZero},
        FormulaCase{"(-8)^(1/3)", 1, true, -8, 0, kNegRoot},
        FormulaCase{"(-2)^3", 1, true, -8, 0, kNone}, FormulaCase{"0^2", 1, true, 0, 0, kNone},
        FormulaCase{"LN(-1)", 1, true, -1, 0, kUnknown},
        FormulaCase{"EXP(42)", 1, true, 42, 0, kUnknown},
        FormulaCase{"ARCSIN(1)", 1, true, 1, 0, kUnknown},
        FormulaCase{"INT(-2.7)+SIGN(-3)", 1, true, -3, 0, kNone},
        // Longer names are tried before the shorter names they begin with.
        FormulaCase{"SINH(1)-SIN(1)", 1, true, std::sinh(1.0) - std::sin(1.0), 0, kNone},
        FormulaCase{"ARCTAN(1)*4", 1, true, 4 * std::atan(1.0), 0, kNone},
        FormulaCase{"_G_SI*1E0", 1, true, 6.67259e-11, 8,
                    "Erreur trouv\xE9"
                    "e \xE0 la position 8 !"},
        // A factor (1) is dropped only where that keeps the value.
        FormulaCase{"2*(1)+(1)*3-x*(1)", 2, true, 3, 0, kNone},
        FormulaCase{"2*(1)^3", 1, true, 2, 0, kNone}, FormulaCase{"6/(1)*3", 1, true, 18, 0, kNone},
        FormulaCase{"DEG(PI)", 1, true, 180 * 3.141592653589793 / 3.1415926, 0, kNone},
        FormulaCase{"2+3)", 1, false, 5, 4,
                    "Erreur trouv\xE9"
                    "e \xE0 la position 4 !"},
        FormulaCase{"3,5*2", 1, true, 7, 0, kNone},
        FormulaCase{"1E5", 1, true, 1, 2,
                    "Erreur trouv\xE9"
                    "e \xE0 la position 2 !"},
        FormulaCase{"1.2.3", 1, false, 1.2, 0, kNone},
        FormulaCase{"  +  [2+1]*{3}", 1, true, 9, 0, kNone},
        FormulaCase{"2*((x))", 4, true, 8, 0, kNone},
        FormulaCase{"x*(a((b)))", 1, true, 2, 5,
                    "Erreur trouv\xE9"
                    "e \xE0 la position 5 !"},
        // A result that is no longer a finite number keeps the left value and reports.
        FormulaCase{"2^5000", 1, true, 2, 0, kUnknown},
        FormulaCase{"1e5000", 1, true, 1, 2,
                    "Erreur trouv\xE9"
                    "e \xE0 la position 2 !"},
        FormulaCase{"@", 1, true, 0, 1,
                    "Erreur trouv\xE9"
                    "e \xE0 la position 1 !"}));

TEST(FormulaParser, ZeroXIsReplacedByTheSmallestNormalFloat) {
    CFormulaParser parser;
    int pos = 0;
    Chaine error;
    EXPECT_EQ(parser.Calculate(Chaine("x"), 0.0, pos, error, true), 1.1754943508222875e-38);
}

TEST(FormulaParser, EmptyFormulaLeavesTheOutputsAlone) {
    CFormulaParser parser;
    int pos = 7;
    Chaine error("kept");
    // Outputs stay untouched here, so a caller that reuses its variables can still see the error
    // of an earlier formula.
    EXPECT_EQ(parser.Calculate(Chaine(""), 3.0, pos, error, true), 0.0);
    EXPECT_EQ(pos, 7);
    EXPECT_STREQ(error.c_str(), "kept");
}

TEST(FormulaParser, LastErrorWinsAndNextCalculationClearsIt) {
    CFormulaParser parser;
    int pos = 0;
    Chaine error;
    // The division keeps 1 and the logarithm keeps -1, which adds up to 0; the error of the
    // logarithm overwrites that of the division.
    EXPECT_EQ(parser.Calculate(Chaine("1/0+LN(-1)"), 1, pos, error, false), 0.0);
    EXPECT_STREQ(error.c_str(), kUnknown);
    EXPECT_EQ(parser.Calculate(Chaine("1+1"), 1, pos, error, false), 2.0);
    EXPECT_TRUE(error.IsEmpty());
}

TEST(FormulaParser, HugeLiteralIsAnErrorNotInfinity) {
    CFormulaParser parser;
    int pos = 0;
    Chaine error;
    // 400 nines exceed the largest double, about 1.8e308, and would convert to infinity.
    const std::string digits(400, '9');
    const double value = parser.Calculate(Chaine(digits.c_str()), 1, pos, error, false);
    EXPECT_EQ(value, 0.0);
    EXPECT_STREQ(error.c_str(), kUnknown);
}

TEST(FormulaParser, DeepNestingStopsAtTheLimitAndReportsThePosition) {
    CFormulaParser parser;
    int pos = 0;
    Chaine error;
    const int depth = 100000;
    const std::string formula = std::string(depth, '(') + "1" + std::string(depth, ')');
    parser.Calculate(Chaine(formula.c_str()), 1, pos, error, false);
    // With one parenthesis per character, the first one past the limit stands at position
    // kMaxDepth + 1.
    EXPECT_EQ(pos, CFormulaParser::kMaxDepth + 1);
    EXPECT_FALSE(error.IsEmpty());

    // Function names nest without parentheses, so the depth limit has to count them too.
    const std::string functions = [] {
        std::string s;
        for (int i = 0; i < 50000; ++i)
            s += "SIN";
        return s + "1";
    }();
    parser.Calculate(Chaine(functions.c_str()), 1, pos, error, true);
    EXPECT_GT(pos, 0);
}

TEST(FormulaParser, NestingWithinTheLimitIsEvaluated) {
    CFormulaParser parser;
    int pos = 0;
    Chaine error;
    // One level below the limit must still work; the "1+" in front makes the expected value 1 + 2
    // = 3.
    const int depth = CFormulaParser::kMaxDepth - 1;
    const std::string formula = "1+" + std::string(depth, '(') + "2" + std::string(depth, ')');
    EXPECT_EQ(parser.Calculate(Chaine(formula.c_str()), 1, pos, error, false), 3.0);
    EXPECT_EQ(pos, 0);
}

TEST(PhysConst, NamesAndValuesIgnoreCase) {
    EXPECT_EQ(CPhysConst::GetValue("_C"), 299792458.0);
    EXPECT_TRUE(CPhysConst::IsConstant("_m_p_kg"));
    EXPECT_FALSE(CPhysConst::IsConstant("_nothing"));
    // An unknown name gives 0.0 without an error, so IsConstant is the way to tell it from a
    // constant.
    EXPECT_EQ(CPhysConst::GetValue("_nothing"), 0.0);
    EXPECT_STREQ(CPhysConst::GetName(1).c_str(), "_LAMBDA_BAR_e");
    // Since case is ignored, "_g" also matches the start of "_G_S"; a search that tried it first
    // would leave "_S" unread.
    EXPECT_STREQ(CPhysConst::GetName(CPhysConst::GetCount() - 1).c_str(), "_g");
    // The last valid index is GetCount() - 1; the count itself throws.
    EXPECT_THROW(CPhysConst::GetName(CPhysConst::GetCount()), std::out_of_range);
}

} // namespace
