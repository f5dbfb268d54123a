// Chaine editing: ranges, padding and tabs, replacing and removing, trimming, quoting,
// fields that change the text, lines, wrapping, masks, joining and splitting.
#include "tests/core/ChaineTestSupport.h"

#include "core/Tableau.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using chaine_test::Bytes;
using chaine_test::Hdr;

// Copies the items into standard strings, so that EXPECT_EQ can compare whole lists and print them
// on failure.
std::vector<std::string> Pieces(const PTableau<Chaine>& items) {
    std::vector<std::string> out;
    for (int i = 0; i < items.GetSize(); ++i)
        out.push_back(Bytes(items[i]));
    return out;
}

using Strings = std::vector<std::string>;

// An index past the end is filled up with blanks, so inserting at 5 in "ab" adds three, and a
// negative index counts as 0. Delete cuts an overlong count to the end of the text and ignores a
// negative one.
TEST(ChaineEditTest, InsertAndDelete) {
    EXPECT_EQ(Bytes(Chaine("ab").Insert(5, "x")), "ab   x");
    EXPECT_EQ(Bytes(Chaine("ab").Insert(1, "xy")), "axyb");
    EXPECT_EQ(Bytes(Chaine("ab").Insert(-3, "x")), "xab");
    EXPECT_EQ(Bytes(Chaine().InsertChar(0, 'x')), "x");
    EXPECT_EQ(Bytes(Chaine("ac").InsertChar(1, 'b')), "abc");
    Chaine self("ab");
    // The argument is the text being changed, so its old content must survive until it is copied:
    // "a", "ab" and "b" give "aabb".
    self.Insert(1, self);
    EXPECT_EQ(Bytes(self), "aabb");

    EXPECT_EQ(Bytes(Chaine("abc").Delete(1, 10)), "a");
    EXPECT_EQ(Bytes(Chaine("abc").Delete(3, 1)), "abc");
    EXPECT_EQ(Bytes(Chaine("abcd").Delete(1, 2)), "ad");
    EXPECT_EQ(Bytes(Chaine("abcd").Delete(1, -2)), "abcd");
    EXPECT_EQ(Bytes(Chaine("abcd").Splice(1, 2, "XYZ")), "aXYZd");

    Chaine s("abc");
    Chaine shared(s);
    EXPECT_EQ(s.RemoveAt(1), 'b');
    EXPECT_EQ(Bytes(s), "ac");
    EXPECT_EQ(Bytes(shared), "abc");
    // Index 2 is just past the end of "ac"; the return value is then 0 and nothing changes.
    // RemoveLast does the same on an empty text.
    EXPECT_EQ(s.RemoveAt(2), 0);
    EXPECT_EQ(s.RemoveLast(), 'c');
    EXPECT_EQ(s.RemoveLast(), 'a');
    EXPECT_EQ(s.RemoveLast(), 0);

    // Extract returns the range and takes it out of the text. A count that is too long ends with
    // the text, and a negative start returns nothing and leaves the text whole.
    Chaine e("abcdef");
    EXPECT_EQ(Bytes(e.Extract(1, 2)), "bc");
    EXPECT_EQ(Bytes(e), "adef");
    EXPECT_EQ(Bytes(e.Extract(2, 10)), "ef");
    EXPECT_EQ(Bytes(e), "ad");
    EXPECT_EQ(Bytes(e.Extract(-1, 1)), "");
    EXPECT_EQ(Bytes(e), "ad");
}

TEST(ChaineEditTest, PaddingAndTabs) {
    EXPECT_EQ(Bytes(Chaine("7").PadLeft(3, '0')), "007");
    EXPECT_EQ(Bytes(Chaine("1234").PadLeft(3, '0')), "1234");
    EXPECT_EQ(Bytes(Chaine("ab").PadRight(4, '.')), "ab..");
    // When the padding is odd the extra character goes to the right: 5 stars split into 2 and 3.
    EXPECT_EQ(Bytes(Chaine("ab").Center(7, '*')), "**ab***");
    EXPECT_EQ(Chaine("a\tb").DisplayWidth(4), 5);
    EXPECT_EQ(Bytes(Chaine("a\tb").ExpandTabs(4)), "a   b");
    EXPECT_EQ(Bytes(Chaine("a\t\tb").ExpandTabs(4)), "a       b");
    // Blanks turn into a tab where they reach a tab stop. In the next case a single blank does,
    // since it fills column 4 after "abc".
    EXPECT_EQ(Bytes(Chaine("a   b").CompressTabs(4)), "a\tb");
    EXPECT_EQ(Bytes(Chaine("abc bcd").CompressTabs(4)), "abc\tbcd");
    // Tabs go as far as they can and blanks do the rest: from column 2 to stops 4 and 8, then two
    // blanks to reach 10.
    EXPECT_EQ(Bytes(Chaine("ab").PadToColumn(10, 4)), "ab\t\t  ");
    EXPECT_EQ(Bytes(Chaine("ab").PadToColumn(8, 4)), "ab\t\t");
    EXPECT_EQ(Chaine("a\tb").DisplayWidth(0), 3); // a tab width below 1 counts as 1
}

