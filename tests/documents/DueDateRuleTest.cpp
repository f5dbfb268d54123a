// The due date of payment terms and the split of an amount into instalments.
#include "documents/ConditionReglement.h"
#include "documents/DateEcheance.h"

#include <gtest/gtest.h>

using namespace tx::documents;

namespace {

// One call of the date rule. A jour of 0 asks for no particular day of the month, and enMois turns
// the days into whole months for the end-of-month types.
struct RuleCase {
    EDate base;
    int days, type, jour;
    bool enMois;
    EDate expected;
};

TEST(DueDateRule, WorkedExamplesMonthEndsDecadesAndLeapYears) {
    // A wanted day already past moves to the next month: 25/05 with day 10 gives 10/06, while
    // 02/04 with day 2 stays. In a month too short, a net term runs over, so 31/01 with day 30
    // gives 02/03, but an end-of-month term stops at 28/02. For decades a 31st belongs to the next
    // month: 21/12 plus 10 days is 31/12, hence 10/01/2027. An empty date stays empty.
    const RuleCase cases[] = {
        {EDate(15, 1, 2026), 30, kNet, 0, false, EDate(14, 2, 2026)},
        {EDate(15, 1, 2026), 30, kFinDeMois, 0, false, EDate(28, 2, 2026)},
        {EDate(15, 1, 2024), 30, kFinDeMois, 0, false, EDate(29, 2, 2024)},
        {EDate(10, 1, 2026), 60, kFinDeMois, 0, true, EDate(31, 3, 2026)},
        {EDate(5, 3, 2026), 10, kFinDeMoisPlusJours, 0, false, EDate(10, 4, 2026)},
        // 31 January moved by one month, then the 10 remaining days.
        {EDate(20, 1, 2026), 40, kFinDeMoisPlusJours, 0, true, EDate(10, 3, 2026)},
        {EDate(25, 5, 2026), 0, kNet, 10, false, EDate(10, 6, 2026)},
        {EDate(2, 4, 2026), 0, kNet, 31, false, EDate(30, 4, 2026)},
        {EDate(2, 4, 2026), 0, kNet, 2, false, EDate(2, 4, 2026)},
        // The end of January with a day above 29 stops at the end of February.
        {EDate(10, 1, 2026), 0, kFinDeMois, 30, false, EDate(28, 2, 2026)},
        {EDate(10, 1, 2024), 0, kFinDeMois, 30, false, EDate(29, 2, 2024)},
        {EDate(10, 1, 2026), 0, kNet, 30, false, EDate(30, 1, 2026)},
        {EDate(31, 1, 2026), 0, kNet, 30, false, EDate(2, 3, 2026)},
        {EDate(21, 2, 2024), 0, kFinDeDecade, 0, false, EDate(29, 2, 2024)},
        {EDate(21, 2, 2026), 0, kFinDeDecade, 0, false, EDate(28, 2, 2026)},
        {EDate(31, 5, 2026), 0, kFinDeDecade, 0, false, EDate(10, 6, 2026)},
        {EDate(1, 5, 2026), 0, kFinDeDecade, 0, false, EDate(10, 5, 2026)},
        {EDate(11, 5, 2026), 0, kFinDeDecade, 0, false, EDate(20, 5, 2026)},
        {EDate(21, 12, 2026), 10, kFinDeDecade, 0, false, EDate(10, 1, 2027)},
        // The months switch only counts months with the end-of-month types.
        {EDate(10, 1, 2026), 60, kNet, 0, true, EDate(11, 3, 2026)},
        {EDate(28, 12, 2026), 45, kNet, 0, false, EDate(11, 2, 2027)},
        {EDate(), 30, kNet, 0, false, EDate()},
    };
    for (const RuleCase& c : cases)
        EXPECT_EQ(CalcDateEcheance(c.base, c.days, c.type, c.jour, c.enMois), c.expected)
            << int(c.base.day) << "/" << int(c.base.month) << "/" << c.base.year << " +" << c.days
            << " type " << c.type << " day " << c.jour;
}

// Fills the terms from the first slot on and leaves the others at their defaults. The list must
// not be longer than the condition's array.
ConditionReglement Condition(std::initializer_list<Terme> termes) {
    ConditionReglement c;
    int i = 0;
    for (const Terme& t : termes)
        c.termes[size_t(i++)] = t;
    return c;
}

struct SplitCase {
    const char* name;
    ConditionReglement condition;
    double total;
    std::vector<std::pair<double, EDate>> expected;
};

TEST(DueDateSplit, SharesRemainderAndCreditNotes) {
    const EDate date(15, 1, 2026);
    // The last instalment takes what rounding leaves: 33 % of 100.01 is 33.00 twice, so the third
    // is 34.01 and not 34.00. A first share of 0 puts the whole amount on the first term, and the
    // 50 % after it is ignored. A negative total gives one instalment on the base date, and a
    // total of 0 gives none.
    std::vector<SplitCase> cases = {
        {"30/70",
         Condition({{0, 0, 0, 30, 0}, {30, 1, 0, 70, 0}}),
         1000,
         {{300, date}, {700, EDate(28, 2, 2026)}}},
        {"thirds, rounding on the last",
         Condition({{0, 0, 0, 33, 0}, {30, 0, 0, 33, 0}, {60, 0, 0, 34, 0}}),
         100.01,
         {{33.0, date}, {33.0, EDate(14, 2, 2026)}, {34.01, EDate(16, 3, 2026)}}},
        {"first share 0",
         Condition({{30, 0, 0, 0, 0}, {60, 0, 0, 50, 0}}),
         500,
         {{500, EDate(14, 2, 2026)}}},
        {"credit note",
         Condition({{30, 1, 10, 40, 0}, {60, 1, 0, 60, 0}}),
         -250.5,
         {{-250.5, date}}},
        {"nothing to schedule", ConditionReglement::Comptant(), 0, {}},
    };
    // Ten terms of 10 %, with no empty slot after them to mark the end. Each share of 100.04
    // rounds to 10.00, so the tenth gets 100.04 - 90 = 10.04.
    ConditionReglement dix;
    for (Terme& t : dix.termes)
        t = {10, 0, 0, 10, 0};
    std::vector<std::pair<double, EDate>> dixAttendues;
    for (int i = 0; i < 10; ++i)
        dixAttendues.push_back({i < 9 ? 10.0 : 10.04, EDate(25, 1, 2026)});
    cases.push_back({"ten shares, the tenth takes the rest", dix, 100.04, dixAttendues});
    for (const SplitCase& c : cases) {
        const auto got = Echelonne(c.condition, c.total, 0, date, 2);
        // Asserted, because the loop below indexes the expected list with the positions of the
        // result.
        ASSERT_EQ(got.size(), c.expected.size()) << c.name;
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_DOUBLE_EQ(got[i].montant, c.expected[i].first) << c.name << " " << i;
            EXPECT_EQ(got[i].date, c.expected[i].second) << c.name << " " << i;
        }
    }
}

