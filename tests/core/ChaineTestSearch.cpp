// Chaine comparison, case tables, searches and extraction.
#include "tests/core/ChaineTestSupport.h"

#include <gtest/gtest.h>

namespace {

using chaine_test::Bytes;
using chaine_test::Hdr;

// Rows expect exactly -1, 0 or 1 from the three comparisons, so a result with the right sign but
// another magnitude fails.
TEST(ChaineCompareTest, ThreeWayComparisons) {
    struct Case {
        Chaine a, b;
        int compare, noCase, noCaseLower;
    };
    const Case cases[] = {
        {"abc", "abd", -1, -1, -1},
        {"ab", "abc", -1, -1, -1},
        {"", "", 0, 0, 0},
        {Chaine("a\0b", 3), "a", 1, 1, 1}, // the embedded NUL makes it longer
        {"abc", "ABC", 1, 0, 0},
        {"\xE9", "\xC9", 1, 0, 0}, // é / É
        {"\xED", "\xCD", 1, 1, 0}, // í / Í: upper-casing leaves í alone
        {"Z", "\xC9", -1, 1, -1},  // 0xC9 is negative as a signed byte
        {"A", "A\xC9", -1, 1, -1}, // the shorter text's NUL takes part
        {"A", "AB", -1, -1, -1},
        {"abcdefghijklm\xE9", "abcdefghijklmz", 1, -1, 1}, // a difference past the first words
        {"abcdefghijKLMNOPQRS", "ABCDEFGHIJklmnopqrs", 1, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.a.Compare(c.b), c.compare) << Bytes(c.a) << " / " << Bytes(c.b);
        // Swapping the operands must flip the sign. Only Compare is checked this way.
        EXPECT_EQ(c.b.Compare(c.a), -c.compare) << Bytes(c.a);
        EXPECT_EQ(c.a.CompareNoCase(c.b), c.noCase) << Bytes(c.a) << " / " << Bytes(c.b);
        EXPECT_EQ(c.a.CompareNoCaseLower(c.b), c.noCaseLower) << Bytes(c.a);
        // IsEqualNoCase has to agree with CompareNoCase, not with CompareNoCaseLower: for 0xED
        // against 0xCD the first gives 1 and the second 0, so the two texts count as different.
        EXPECT_EQ(c.a.IsEqualNoCase(c.b), c.noCase == 0) << Bytes(c.a);
    }
}

TEST(ChaineCompareTest, EqualityAndOrdering) {
    Chaine withNul("ab\0c", 4);
    EXPECT_FALSE(withNul == Chaine("ab"));
    EXPECT_TRUE(withNul == "ab"); // with a zero-terminated text the comparison stops at NUL
    // With the stored length taken into account, the four-byte text sorts after its own prefix
    // "ab".
    EXPECT_FALSE(withNul < Chaine("ab"));
    EXPECT_TRUE(Chaine("ab") < "b");
    EXPECT_TRUE("b" > Chaine("ab"));
    EXPECT_TRUE("ab" != Chaine("ac"));
    EXPECT_TRUE(Chaine("\xE9") > "z"); // bytes compare unsigned
    // A null pointer compares as an empty text.
    EXPECT_TRUE(Chaine() == static_cast<const char*>(nullptr));
    EXPECT_TRUE(Chaine("\xE9t\xE9").EqualsNoCase("\xC9T\xC9"));
    EXPECT_FALSE(Chaine("ab").EqualsNoCase("abc"));
    EXPECT_TRUE(Chaine("\xE0").IsCharNoCase('\xC0'));
    // IsCharNoCase wants a text of exactly one character, so "aa" fails although both its
    // characters match.
    EXPECT_FALSE(Chaine("aa").IsCharNoCase('a'));
    EXPECT_TRUE(Chaine("Hello").StartsWith("He"));
    EXPECT_TRUE(Chaine("Hello").StartsWith(""));
    EXPECT_FALSE(Chaine("He").StartsWith("Hello"));
    EXPECT_TRUE(Chaine("Hello").StartsWithNoCase("hE"));

    Chaine a("same");
    Chaine b("same");
    // The two texts are built separately, and a successful comparison leaves them on one block,
    // which the header check confirms.
    EXPECT_TRUE(a.IsEqualAndShare(b));
    EXPECT_EQ(Hdr(a), Hdr(b));
    Chaine other("other");
    EXPECT_FALSE(a.IsEqualAndShare(other));
}

TEST(ChaineCaseTest, TablesAndConversions) {
    EXPECT_EQ(ToUpperChar('a'), 'A');
    // Bytes the upper-case table does not map come back unchanged. 0xF7 is the division sign in
    // Latin-1 and has no case; 0x9C also stays as it is.
    EXPECT_EQ(ToUpperChar('\xFF'), '\xFF');
    EXPECT_EQ(ToUpperChar('\xF7'), '\xF7');
    EXPECT_EQ(ToUpperChar('\x9C'), '\x9C');
    // The two tables are not inverses: 0xCD lowers to 0xED, yet upper-casing leaves 0xED alone.
    EXPECT_EQ(ToLowerChar('\xCD'), '\xED');
    EXPECT_EQ(ToLowerChar('\xD7'), '\xD7');
    EXPECT_EQ(ToLowerChar('\x8A'), '\x8A');
    EXPECT_TRUE(CharsEqual('\xE8', '\xC8', true));
    EXPECT_FALSE(CharsEqual('\xE8', '\xC8', false));

    char code[] = {'a', 'b', '\xE9', 0, 'x'};
    // The result is the number of bytes walked, here cut short by the count of 2.
    EXPECT_EQ(UpperBuffer(code, 2), 2);
    // The count of 10 exceeds the five-byte array, so it is the NUL at index 3 that ends the walk
    // and gives 3.
    EXPECT_EQ(UpperBuffer(code, 10), 3); // stops at the NUL
    // The 'x' behind the NUL keeps its case, which shows that the conversion did not go past it.
    EXPECT_EQ(std::string(code, 5), std::string("AB\xC9\0x", 5));
    EXPECT_EQ(UpperBuffer(nullptr, 4), 0);
    EXPECT_EQ(LowerBuffer(code, 10), 3);
    EXPECT_EQ(std::string(code, 3), "ab\xE9");

    Chaine s("Rh\xF4ne");
    // This copy is taken before the in-place conversion, and it must keep the old bytes even where
    // the two texts share a block.
    Chaine shared(s);
    s.MakeUpper();
    EXPECT_EQ(Bytes(s), "RH\xD4NE");
    EXPECT_EQ(Bytes(shared), "Rh\xF4ne");
    EXPECT_EQ(Bytes(s.MakeLower()), "rh\xF4ne");
    EXPECT_EQ(Bytes(Chaine("abc").MakeReverse()), "cba");
    // Reversal covers only the part before the first NUL: "ab" becomes "ba", while the NUL and
    // "cd" keep their places.
    EXPECT_EQ(Bytes(Chaine("ab\0cd", 5).MakeReverse()), std::string("ba\0cd", 5));
    // The argument lists the characters that begin a new word. The letter after one is raised and
    // the others are lowered, so without '-' in the set the É of "Étienne" would become small.
    EXPECT_EQ(Bytes(Chaine("SAINT-\xC9TIENNE rh\xF4ne").Capitalize(" -")),
              "Saint-\xC9tienne Rh\xF4ne");
    EXPECT_EQ(Bytes(Chaine("  \xE9T\xC9 hiver").Capitalize(" ")), "  \xC9t\xE9 Hiver");
}

TEST(ChaineSearchTest, Characters) {
    const Chaine abc("abc");
    // The terminator can be found, at the index equal to the length. ContainsChar below still
    // answers false for NUL, so the two calls are not interchangeable for that character.
    EXPECT_EQ(abc.FindChar('\0'), 3);
    EXPECT_EQ(abc.FindChar('c', false, 3), -1);
    EXPECT_EQ(abc.FindChar('a', false, 4), -1);
    EXPECT_EQ(abc.FindChar('a', false, -1), -1); // a negative start is a very large one
    EXPECT_EQ(abc.FindChar('B', true), 1);
    EXPECT_EQ(Chaine("aba").ReverseFindChar('a'), 2);
    // The start index is where the backward walk begins: from index 1 the 'a' at index 2 is out of
    // reach and the one at 0 is found.
    EXPECT_EQ(Chaine("aba").ReverseFindChar('a', 1), 0);
    EXPECT_EQ(Chaine("aBa").ReverseFindChar('b', true, 1), 1);
    EXPECT_EQ(abc.ReverseFindChar('z'), -1);
    EXPECT_EQ(Chaine("a\0b", 3).FindChar('b'), 2); // searches see embedded NULs
    EXPECT_TRUE(abc.ContainsChar('b'));
    EXPECT_FALSE(abc.ContainsChar('\0'));
    EXPECT_EQ(Chaine("a;b;;c").CountChar(';'), 3);
    // CountChar counts the terminator of a text that has content, but gives 0 for an empty text.
    EXPECT_EQ(abc.CountChar('\0'), 1);
    EXPECT_EQ(Chaine().CountChar('\0'), 0);
    // The field count is the number of separators plus one, except that an empty text has no
    // fields at all.
    EXPECT_EQ(Chaine("a;b").FieldCount(';'), 2);
    EXPECT_EQ(Chaine().FieldCount(';'), 0);
}

TEST(ChaineSearchTest, Substrings) {
    const Chaine abab("abab");
    // An empty search text matches at the start position itself.
    EXPECT_EQ(Chaine("abc").Find("", false, 1), 1);
    EXPECT_EQ(Chaine("abc").Find("c", false, 3), -1);
    EXPECT_EQ(abab.Find("ba"), 1);
    EXPECT_EQ(abab.Find("AB", true, 1), 2);
    EXPECT_EQ(abab.Find("abx"), -1);
    EXPECT_EQ(abab.ReverseFind("b"), 3);
    // The start limits where a match may begin, not where it ends: "ab" at index 0 qualifies with
    // a limit of 1, and the one at index 2 does not. A limit past the end, as in the next line, is
    // brought back to the last possible position.
    EXPECT_EQ(abab.ReverseFind("ab", 1), 0);
    EXPECT_EQ(abab.ReverseFind("AB", true, 10), 2);
    EXPECT_EQ(Chaine("ab").ReverseFind("abc"), -1);
    EXPECT_TRUE(abab.MatchAt("bab", 3, false, 1));
    // From index 2 only "ab" is left, too short for three characters. A length of zero matches
    // even at position 99.
    EXPECT_FALSE(abab.MatchAt("bab", 3, false, 2));
    EXPECT_TRUE(abab.MatchAt("x", 0, false, 99));
    // Matches do not overlap: after the one at index 0 the count resumes at index 2, giving 2 and
    // not 3.
    EXPECT_EQ(Chaine("aaaa").CountSub("aa"), 2);
    EXPECT_EQ(Chaine("aAa").CountSub("a", true), 3);
    EXPECT_EQ(Chaine("a::b::c").FieldCount("::"), 3);
}

TEST(ChaineSearchTest, CharacterSets) {
    const Chaine text("ab12cd");
    EXPECT_EQ(text.FindOneOf("0123456789"), 2);
    EXPECT_EQ(text.FindOneOf("0123456789", 4), -1);
    EXPECT_EQ(text.FindNotOneOf("abc"), 2);
    EXPECT_EQ(text.FindNotOneOf("abc", 6), -1);
    EXPECT_EQ(text.ReverseFindOneOf("12"), 3);
    // A start beyond the end is brought back to the last character, whereas the forward searches
    // answer -1 from there.
    EXPECT_EQ(text.ReverseFindOneOf("a", 100), 0);
    EXPECT_EQ(Chaine("a\0b", 3).ReverseFindOneOf("zz"), 1); // the set's NUL is a member
    EXPECT_EQ(Chaine().ReverseFindOneOf("a"), -1);
    EXPECT_TRUE(Chaine("1212").ContainsOnly("12"));
    EXPECT_TRUE(Chaine().ContainsOnly("12"));
    EXPECT_FALSE(text.ContainsOnly("abcd"));
}

TEST(ChaineSearchTest, OutsideQuotes) {
    const Chaine csv("a\"b;\"\"c\";d");
    EXPECT_EQ(csv.GetLength(), 10);
    // The ';' at index 3 lies inside quotes. The doubled quote at 4 and 5 closes and reopens the
    // quoted part, the quote at 7 closes it, and so the ';' at 8 is the first one outside.
    EXPECT_EQ(csv.FindCharOutsideQuotes(';', '"'), 8);
    EXPECT_EQ(csv.FindCharOutsideQuotes('"', '"'), 1); // c is tested before quote
    // A quote left open hides the rest of the text.
    EXPECT_EQ(Chaine("\"a;").FindCharOutsideQuotes(';', '"'), -1);
    EXPECT_EQ(csv.FindCharOutsideQuotes(';', '"', false, 11), -1);
}

TEST(ChaineExtractTest, LeftRightMid) {
    const Chaine abc("abc");
    EXPECT_EQ(Bytes(abc.Mid(3)), "");
    EXPECT_EQ(Bytes(abc.Mid(1)), "bc");
    EXPECT_EQ(Bytes(abc.Mid(-1)), "");
    EXPECT_EQ(Bytes(abc.Mid(1, 1)), "b");
    EXPECT_EQ(Bytes(abc.Mid(1, 10)), "bc");
    EXPECT_EQ(Bytes(abc.Mid(1, 0)), "");
    EXPECT_EQ(Bytes(abc.Left(-1)), "");
    EXPECT_EQ(Bytes(abc.Left(2)), "ab");
    // A length that covers the whole text returns the same block instead of a new one, and an
    // empty result uses the common empty block.
    EXPECT_EQ(Hdr(abc.Left(10)), Hdr(abc));
    EXPECT_EQ(Bytes(abc.Right(10)), "abc");
    EXPECT_EQ(Bytes(abc.Right(2)), "bc");
    EXPECT_EQ(Hdr(abc.Right(0)), Chaine::EmptyBlock());
    EXPECT_EQ(Bytes(Chaine("123abc").SpanIncluding("0123456789")), "123");
    EXPECT_EQ(Bytes(Chaine("abc;d").SpanExcluding(";,")), "abc");
    EXPECT_EQ(Bytes(Chaine("say hello, world").WordAt(4)), "hello");
    // WordAt reads forward from the index and does not back up to the start of the word.
    EXPECT_EQ(Bytes(Chaine("end").WordAt(1)), "nd");
}

TEST(ChaineExtractTest, Fields) {
    struct Case {
        const char* text;
        int index;
        bool toEnd;
        const char* expected;
    };
    const Case cases[] = {
        {"a;b;c", 0, false, "a"}, {"a;b;c", 1, false, "b"},  {"a;b;c", 2, false, "c"},
        {"a;b;c", 3, false, ""},  {"a;b;c", 1, true, "b;c"}, {"a;;c", 2, false, "c"},
        {"a;b", 2, false, ""},    {"abc", 0, false, "abc"},  {"a;b", -1, false, ""},
    };
    // An index that is negative or past the last field gives an empty text, and empty fields still
    // count: in "a;;c" field 2 is "c".
    for (const Case& c : cases) {
        EXPECT_EQ(Bytes(Chaine(c.text).Field(';', c.index, false, c.toEnd)), c.expected)
            << c.text << " " << c.index;
        // The separator-text form agrees with the character form.
        EXPECT_EQ(Bytes(Chaine(c.text).Field(Chaine(";"), c.index, false, c.toEnd)), c.expected)
            << c.text << " " << c.index;
    }
    EXPECT_EQ(Bytes(Chaine("a::b::c").Field("::", 1)), "b");
    EXPECT_EQ(Bytes(Chaine("aXbxc").Field('x', 2, true)), "c");
    EXPECT_EQ(Bytes(Chaine("one\r\ntwo\r\n").GetLine(1)), "two");
    // The final line break opens a last line that is empty.
    EXPECT_EQ(Bytes(Chaine("one\r\ntwo\r\n").GetLine(2)), "");
}

TEST(ChaineExtractTest, NestedFields) {
    const Chaine nested("x(a(b))y(c)");
    // Field 0 is the text before the first opening mark. Field n is the content of the n-th
    // outermost pair, with inner pairs kept whole, so the "y" between two pairs belongs to no
    // field.
    EXPECT_EQ(Bytes(nested.NestedField('(', ')', 0)), "x");
    EXPECT_EQ(Bytes(nested.NestedField('(', ')', 1)), "a(b)");
    EXPECT_EQ(Bytes(nested.NestedField('(', ')', 2)), "c");
    EXPECT_EQ(Bytes(nested.NestedField('(', ')', 3)), "");
    EXPECT_EQ(Bytes(Chaine("f(a(b)c)").NestedField('(', ')', 1)), "a(b)c");
    // A pair that is not closed gives an empty field, but field 0 in front of it can still be
    // read.
    EXPECT_EQ(Bytes(Chaine("f(a").NestedField('(', ')', 1)), "");
    EXPECT_EQ(Bytes(Chaine("plain").NestedField('(', ')', 0)), "plain");
    EXPECT_EQ(Bytes(Chaine("|a|b|").NestedField('|', '|', 1)), ""); // open never closes
    EXPECT_EQ(Bytes(Chaine("f<<a<<b>>c>>").NestedField("<<", ">>", 1)), "a<<b>>c");
    EXPECT_EQ(Bytes(Chaine("f<<a").NestedField("<<", ">>", 0)), "f");
}

TEST(ChaineExtractTest, BeforeAndAfter) {
    const Chaine path("dir/sub/file.txt");
    EXPECT_EQ(Bytes(path.BeforeChar('/')), "dir");
    EXPECT_EQ(Bytes(path.AfterChar('/')), "sub/file.txt");
    EXPECT_EQ(Bytes(path.BeforeLastChar('/')), "dir/sub");
    EXPECT_EQ(Bytes(path.AfterLastChar('/')), "file.txt");
    EXPECT_EQ(Bytes(path.Before("/s")), "dir");
    // The whole separator is skipped, not just its first character: "/s" covers indexes 3 and 4,
    // so the result starts at 5.
    EXPECT_EQ(Bytes(path.After("/S", true)), "ub/file.txt");
    EXPECT_EQ(Bytes(path.BeforeLast("/")), "dir/sub");
    EXPECT_EQ(Bytes(path.AfterLast("/")), "file.txt");
    // When the separator does not occur.
    const Chaine abc("abc");
    EXPECT_EQ(Bytes(abc.BeforeChar('/')), "abc");
    EXPECT_EQ(Bytes(abc.Before("/")), "abc");
    EXPECT_EQ(Bytes(abc.AfterChar('/')), "");
    EXPECT_EQ(Bytes(abc.After("/")), "");
    EXPECT_EQ(Bytes(abc.BeforeLastChar('/')), "abc");
    // Here the text and character forms part ways: without a separator BeforeLast gives an empty
    // text where BeforeLastChar gives the whole one.
    EXPECT_EQ(Bytes(abc.BeforeLast("/")), "");
    EXPECT_EQ(Bytes(abc.AfterLastChar('/')), "");
    EXPECT_EQ(Bytes(abc.AfterLast("/")), "");
}

TEST(ChaineExtractTest, SplitAtKeepsAfterWhenMissing) {
    Chaine before("x"), after("unchanged");
    // On failure the first output receives the whole text and the second is not written, so a
    // caller must test the result before using it.
    EXPECT_FALSE(Chaine("abc").SplitAtChar(';', before, after));
    EXPECT_EQ(Bytes(before), "abc");
    EXPECT_EQ(Bytes(after), "unchanged");
    // The cut is at the first separator, and later ones stay in the second part.
    EXPECT_TRUE(Chaine("k=v=w").SplitAt("=", before, after));
    EXPECT_EQ(Bytes(before), "k");
    EXPECT_EQ(Bytes(after), "v=w");

    // The outputs may be the source itself.
    Chaine line("key:value");
    Chaine value;
    // Both parts must come from the old text: if line were overwritten with "key" first, "value"
    // would be lost.
    EXPECT_TRUE(line.SplitAtChar(':', line, value));
    EXPECT_EQ(Bytes(line), "key");
    EXPECT_EQ(Bytes(value), "value");
}

} // namespace
