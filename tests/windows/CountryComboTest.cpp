// Country combo: flagged countries only, code and name in two columns, an empty list.
#include "windows/controls/CountryCombo.h"
#include "MainFrameTest.h"

namespace {

using CountryComboTest = MainFrameTest;

TEST_F(CountryComboTest, ListsFlaggedCountriesWithCodeAndName) {
    // The third value is the flag, here 1, 0 and 2. Both non-zero flags are listed and the zero
    // one is left out, so three countries give two rows, in the order of the vector.
    const std::vector<InfoPays> countries = {
        {1, "France", 1, "FR"}, {2, "Suisse", 0, "CH"}, {3, "Alg\xE9rie", 2, "DZ"}};
    CNIIComboPays combo;
    ASSERT_TRUE(combo.Create(nullptr, "", WS_CHILD, CRect(0, 0, 120, 20), main, 5));
    combo.FillPays(&countries);
    EXPECT_EQ(combo.GetColumnCount(), 2);
    ASSERT_EQ(combo.GetCount(), 2);
    const char* expected[][2] = {{"FR", "France"}, {"DZ", "Alg\xE9rie"}};
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(combo.GetLBText(i), expected[i][0]);
        EXPECT_EQ(std::string(combo.GetColumnText(i, 0)), expected[i][0]);
        EXPECT_EQ(std::string(combo.GetColumnText(i, 1)), expected[i][1]);
    }

    // The columns must be set up even when no row is added. A fill from an empty vector gives zero
    // rows but still two columns.
    CNIIComboPays empty;
    ASSERT_TRUE(empty.Create(nullptr, "", WS_CHILD, CRect(0, 0, 120, 20), main, 6));
    const std::vector<InfoPays> none;
    empty.FillPays(&none);
    EXPECT_EQ(empty.GetCount(), 0);
    EXPECT_EQ(empty.GetColumnCount(), 2);
}

} // namespace