TEST(DueDateSplit, CreditNoteHasNoTermAndCurrencyAmountFollowsTheRate) {
    // The term given here, 30 days end of month on the 10th, must vanish from the result. The
    // currency amount is the total times the rate: -80 x 1.5 = -120.
    const auto avoir = Echelonne(Condition({{30, 1, 10, 100, 1}}), -80, 1.5, EDate(3, 3, 2026), 2);
    ASSERT_EQ(avoir.size(), 1u);
    EXPECT_FALSE(avoir[0].avecTerme);
    EXPECT_EQ(avoir[0].terme.jours, 0);
    EXPECT_DOUBLE_EQ(avoir[0].montantDevise, -120);
    // A term type stored as 0xFF reads as net.
    const auto net = Echelonne(Condition({{30, 0xFF, 0, 100, 0}}), 80, 0, EDate(3, 3, 2026), 2);
    ASSERT_EQ(net.size(), 1u);
    EXPECT_EQ(net[0].terme.finDeMois, 0);
    EXPECT_EQ(net[0].date, EDate(2, 4, 2026));
    // A rate of 0 gives a currency amount of 0, not a copy of the amount.
    EXPECT_DOUBLE_EQ(net[0].montantDevise, 0);
}

TEST(DueDateSplit, BlockRoundTrip) {
    ConditionReglement c = Condition({{45, 3, 15, 60, 1}, {400, 2, 0, 40, 0}});
    c.codeModeRegl = "TRAITE";
    unsigned char bloc[ConditionReglement::kTailleBloc];
    c.ToBloc(bloc);
    // Raw bytes are checked as well, since a round trip alone would also pass if writing and
    // reading shared the same wrong offset. The first share is at byte 40. The second term's days
    // take bytes 2 and 3, low byte first; 400 does not fit in one byte, so both are exercised.
    EXPECT_EQ(bloc[40], 60);
    EXPECT_EQ(bloc[2] | bloc[3] << 8, 400);
    const ConditionReglement lu = ConditionReglement::FromBloc(bloc);
    EXPECT_EQ(lu.codeModeRegl, "TRAITE");
    EXPECT_EQ(lu.termes[1].jours, 400);
    EXPECT_EQ(lu.termes[0].reglage, 1);
    EXPECT_EQ(lu.termes[0].jourDuMois, 15);
}

} // namespace
