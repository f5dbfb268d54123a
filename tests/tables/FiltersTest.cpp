// Saved filters: texts kept within their fields, reads that lock only what they found, keyed
// searches and walks with texts taken as values.
#include "tables/base/EFilters.h"

#include "tests/support/TablesFixture.h"

#include <string>
#include <vector>

namespace {

class FiltersTest : public TablesFixture {
protected:
    // InitBuffer makes the save create a new record; without it, Enregistre would rewrite the
    // filter read last. The result is the new id, or -1 if the save fails.
    int32_t Save(EFilters& filters, int32_t cle1, const char* text, const char* name) {
        filters.InitBuffer();
        filters.SetCle1(cle1);
        filters.SetChaineCle(text);
        filters.SetChaine1(name);
        return filters.Enregistre() ? filters.GetIdFiltre() : -1;
    }
};

// Texts of 300 characters are cut to 63 for the two strings and 127 for the key. The integers are
// checked too, since an unchecked copy would run on into neighbouring fields.
TEST_F(FiltersTest, TextsStayWithinTheirFields) {
    EFilters filters;
    filters.InitBuffer();
    const std::string longText(300, 'x');
    filters.SetChaine1(longText.c_str());
    filters.SetChaine2(longText.c_str());
    filters.SetChaineCle(longText.c_str());
    Chaine out;
    EXPECT_EQ(filters.GetChaine1(out).GetLength(), 63);
    EXPECT_EQ(filters.GetChaine2(out).GetLength(), 63);
    EXPECT_EQ(filters.GetChaineCle(out).GetLength(), 127);
    EXPECT_EQ(filters.Rec().Entier1(), 0) << "nothing written past the texts";
    EXPECT_EQ(filters.Rec().Entier5(), 0);
}

TEST_F(FiltersTest, SaveReadFindWalkDelete) {
    EFilters filters;
    // At 70 characters this key is longer than the 63 kept for the other texts but fits in the key
    // field, so the search below succeeds only if it is neither stored nor compared in shortened
    // form.
    const std::string longKey = std::string(70, 'k');
    const int32_t a = Save(filters, 0, "Clients", "A");
    const int32_t b = Save(filters, 0, "Clients", "B");
    Save(filters, 0, "Articles", "C");
    Save(filters, 0, "x' OR '1'='1", "D");
    const int32_t e = Save(filters, 0, longKey.c_str(), "E");
    ASSERT_GT(a, 0);
    ASSERT_GT(b, a);

    // Reading with true locks the record for the rewrite that follows; the later read with false
    // takes no lock.
    ASSERT_TRUE(filters.Lit(a, true));
    filters.SetChaine1("A2");
    ASSERT_TRUE(filters.Enregistre()) << "a stored filter is rewritten";
    ASSERT_TRUE(filters.Lit(a, false));
    Chaine text;
    EXPECT_STREQ(filters.GetChaine1(text).c_str(), "A2");
    // The position is remembered before the failed read, because the lock to rule out is one
    // placed on the record that was current at that moment.
    const int32_t current = filters.GetCurrent();
    EXPECT_FALSE(filters.Lit(999, true));
    EXPECT_EQ(filters.HoldCount(current), 0) << "a missing filter locks no other record";

    EXPECT_TRUE(filters.Cherche(longKey.c_str(), 0, 0));
    EXPECT_EQ(filters.GetIdFiltre(), e);
    // The first key takes part in the search: the "Clients" filters were saved under 0, so asking
    // for 1 finds nothing.
    EXPECT_FALSE(filters.Cherche("Clients", 1, 0));

    struct Walk {
        const char* text;
        std::vector<std::string> names;
    } walks[] = {{"Clients", {"A2", "B"}}, {"x' OR '1'='1", {"D"}}, {"Fournisseurs", {}}};
    for (const Walk& w : walks) {
        std::vector<std::string> names;
        // Premier limits the walk to one text and Suivant stays inside it. The text with quotes
        // must match only its own filter, and an unknown text ends the walk at once.
        for (bool more = filters.Premier(w.text); more; more = filters.Suivant())
            names.emplace_back(filters.GetChaine1(text).c_str());
        EXPECT_EQ(names, w.names) << w.text;
    }
    // Without this call the count below would still be limited to the last text walked, which has
    // no filters.
    EXPECT_TRUE(filters.FinParcours());
    int all = 0;
    for (int32_t p = filters.GetFirst(); p >= 0; p = filters.GetNext())
        ++all;
    EXPECT_EQ(all, 5) << "the walk's range is lifted";

    // Supprime acts on the current record, so the filter to delete is read first.
    ASSERT_TRUE(filters.Lit(b, false));
    ASSERT_TRUE(filters.Supprime());
    EXPECT_FALSE(filters.Lit(b, false));
}

} // namespace
