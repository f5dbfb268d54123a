// Wildcard patterns: elements, sets, escapes, captures, and bounded cost on hostile patterns.
#include "core/Wildcard.h"
#include "core/Tableau.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(WildcardTest, WholeTextMatches) {
    // # stands for a digit, ? for one character, * for a run that may be empty, and a backtick
    // makes the next character literal. An empty text matches neither * nor the empty pattern,
    // since a match of length 0 counts as none. The pattern must cover the whole text, so ab does
    // not match abc, and a set left open matches nothing.
    const struct {
        const char* text;
        const char* pattern;
        bool matches;
    } cases[] = {
        {"FA2024-001", "FA####-###", true},
        {"abc", "a*", true},
        {"abc", "a?c", true},
        {"abc", "[a-c]bc", true},
        {"abc", "ab", false},
        {"ab", "ab?", false},
        {"", "*", false},
        {"", "", false},
        {"x*y", "x`*y", true},
        {"xzy", "x`*y", false},
        {"ab", "a`", true},
        {"x1", "[!0-9]*", true},
        {"1x", "[!0-9]*", false},
        {"q", "[]", true},
        {"q", "[!]", true},
        {"-", "[a-]", true},
        {"]", "[`]]", false},
        {"ab", "ab*", true},
        {"ab", "ab**", false},
        {"b", "[a-`c]", true},
        {"abc", "a[bc", false},
        {"\xE9", "[\xE0-\xFF]", true},
        {"\xE9", "[a-\xFF]", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Chaine(c.text).MatchesWildcardAt(c.pattern, 0), c.matches)
            << c.text << " ~ " << c.pattern;
}

TEST(WildcardTest, CaseFoldingThroughTheUpperCaseTable) {
    const Chaine summer("\xC9T\xC9"); // ÉTÉ
    // The accented letters are single bytes, \xE9 and \xC9, that are equal once put in upper case.
    // The same patterns fail below when case counts.
    EXPECT_TRUE(summer.MatchesWildcardAtNoCase("[\xE9]t[\xE9]", 0));
    EXPECT_TRUE(summer.MatchesWildcardAtNoCase("\xE9?\xE9", 0));
    EXPECT_FALSE(summer.MatchesWildcardAt("[\xE9]t[\xE9]", 0));
    EXPECT_FALSE(summer.MatchesWildcardAt("\xE9?\xE9", 0));
    EXPECT_TRUE(Chaine("xABC").MatchesWildcardAtNoCase("abc", 1));
    // A start beyond the end of the text is no match rather than an error.
    EXPECT_FALSE(Chaine("abc").MatchesWildcardAt("abc", 4));
}

TEST(WildcardTest, FindingAndCapturing) {
    int pos = 0;
    EXPECT_EQ(Chaine("abcde").FindWildcard("b*d", pos, 0, false), "bcd");
    EXPECT_EQ(pos, 1);
    PTableau<Chaine> captures;
    // Each star yields one capture: b*d on abcde matches bcd and captures c.
    Chaine("abcde").FindWildcard("b*d", pos, 0, false, captures);
    ASSERT_EQ(captures.GetSize(), 1);
    EXPECT_EQ(captures[0], "c");
    EXPECT_EQ(Chaine("ab12").FindWildcardPos("#", 0, false), 2);
    EXPECT_EQ(Chaine("abc").FindWildcardPos("z", 0, false), -1);

    // The first star stops at the first dash, and the last one takes the rest of the text, second
    // dash included.
    captures = Chaine("2024-05-17").WildcardCaptures("*-*", 0, false);
    ASSERT_EQ(captures.GetSize(), 2);
    EXPECT_EQ(captures[0], "2024");
    EXPECT_EQ(captures[1], "05-17");

    Chaine first("old");
    EXPECT_EQ(Chaine("k=v;").FindWildcardCapture("=*;", first, 0, false), 1);
    EXPECT_EQ(first, "v");
    // A failed search empties the capture, so an old value cannot pass for a new one.
    EXPECT_EQ(Chaine("kv").FindWildcardCapture("=*;", first, 0, false), -1);
    EXPECT_TRUE(first.IsEmpty());

    PTableau<Chaine> none;
    EXPECT_EQ(MatchWildcard("abc", "x*", false, true, &none), 0);
    EXPECT_TRUE(none.IsEmpty());
    // Without the whole-text flag the pattern may end early; the result is the matched length, 3
    // of the 6 characters.
    EXPECT_EQ(MatchWildcard("abcdef", "a?c", false, false, nullptr), 3);
}

TEST(WildcardTest, EscapedTextMatchesItselfOnly) {
    Chaine text("50% [a]*");
    EXPECT_EQ(Chaine(text).EscapeWildcards(), "50% `[a]`*");
    const Chaine tricky("`#*?[x]");
    EXPECT_TRUE(tricky.MatchesWildcardAt(Chaine(tricky).EscapeWildcards(), 0));
    // This text has a digit in place of # and an x in place of both * and ?, so it would pass if
    // one of them had stayed a wildcard.
    EXPECT_FALSE(Chaine("`1xx[x]").MatchesWildcardAt(Chaine(tricky).EscapeWildcards(), 0));
}

TEST(WildcardTest, ManyStarsCostStaysBounded) {
    // Without remembering failures this takes exponential time.
    const std::string text(3000, 'a');
    // Gives one star, ten times a*, 39 more stars and a b. The text has no b, so the match can
    // fail only after the ways to share out the letters are ruled out.
    const std::string pattern = std::string(40, '*').replace(1, 0, "a*a*a*a*a*a*a*a*a*a*") + "b";
    EXPECT_EQ(MatchWildcard(text.c_str(), pattern.c_str(), false, true, nullptr), 0);
    std::string alternating;
    for (int i = 0; i < 30; ++i)
        alternating += "*a";
    alternating += "*b";
    PTableau<Chaine> captures;
    EXPECT_EQ(MatchWildcard(text.c_str(), alternating.c_str(), true, true, &captures), 0);
    EXPECT_TRUE(captures.IsEmpty());
    // 3000 letters a and the added b make 3001. The 30 pairs and the final *b hold 31 stars, hence
    // 31 captures, some of them long and some possibly empty.
    EXPECT_EQ(MatchWildcard((text + "b").c_str(), alternating.c_str(), false, true, &captures),
              3001);
    EXPECT_EQ(captures.GetSize(), 31);
    // Searching tries every start position with the same remembered failures.
    EXPECT_EQ(Chaine(text.c_str()).FindWildcardPos(alternating.c_str(), 0, false), -1);
}

} // namespace
