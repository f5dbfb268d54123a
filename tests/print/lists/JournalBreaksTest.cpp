// The subtotal groups of the journals: a week closes on the chosen weekday or after 8 days and
// is dated by its closing day, a month closes on a change of month whatever the year, forcing
// closes and dates as a break would, and a group with the third party first closes on its
// change even on the same day.
#include "print/framework/lists/JournalBreaks.h"
#include "dictionary/rec/Piece.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using tx::print::JournalBreaks;
using tx::rec::Piece;

// Checks the decisions of a JournalBreaks object on an in-memory document buffer, with no table or
// printer involved. A Piece writes a date or a party code into the same bytes the JournalBreaks
// was built on, Remember takes them as the previous document, and the next write makes them the
// current one. IsBreak then has to tell whether the group ended between the two. The first test
// runs a table of date pairs through a group on the date alone; the second follows a group on
// party and date from its creation to a change of party.
constexpr JournalBreaks::Field kDate{Piece::kDatePieceOffset, 4, true};
constexpr JournalBreaks::Field kParty{Piece::kCodeTiersOffset, Piece::kCodeTiersWidth, false};

// One pair of consecutive documents and the verdict expected for it. The text in `what` is added
// to the failure message, which tells the cases apart.
struct Case {
    const char* what;
    JournalBreaks::Kind kind;
    // Days count from Monday as 1 to Sunday as 7: Sunday 7 June 2026 closes a week with 7, Monday
    // 2 February 2026 closes one with 1.
    int weekEndDay;
    sDate previous, current;
    bool force;
    bool closes;
    sDate dated; // the week's or month's date, when it closes
};

class JournalBreaksTest : public ::testing::TestWithParam<Case> {};

TEST_P(JournalBreaksTest, ClosesAndDatesThePeriod) {
    const Case& c = GetParam();
    // JournalBreaks gets a raw pointer and has to see what `record` writes later, so the vectors
    // must be neither resized nor freed while it is in use.
    std::vector<unsigned char> document(Piece::kBufferLength, 0), totals(Piece::kBufferLength, 0);
    Piece record(document.data());
    JournalBreaks breaks(document.data());
    breaks.Add(3, c.kind, totals.data(), false, {kDate});
    record.SetDatePiece(EDate(c.previous));
    // Both dates go to the same bytes, so the first must be remembered before the second
    // overwrites it. Remember alone also has to end the group's newness, or the Saturday then
    // Sunday case would report a break.
    breaks.Remember();
    record.SetDatePiece(EDate(c.current));
    sDate dated;
    // The 0 is the group's position in order of adding, not the 3 given to Add.
    EXPECT_EQ(breaks.IsBreak(0, c.weekEndDay, c.force, &dated), c.closes) << c.what;
    if (c.closes) {
        EXPECT_EQ(dated, c.dated) << c.what;
    }
}

// With weeks ending on Sunday, a previous document of Wednesday 3 June gives 7 June as closing
// day, whether the next one comes on the 16th or the break is forced with the same date on both
// sides. 31 January and 1 February are one day apart yet close the month, and the date expected is
// that of the previous document, not of the new one.
INSTANTIATE_TEST_SUITE_P(Periods, JournalBreaksTest,
                         ::testing::Values(Case{"Saturday then Sunday: one week",
                                                JournalBreaks::kWeek,
                                                7,
                                                {6, 6, 2026},
                                                {7, 6, 2026},
                                                false,
                                                false,
                                                {}},
                                           Case{"Sunday then Monday: the week closes on Sunday",
                                                JournalBreaks::kWeek,
                                                7,
                                                {7, 6, 2026},
                                                {8, 6, 2026},
                                                false,
                                                true,
                                                {7, 6, 2026}},
                                           Case{"Wednesday then Tuesday 13 days later",
                                                JournalBreaks::kWeek,
                                                7,
                                                {3, 6, 2026},
                                                {16, 6, 2026},
                                                false,
                                                true,
                                                {7, 6, 2026}},
                                           Case{"the previous day itself closes the week",
                                                JournalBreaks::kWeek,
                                                1,
                                                {2, 2, 2026},
                                                {5, 2, 2026},
                                                false,
                                                true,
                                                {2, 2, 2026}},
                                           Case{"forced at the end of the report",
                                                JournalBreaks::kWeek,
                                                7,
                                                {3, 6, 2026},
                                                {3, 6, 2026},
                                                true,
                                                true,
                                                {7, 6, 2026}},
                                           Case{"January after January of another year",
                                                JournalBreaks::kMonth,
                                                1,
                                                {15, 1, 2025},
                                                {10, 1, 2026},
                                                false,
                                                false,
                                                {}},
                                           Case{"a new month dates the month's totals",
                                                JournalBreaks::kMonth,
                                                1,
                                                {31, 1, 2026},
                                                {1, 2, 2026},
                                                false,
                                                true,
                                                {31, 1, 2026}},
                                           Case{"a day is compared as it stands",
                                                JournalBreaks::kPlain,
                                                1,
                                                {2, 2, 2026},
                                                {2, 2, 2026},
                                                false,
                                                false,
                                                {}}));

TEST(JournalBreaksGroups, ANewGroupBreaksAtOnceAndAThirdPartyChangeClosesItsDay) {
    std::vector<unsigned char> document(Piece::kBufferLength, 0), totals(Piece::kBufferLength, 0);
    Piece record(document.data());
    JournalBreaks breaks(document.data());
    breaks.Add(2, JournalBreaks::kPlain, totals.data(), false, {kParty, kDate});
    record.SetDatePiece(EDate(2, 2, 2026));
    record.SetCodeTiers("CLI1");
    // A group that has seen no document reports a break, and is then no longer new.
    EXPECT_TRUE(breaks.At(0).fresh);
    // A plain group is asked with no date to fill in, hence the null pointer.
    EXPECT_TRUE(breaks.IsBreak(0, 1, false, nullptr));
    breaks.Remember();
    EXPECT_FALSE(breaks.At(0).fresh);
    // Nothing was written since Remember, so the previous and current keys are equal.
    EXPECT_FALSE(breaks.IsBreak(0, 1, false, nullptr));
    // The date stays 2 February, so the break expected next can come only from the party.
    record.SetCodeTiers("CLI2");
    EXPECT_TRUE(breaks.IsBreak(0, 1, false, nullptr));
}

} // namespace