// The number after the characters is the index where the search starts, so the dot at 1 is skipped
// when starting at 2. ReplaceFirst returns the index it changed, or -1.
TEST(ChaineEditTest, ReplacingCharacters) {
    EXPECT_EQ(Bytes(Chaine("a.b.c").Replace('.', ',')), "a,b,c");
    EXPECT_EQ(Bytes(Chaine("a.b.c").Replace('.', ',', 2)), "a.b,c");
    EXPECT_EQ(Bytes(Chaine("xXx").ReplaceNoCase('x', '-')), "---");
    Chaine s("a.b.c");
    EXPECT_EQ(s.ReplaceFirst('.', '/', 2), 3);
    EXPECT_EQ(Bytes(s), "a.b/c");
    EXPECT_EQ(s.ReplaceFirst('?', '/'), -1);
}

// The scan goes left to right and does not look again at what it wrote: "abb" becomes "bab", whose
// new "ab" stays, and "a" replaced by "aa" comes to an end. An empty search text changes nothing.
TEST(ChaineEditTest, ReplacingSubstrings) {
    struct Case {
        const char* text;
        const char* sub;
        const char* repl;
        const char* expected;
    };
    const Case cases[] = {
        {"abb", "ab", "ba", "bab"}, {"aa", "a", "aa", "aaaa"},
        {"xaxbx", "x", "", "ab"},   {"abc", "", "z", "abc"},
        {"abc", "b", "b", "abc"},   {"a-b-c", "-", "--", "a--b--c"},
        {"aaa", "aa", "b", "ba"},   {"one two", "two", "2", "one 2"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Bytes(Chaine(c.text).Replace(c.sub, c.repl)), c.expected) << c.text;
    EXPECT_EQ(Bytes(Chaine("aXbx").Replace("x", "yy", true)), "ayybyy");
    EXPECT_EQ(Bytes(Chaine("x.x.x").Replace("x", "y", false, 1)), "x.y.y");

    Chaine s("a-b-c");
    EXPECT_EQ(s.ReplaceFirst("-", "+", false, 2), 3);
    EXPECT_EQ(Bytes(s), "a-b+c");
    EXPECT_EQ(s.ReplaceFirst("?", "+"), -1);
}

TEST(ChaineEditTest, RemovingCharacters) {
    // One pass only: taking "ab" out of "aabb" joins a new "ab", which remains.
    EXPECT_EQ(Bytes(Chaine("aabb").RemoveAll("ab")), "ab");
    EXPECT_EQ(Bytes(Chaine("xAxa").RemoveAll("a", true, 2)), "xAx");
    EXPECT_EQ(Bytes(Chaine("a\0b\0", 4).Remove('\0')), "ab");
    EXPECT_EQ(Bytes(Chaine("banana").Remove('a')), "bnn");
    EXPECT_EQ(Bytes(Chaine("a1-b2").RemoveChars("-12")), "ab");
    EXPECT_EQ(Bytes(Chaine("a1-b2").KeepChars("12")), "12");
    // Only unaccented letters and digits count as alphanumeric, so the accented bytes go along
    // with the blanks and the punctuation.
    EXPECT_EQ(Bytes(Chaine("\xC9t\xE9 42!").KeepAlphanumeric()), "t42");
    EXPECT_EQ(Bytes(Chaine("a  b   c ").CollapseRuns(' ')), "a b c ");
    // Each carriage return goes, even a lone one at the end. ToCrLf in turn leaves an existing
    // pair as it is and does not double its carriage return.
    EXPECT_EQ(Bytes(Chaine("a\r\nb\r").RemoveCR()), "a\nb");
    EXPECT_EQ(Bytes(Chaine("a\nb\r\nc\n").ToCrLf()), "a\r\nb\r\nc\r\n");

    // Nothing removed: the block stays shared.
    Chaine kept("abc");
    // An edit that finds nothing to do must not separate the copy, because that would cost an
    // allocation and a copy of the text.
    Chaine copy(kept);
    copy.Remove('x');
    copy.RemoveAll("zz");
    copy.TrimLeft(' ');
    EXPECT_EQ(Hdr(copy), Hdr(kept));
}

TEST(ChaineEditTest, Trimming) {
    // A text trimmed down to nothing gives up its block for the shared empty one.
    EXPECT_EQ(Hdr(Chaine("   ").TrimRight(' ')), Chaine::EmptyBlock());
    EXPECT_EQ(Bytes(Chaine("007").TrimLeft('0')), "7");
    EXPECT_EQ(Bytes(Chaine(" \tab \t").TrimLeft(" \t").TrimRight(" \t")), "ab");
    // Set trimming stops at a NUL even when the set holds one.
    EXPECT_EQ(Bytes(Chaine("\0 a", 3).TrimLeft(Chaine("\0 ", 2))), std::string("\0 a", 3));
}

// Quote doubles the quotes inside the text and Unquote halves them again. A bare pair of quotes
// unquotes to an empty text, not to one quote.
TEST(ChaineEditTest, Quoting) {
    Chaine s("a\"b");
    s.Quote('"');
    EXPECT_EQ(Bytes(s), "\"a\"\"b\"");
    s.Unquote('"');
    EXPECT_EQ(Bytes(s), "a\"b");
    EXPECT_EQ(Bytes(Chaine("\"\"").Unquote('"')), "");
    EXPECT_EQ(Bytes(Chaine().Quote('\'')), "''");
}

// An index that is negative or beyond the last field appends, and an empty text gets no separator
// in front of its first field.
TEST(ChaineFieldsTest, InsertAndAppendFields) {
    EXPECT_EQ(Bytes(Chaine("a;b").InsertField(';', 0, "x")), "x;a;b");
    EXPECT_EQ(Bytes(Chaine("a;b").InsertField(';', 1, "x")), "a;x;b");
    EXPECT_EQ(Bytes(Chaine("a;b").InsertField(';', 5, "x")), "a;b;x");
    EXPECT_EQ(Bytes(Chaine("a;b").InsertField(';', -1, "x")), "a;b;x");
    EXPECT_EQ(Bytes(Chaine().InsertField(';', 1, "x")), "x");
    EXPECT_EQ(Bytes(Chaine("a::b").InsertField("::", 1, "x")), "a::x::b");
    EXPECT_EQ(Bytes(Chaine().AppendField(';', "x")), "x");
    EXPECT_EQ(Bytes(Chaine("a").AppendField("; ", "x")), "a; x");
    // The inserted line brings its own CR LF, while the line ends already present stay as they
    // are, so both kinds can occur in one text.
    EXPECT_EQ(Bytes(Chaine("l0\nl1").InsertLine(1, "new")), "l0\nnew\r\nl1");
    EXPECT_EQ(Bytes(Chaine("l0").InsertLine(0, "new")), "new\r\nl0");
    EXPECT_EQ(Bytes(Chaine("l0").InsertLine(3, "new")), "l0\r\nnew");
}

// A cut field takes the separator after it along. The last field has none after it, so "a;b;c"
// without field 2 is "a;b;" and keeps its trailing separator. An index outside the fields returns
// nothing and changes nothing.
TEST(ChaineFieldsTest, CuttingFields) {
    struct Case {
        const char* text;
        int n;
        const char* result;
        const char* left;
    };
    const Case cases[] = {
        {"a;b;c", 1, "b", "a;c"},  {"a;b;c", 0, "a", "b;c"}, {"a;b;c", 2, "c", "a;b;"},
        {"a;b;c", 3, "", "a;b;c"}, {"abc", 0, "abc", ""},    {"a;b", -1, "", "a;b"},
    };
    for (const Case& c : cases) {
        Chaine text(c.text);
        EXPECT_EQ(Bytes(text.CutField(';', c.n)), c.result) << c.text << " " << c.n;
        EXPECT_EQ(Bytes(text), c.left) << c.text << " " << c.n;
        // A fresh copy is needed because the first cut changed the text; the separator is now a
        // Chaine, and the results must agree.
        Chaine again(c.text);
        EXPECT_EQ(Bytes(again.CutField(Chaine(";"), c.n)), c.result) << c.text << " " << c.n;
        EXPECT_EQ(Bytes(again), c.left) << c.text << " " << c.n;
    }

    Chaine path("ab::cd");
    EXPECT_EQ(Bytes(path.CutAfterLast("::")), "cd");
    EXPECT_EQ(Bytes(path), "ab");
    // Without a separator the whole text is the last part, so the second cut empties the path.
    EXPECT_EQ(Bytes(path.CutAfterLast("::")), "ab");
    EXPECT_TRUE(path.IsEmpty());
    Chaine file("dir/x.txt");
    EXPECT_EQ(Bytes(file.CutAfterLastChar('/')), "x.txt");
    EXPECT_EQ(Bytes(file), "dir");

    Chaine nested("f(a(b)c)g");
    // Index 0 is the text before the first bracket and index 1 the first group. Inner brackets are
    // balanced, so the group ends at the last ")" and both outer brackets are removed with it.
    EXPECT_EQ(Bytes(nested.CutNestedField('(', ')', 1)), "a(b)c");
    EXPECT_EQ(Bytes(nested), "fg");
    Chaine head("f(x)");
    EXPECT_EQ(Bytes(head.CutNestedField('(', ')', 0)), "f");
    EXPECT_EQ(Bytes(head), "(x)");
    Chaine tags("a<<b>>c");
    EXPECT_EQ(Bytes(tags.CutNestedField("<<", ">>", 1)), "b");
    EXPECT_EQ(Bytes(tags), "ac");

    Chaine lines("\rone\r\r\ntwo");
    // Stray carriage returns on both sides of the line are dropped from the result.
    EXPECT_EQ(Bytes(lines.CutLine(0)), "one");
    EXPECT_EQ(Bytes(lines), "two");
}

// Separators between quotes do not split, and the field keeps its quotes. With the last argument
// true the result runs from that field to the end of the text.
TEST(ChaineFieldsTest, QuoteAwareFields) {
    const Chaine csv("a;\"b;c\";d");
    EXPECT_EQ(Bytes(csv.FieldOutsideQuotes(';', '"', 1)), "\"b;c\"");
    EXPECT_EQ(Bytes(csv.FieldOutsideQuotes(';', '"', 2)), "d");
    EXPECT_EQ(Bytes(csv.FieldOutsideQuotes(';', '"', 1, false, true)), "\"b;c\";d");
    EXPECT_EQ(Bytes(csv.FieldOutsideQuotes(';', '"', 3)), "");
    EXPECT_EQ(csv.CountCharOutsideQuotes(';', '"'), 2);
    // Counts the openings outside quotes plus the part before them: two and one make 3.
    // CountOutsideQuotes counts overlapping matches, so "aaa" holds "aa" twice.
    EXPECT_EQ(Chaine("f(a)g(\"(\")").CountGroups('(', '"'), 3);
    EXPECT_EQ(Chaine("aaa\"aa\"").CountOutsideQuotes("aa", '"'), 2);

    const Chaine groups("f(a(b)) g(\")\")");
    EXPECT_EQ(Bytes(groups.NthGroup('(', ')', 0, '"')), "f");
    EXPECT_EQ(Bytes(groups.NthGroup('(', ')', 1, '"')), "a(b)");
    // The ")" inside quotes does not close the group, so the quoted text comes back whole.
    EXPECT_EQ(Bytes(groups.NthGroup('(', ')', 2, '"')), "\")\"");
    EXPECT_EQ(Bytes(groups.NthGroup('(', ')', 3, '"')), "");

    // With true, the outer quotes are removed and doubled ones become single. Empty fields are
    // kept.
    EXPECT_EQ(Pieces(Chaine("a;\"b;\"\"c\";;d").SplitOutsideQuotes(';', '"', true)),
              (Strings{"a", "b;\"c", "", "d"}));
    EXPECT_EQ(Pieces(Chaine("aXb").SplitOutsideQuotes('x', '"', true, false)), (Strings{"a", "b"}));
    EXPECT_EQ(Pieces(Chaine().SplitOutsideQuotes(';', '"')), (Strings{""}));
}

// A line breaks at a blank, which is dropped, and a word longer than the width is cut. Line ends
// become CR LF, and the last line gets one too, but a width of 0 returns the text untouched.
TEST(ChaineFieldsTest, WordWrap) {
    struct Case {
        const char* text;
        int width;
        const char* expected;
    };
    const Case cases[] = {
        {"aaa bbb ccc", 5, "aaa\r\nbbb\r\nccc\r\n"},
        {"abcdefgh", 5, "abcde\r\nfgh\r\n"},
        {"one\r\n\r\ntwo\n", 10, "one\r\n\r\ntwo\r\n"},
        {"short", 0, "short"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Bytes(Chaine(c.text).WordWrap(c.width)), c.expected) << c.text;
}

// Underscores are places for characters, and a backslash makes the next character literal. The
// last argument fills from the right, so "123456" in three places keeps "456". A fill of 0 writes
// nothing for the empty places and drops the separators beside them: "12" in "_._._" gives "1.2".
TEST(ChaineFieldsTest, ApplyMask) {
    const Chaine digits("1234");
    EXPECT_EQ(Bytes(digits.ApplyMask("__.__", ' ', false)), "12.34");
    EXPECT_EQ(Bytes(Chaine("12").ApplyMask("(___)", '*', false)), "(12*)");
    EXPECT_EQ(Bytes(Chaine("12").ApplyMask("(___)", '*', true)), "(*12)");
    EXPECT_EQ(Bytes(Chaine("123456").ApplyMask("___", ' ', true)), "456");
    EXPECT_EQ(Bytes(Chaine("12").ApplyMask("_._._", 0, true)), "1.2");
    EXPECT_EQ(Bytes(Chaine("12").ApplyMask("\\__\\__", ' ', false)), "_1_2");
    EXPECT_EQ(Bytes(Chaine("1").ApplyMask("_-_-_", 0, false)), "1");
}

// Join replaces the old content. With a quote character each item is wrapped and its inner quotes
// are doubled; without one, items are written as they are, even if they contain quotes.
TEST(ChaineSplitTest, Joining) {
    PTableau<Chaine> items;
    items.Add("a");
    items.Add("b\"c");
    Chaine s("old");
    EXPECT_EQ(Bytes(s.Join(';', items, '"')), "\"a\";\"b\"\"c\"");
    EXPECT_EQ(Bytes(s.Join(';', items)), "a;b\"c");
    EXPECT_EQ(Bytes(s.Join(", ", items)), "a, b\"c");
    EXPECT_EQ(Hdr(s.Join(';', PTableau<Chaine>())), Chaine::EmptyBlock());
}

TEST(ChaineSplitTest, Splitting) {
    EXPECT_EQ(Pieces(Chaine("a;;b;").Split(';')), (Strings{"a", "", "b", ""}));
    EXPECT_EQ(Pieces(Chaine("abc").Split(';')), (Strings{"abc"}));
    // An empty text gives no pieces when split by a character but one empty piece when split by a
    // Chaine. Callers that count pieces depend on which form they use.
    EXPECT_EQ(Pieces(Chaine().Split(';')), Strings{});
    EXPECT_EQ(Pieces(Chaine().Split(Chaine(";"))), (Strings{""}));
    EXPECT_EQ(Pieces(Chaine("a::b").Split(Chaine("::"))), (Strings{"a", "b"}));
    EXPECT_EQ(Pieces(Chaine("aXbx").Split('x', true)), (Strings{"a", "b", ""}));
    EXPECT_EQ(Pieces(Chaine("a\r\nb\r\n").SplitLines()), (Strings{"a", "b", ""}));
    // A lone carriage return does not end a line and stays in the piece.
    EXPECT_EQ(Pieces(Chaine("\r").SplitLines()), (Strings{"\r"}));
    EXPECT_EQ(Pieces(Chaine().SplitLines()), (Strings{""}));
    // Tokenize treats each character of the set as a separator and skips empty pieces, where Split
    // keeps them.
    EXPECT_EQ(Pieces(Chaine("a,,b;").Tokenize(",;")), (Strings{"a", "b"}));
    EXPECT_EQ(Pieces(Chaine().Tokenize(",;")), Strings{});
    EXPECT_EQ(Pieces(Chaine("abcde").SplitEvery(2)), (Strings{"ab", "cd", "e"}));
    EXPECT_EQ(Pieces(Chaine().SplitEvery(2)), Strings{});
}

// A width of 0 adds no piece, and the last width is cut to what is left: 2 and 3 leave three
// characters for the 4. The return value is the number of characters used, 8 here.
TEST(ChaineSplitTest, Widths) {
    const int widths[] = {2, 3, 0, 4};
    PTableau<Chaine> out;
    EXPECT_EQ(Chaine("abcdefgh").SplitWidths(widths, 4, out), 8);
    EXPECT_EQ(Pieces(out), (Strings{"ab", "cde", "fgh"}));
    EXPECT_EQ(Chaine("abcd").SplitWidths(widths, 0, out), 0);
    EXPECT_EQ(Pieces(Chaine("abcd").SplitWidths(widths, 2)), (Strings{"ab", "cd"}));

    Chaine record("AB123rest");
    const int fixed[] = {2, 3};
    // CutWidths also removes what it returns, so after 2 and 3 characters the record starts at
    // "rest".
    EXPECT_EQ(Pieces(record.CutWidths(fixed, 2)), (Strings{"AB", "123"}));
    EXPECT_EQ(Bytes(record), "rest");
}

} // namespace
