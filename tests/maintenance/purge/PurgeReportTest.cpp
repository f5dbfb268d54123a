// The purge's limit date and report texts: the limit six years before the month of the last
// transferred invoice, the numbers of ten or more documents given as a range, payments listed
// with their dates only under ten.
#include "core/Cp1252.h"
#include "maintenance/purge/PurgeSelection.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// strcpy checks no length, so the prefix and its terminating zero must fit in entry.prefixe; the
// tests pass two letters at most.
SGNumeros Numbers(const char* prefix, int32_t number) {
    SGNumeros entry;
    std::strcpy(entry.prefixe, prefix);
    entry.numero = number;
    return entry;
}

TEST(PurgeReportTest, DeletedNumbersAreListedUnderTenAndGivenAsARangeFromTen) {
    PurgeNumbers numbers;
    // Nine is the last count that is still listed one by one; the entries 10 and 11 added below
    // turn the same list into the range FA 1 to FA 11.
    for (int n = 1; n <= 9; ++n)
        numbers.Add(Numbers("FA", n));
    const sDate from(1, 1, 2019), to(31, 12, 2019);
    EXPECT_STREQ(FormatNumerosSupprimes(from, to, numbers).c_str(),
                 "Du 01/01/2019 Au 31/12/2019\nFA 1 FA 2 FA 3 FA 4 FA 5 FA 6 FA 7 FA 8 FA 9\n\n");
    numbers.Add(Numbers("FA", 10));
    numbers.Add(Numbers("FA", 11));
    EXPECT_STREQ(FormatNumerosSupprimes(from, to, numbers).c_str(),
                 "Du 01/01/2019 Au 31/12/2019\nDu FA 1 Au FA 11\n\n");
    // An empty prefix with number 0 is never written.
    PurgeNumbers blank;
    blank.Add(Numbers("", 0));
    EXPECT_STREQ(FormatNumerosSupprimes(from, to, blank).c_str(),
                 "Du 01/01/2019 Au 31/12/2019\n\n");
}

TEST(PurgeReportTest, PaymentsAreListedWithTheirDatesOnlyUnderTen) {
    PurgePayments payments;
    const sDate from(1, 1, 2019), to(31, 12, 2019);
    // n % 3 + 1 spreads the numbers over three days: 3, 6, 9 on the 1st, 1, 4, 7 on the 2nd and 2,
    // 5, 8 on the 3rd. The text goes by date, not by order of adding, so it starts with RC 3 and
    // ends with RC 8.
    for (int n = 1; n <= 9; ++n)
        payments.ValueAt(sDate(n % 3 + 1, 2, 2019)).Add(Numbers("RC", n));
    const std::string listed = FormatPaiementsSupprimes(from, to, payments).c_str();
    // Searching backwards from position 0 can match only at the very start, so 0 means the text
    // begins this way.
    EXPECT_EQ(listed.rfind("Du 01/01/2019 Au 31/12/2019\nRC 3 (01/02/2019) RC 6 (01/02/2019)", 0),
              0u)
        << listed;
    EXPECT_NE(listed.find("RC 8 (03/02/2019)\n\n"), std::string::npos) << listed;
    // The tenth payment falls on a fourth day: the limit counts payments over all dates together,
    // not dates or payments per day. Only the period line is left.
    payments.ValueAt(sDate(9, 2, 2019)).Add(Numbers("RC", 10));
    EXPECT_STREQ(FormatPaiementsSupprimes(from, to, payments).c_str(),
                 "Du 01/01/2019 Au 31/12/2019\n");
}

TEST(PurgeReportTest, OnlyQuotesNeedNoRecalculationAndTheReportFollowsTheKindsOrder) {
    PurgeSelection selection;
    selection.devis = 1;
    EXPECT_FALSE(selection.NeedsRecalculation());
    selection.entrees = 1;
    EXPECT_TRUE(selection.NeedsRecalculation());
    // Both kinds are chosen, but nothing is counted yet, so the report has no text.
    EXPECT_TRUE(selection.Report().IsEmpty());
    selection.debutStock = sDate(1, 1, 2019);
    selection.finStock = sDate(31, 1, 2019);
    selection.debutVentes = selection.debutStock;
    selection.finVentes = selection.finStock;
    // Stock entries are filled in before quotes, yet the quotes are expected first, so the order
    // comes from the report itself.
    selection.nbEntrees = 1;
    selection.numEntrees.Add(Numbers("EN", 4));
    selection.nbDevis = 1;
    selection.numDevis.Add(Numbers("DE", 2));
    // The report is in code page 1252 and is converted so that its accents compare equal to the
    // UTF-8 literals here.
    EXPECT_EQ(tx::core::Cp1252ToUtf8(selection.Report().c_str()),
              "1 Devis Client supprimé(s)\nDu 01/01/2019 Au 31/01/2019\nDE 2\n\n"
              "1 Entrée(s) de Stock supprimée(s)\nDu 01/01/2019 Au 31/01/2019\nEN 4\n\n");
}

} // namespace
