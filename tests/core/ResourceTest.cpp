// Wide texts, string resources with their language fallback, resource modules, and EGuid.
#include "core/ChaineW.h"
#include "core/Guid.h"
#include "core/Loc.h"
#include "core/ResourceModule.h"
#include "tests/core/LanguageIds.h"

#include <gtest/gtest.h>

namespace {

using namespace tx::test;

TEST(ChaineWTest, StorageAndConversion) {
    // The narrow bytes are read as Windows-1252: 0xE9 is U+00E9, but 0x80 becomes U+20AC, so
    // widening each byte unchanged would be wrong. On the way back, a character with no place in
    // that set, such as U+4E2D, becomes a question mark.
    ChaineW wide(Chaine("\xE9\x80"));
    EXPECT_EQ(wide.GetLength(), 2);
    EXPECT_EQ(wide[0], u'\u00E9');
    EXPECT_EQ(wide[1], u'\u20AC');
    EXPECT_EQ(wide.ToChaine(), "\xE9\x80");
    EXPECT_EQ(ChaineW(u"\u4E2D").ToChaine(), "?");

    ChaineW copy(wide);
    copy += u'x';
    EXPECT_EQ(wide.GetLength(), 2);
    EXPECT_EQ(copy.GetLength(), 3);
    // Appending a text to itself: the source is the very storage that has to grow, from 3
    // characters to 6, so it must stay readable until it has been copied.
    copy += copy;
    EXPECT_EQ(copy.ToChaine(), "\xE9\x80x\xE9\x80x");
    EXPECT_EQ((ChaineW(u"ab") + u'c' + ChaineW(u"d")).ToChaine(), "abcd");

    ChaineW empty;
    EXPECT_TRUE(empty.IsEmpty());
    EXPECT_EQ(empty.GetTextOrNull(true), nullptr);
    // Writing through the buffer does not update the length. ReleaseBuffer finds it again from the
    // terminator, so the zero at index 1 is what makes the length 1.
    char16_t* buffer = empty.GetBuffer(10);
    buffer[0] = u'z';
    buffer[1] = 0;
    empty.ReleaseBuffer();
    EXPECT_EQ(empty.GetLength(), 1);
    EXPECT_EQ(ChaineW(u'-', 3).ToChaine(), "---");
}

class StringResourceTest : public ::testing::Test {
protected:
    // The language belongs to the single ELoc instance that the tests share. It is put back here,
    // which also happens after a failed assertion, so no test inherits German from the one before.
    void TearDown() override { ELoc::Instance().SetLanguage(kFrench); }
};

TEST_F(StringResourceTest, LanguagesAndFallback) {
    Chaine text;
    // 64003 exists only in French: a German reading falls back to it.
    EXPECT_TRUE(text.LoadString(64003, nullptr, kGermanSwiss));
    EXPECT_TRUE(text.StartsWith("Pas d'application"));
    EXPECT_TRUE(text.LoadString(64008, nullptr, kGermanSwiss));
    EXPECT_EQ(text, "Anmerkungen:");
    EXPECT_TRUE(text.LoadString(64008, nullptr, kFrench));
    EXPECT_EQ(text, "Notes :");
    EXPECT_TRUE(text.LoadString(64008, nullptr, kEnglish));
    EXPECT_EQ(text, "Notes :");

    ChaineW wide;
    // Unlike Chaine, the wide LoadString does not fall back to another language; that takes
    // LoadStringFallback.
    EXPECT_FALSE(wide.LoadString(64003, nullptr, kGermanSwiss));
    EXPECT_TRUE(wide.LoadStringFallback(64003, nullptr, kGermanSwiss));
    EXPECT_TRUE(wide.LoadStringNeutral(64008, nullptr));

    // From here no language is passed, so the current one of ELoc decides which text is read.
    ELoc::Instance().SetLanguage(kGermanSwiss);
    EXPECT_TRUE(text.LoadString(64009));
    EXPECT_EQ(text, "(s. Anmerkung Nr. %d) ");
    ChaineW fallback(u"default");
    // 64003 has no German text, and LoadStringOr then ends with the given default, not with the
    // French text.
    fallback.LoadStringOr(64003, nullptr, ChaineW(u"default"));
    EXPECT_EQ(fallback.ToChaine(), "default");
    ELoc::Instance().SetLanguage(kFrench);
    EXPECT_TRUE(text.LoadString(64009));
    EXPECT_EQ(text, " (cf note n\xB0%d) ");
}

TEST_F(StringResourceTest, BlocksOfSixteen) {
    // 64010 is absent but its block (64000-64015) exists: empty text and false.
    ChaineW wide(u"old");
    EXPECT_FALSE(wide.LoadString(64010, nullptr, kFrench));
    EXPECT_TRUE(wide.IsEmpty());
    // A block that does not exist leaves the text unchanged.
    ChaineW kept(u"old");
    // The block is the id divided by 16: 65500 / 16 gives 4093, which covers 65488 to 65503.
    EXPECT_FALSE(kept.LoadString(65500, nullptr, kFrench));
    EXPECT_EQ(kept.ToChaine(), "old");
    Chaine text("old");
    // Chaine differs from ChaineW here: a failed load empties it even when the whole block is
    // absent.
    EXPECT_FALSE(text.LoadString(65500, nullptr));
    EXPECT_TRUE(text.IsEmpty());
    EXPECT_EQ(Chaine().LoadString(65500, nullptr, Chaine("dflt")), "dflt");
}

TEST_F(StringResourceTest, ModuleReadAsData) {
    EResourceModule module;
    // Each line is an id, a tab, the French text and, after another tab, an optional German one.
    // The file text is UTF-8 and comes out in Windows-1252, so C3 A9 is read as E9, and a written
    // \n becomes a line break. Lines starting with #, lines without a tab and lines whose id is
    // not a number are skipped.
    module.LoadFromText("# brand\n1\tACME\n100\tACME Soci\xC3\xA9t\xC3\xA9\tACME AG\n"
                        "16\tline\\nbreak\nbad line\nx1\tno\n");
    Chaine text;
    EXPECT_TRUE(text.LoadString(100, &module, kFrench));
    EXPECT_EQ(text, "ACME Soci\xE9t\xE9");
    EXPECT_TRUE(text.LoadString(100, &module, kGermanSwiss));
    EXPECT_EQ(text, "ACME AG");
    EXPECT_TRUE(text.LoadString(16, &module, kFrench));
    EXPECT_EQ(text, "line\nbreak");
    EXPECT_FALSE(text.LoadString(2, &module, kFrench));
    // A failed load also drops the entries read earlier from the text, so this check has to come
    // last.
    EXPECT_FALSE(module.LoadFromFile("Z:\\no\\such\\file.skn"));
    EXPECT_TRUE(module.IsEmpty());
}

TEST(GuidTest, TextForms) {
    const EGuid null;
    EXPECT_TRUE(null.IsNull());
    EXPECT_EQ(null.ToString(), "{00000000-0000-0000-0000-000000000000}");
    EXPECT_EQ(null.ToCompactString(), "00000000000000000000000000000000");

    const EGuid braced("{6b29fc40-CA47-1067-B31D-00DD010662DA}");
    EXPECT_FALSE(braced.IsNull());
    EXPECT_EQ(braced.ToString(), "{6B29FC40-CA47-1067-B31D-00DD010662DA}");
    EXPECT_EQ(braced.Data1, 0x6B29FC40u);
    // Data4 starts with the fourth group, B31D, so its first byte is B3.
    EXPECT_EQ(braced.Data4[0], 0xB3);
    EXPECT_EQ(EGuid(Chaine("6B29FC40-CA47-1067-B31D-00DD010662DA")), braced);
    // Braces are optional but hyphens are not: the form made by ToCompactString is not read back.
    // Text that cannot be read gives the null identifier instead of an error, including a correct
    // one followed by an extra character or one with G as a digit.
    EXPECT_TRUE(EGuid("6B29FC40CA471067B31D00DD010662DA").IsNull());
    EXPECT_TRUE(EGuid("").IsNull());
    EXPECT_TRUE(EGuid(static_cast<const char*>(nullptr)).IsNull());
    EXPECT_TRUE(EGuid("not a guid").IsNull());
    EXPECT_TRUE(EGuid("{6B29FC40-CA47-1067-B31D-00DD010662DA}x").IsNull());
    EXPECT_TRUE(EGuid("{6B29FC40-CA47-1067-B31D-00DD010662DG}").IsNull());

    const EGuid first = EGuid::NewGuid();
    const EGuid second = EGuid::NewGuid();
    EXPECT_FALSE(first.IsNull());
    EXPECT_FALSE(first == second);
    EXPECT_EQ(EGuid(first.ToString()), first);
    // 32 digits, 4 hyphens and 2 braces make 38.
    EXPECT_EQ(first.ToString().GetLength(), 38);
}

} // namespace
