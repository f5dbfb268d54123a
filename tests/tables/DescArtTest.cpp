// Descriptions: the rich text saved per kind and code, and its plain text.
#include "tables/items/CDescArt.h"
#include "tests/support/ItemsFixture.h"

#include <string>

namespace tx::test {
namespace {

class DescArt : public ItemsFixture {
protected:
    // Clears the buffer first so nothing of the record saved before leaks in, then sets the text,
    // which SaveDesc reads from the table object. With supprime, an empty text removes the stored
    // description.
    int32_t Save(uint8_t kind, const char* code, const std::string& rtf, bool supprime = false) {
        d.InitBuffer();
        d.SetBlob(0, rtf);
        return d.SaveDesc(kind, code, supprime);
    }
    // Walks the whole table, so the current record is lost and must be looked up again afterwards.
    int Count() {
        int n = 0;
        for (int32_t p = d.GetFirst(); p >= 0; p = d.GetNext())
            ++n;
        return n;
    }
    CDescArt d;
};

TEST_F(DescArt, SavedOncePerKindAndCodeWithItsPlainText) {
    // Nothing is stored yet, so there is nothing to remove: the answer is -1 and no record
    // appears.
    EXPECT_EQ(Save(0, "ITEM", "", true), -1);
    EXPECT_EQ(Count(), 0);
    ASSERT_GE(Save(0, "ITEM", "{\\rtf1 First {\\b bold} text}"), 0);
    // Same kind and code as the line before, so it replaces that record; kind 2 gets its own,
    // hence a count of 2.
    ASSERT_GE(Save(0, "ITEM", "{\\rtf1 Second text}"), 0);
    ASSERT_GE(Save(2, "ITEM", "{\\rtf1 Web}"), 0);
    EXPECT_EQ(Count(), 2);
    ASSERT_GE(d.GetEqualDesc(0, "ITEM"), 0);
    EXPECT_EQ(d.Rec().DescriptionTexte(), "Second text");
    EDate today;
    today.Today();
    EXPECT_EQ(d.Rec().DateModif(), today);
    ASSERT_GE(Save(0, "ITEM", "", true), 0);
    EXPECT_LT(d.GetEqualDesc(0, "ITEM"), 0);
    EXPECT_EQ(Count(), 1);
}

TEST_F(DescArt, LongPlainTextIsCut) {
    // Longer than the plain-text field: 1500 characters go in and 1023 come back.
    std::string longText(1500, 'x');
    ASSERT_GE(Save(0, "LONG", "{\\rtf1 " + longText + "}"), 0);
    ASSERT_GE(d.GetEqualDesc(0, "LONG"), 0);
    EXPECT_EQ(d.Rec().DescriptionTexte(), std::string(1023, 'x'));
    // Without the removal flag, an empty text is stored as a record with empty plain text.
    ASSERT_GE(Save(0, "EMPTY", ""), 0);
    ASSERT_GE(d.GetEqualDesc(0, "EMPTY"), 0);
    EXPECT_EQ(d.Rec().DescriptionTexte(), "");
}

} // namespace
} // namespace tx::test
