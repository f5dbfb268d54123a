// The delimited text reader: fields, quoting, line numbers, encodings and the lines it refuses
// (each refusal leaves the next lines readable).
#include "imports/DelimitedReader.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

using tx::imports::DelimitedOptions;
using tx::imports::DelimitedReader;
using tx::imports::DelimitedRecord;

// One record as read: its line, then its fields joined by '|', or "!" when refused.
std::vector<std::string> ReadAll(const std::string& input, DelimitedOptions options = {}) {
    std::istringstream in(input);
    DelimitedReader reader(in, options);
    DelimitedRecord record;
    std::vector<std::string> out;
    // Next returns true for a refused record too, with its error set, so a refusal takes its own
    // place in the result and the loop ends only when the input does.
    while (reader.Next(record)) {
        std::string text = std::to_string(record.line) + ":";
        if (!record.error.IsEmpty()) {
            text += "!";
        } else {
            // Three empty fields give two bars, so ";;" reads "1:||". Going through c_str() cuts a
            // field at a NUL, should one ever get that far.
            for (size_t i = 0; i < record.fields.size(); ++i)
                text += (i ? "|" : "") + std::string(record.fields[i].c_str());
        }
        out.push_back(text);
    }
    return out;
}

// Shared by the two table tests. The input is a std::string, not a char pointer, so that it can
// hold a NUL byte when built with an explicit length, as the 9-byte case does.
struct Case {
    const char* name;
    std::string input;
    std::vector<std::string> expected;
};

TEST(DelimitedReader, RecordsLinesAndRefusals) {
    const Case cases[] = {
        {"plain", "a;b;c\n1;2;3\n", {"1:a|b|c", "2:1|2|3"}},
        {"no final break, CRLF", "a;b\r\nc;d", {"1:a|b", "2:c|d"}},
        {"empty fields", ";;\n", {"1:||"}},
        {"blank lines skipped", "a\n\n\nb\n", {"1:a", "4:b"}},
        {"quoted separator and doubled quote",
         "\"x;y\";\"say \"\"hi\"\"\"\n",
         {"1:x;y|say \"hi\""}},
        {"quoted line break keeps the start line",
         "\"two\nlines\";z\nnext;1\n",
         {"1:two\nlines|z", "3:next|1"}},
        {"blanks around unquoted fields", " a ; b\n", {"1:a|b"}},
        {"blanks inside quotes kept",
         "\"  blancs autour  \"; \"fin \"\n",
         {"1:  blancs autour  |fin "}},
        {"export's formula guard taken off",
         "\"'=1+2\";\"'-10 % remise\";''=x;'abc;'+33 1 42 00 00 00\n",
         {"1:=1+2|-10 % remise|'=x|'abc|'+33 1 42 00 00 00"}},
        {"quote inside an unquoted field", "ab\"c;d\nok;1\n", {"1:!", "2:ok|1"}},
        {"unterminated quote at the end", "ok;1\n\"open;2\n", {"1:ok|1", "2:!"}},
        {"control byte", std::string("a\x01;b\nok\n"), {"1:!", "2:ok"}},
        {"NUL byte", std::string("a\0b;c\nok\n", 9), {"1:!", "2:ok"}},
        {"Windows-1252 bytes kept", "caf\xE9;\x80\n", {"1:caf\xE9|\x80"}},
        {"UTF-8 with its mark",
         "\xEF\xBB\xBF"
         "caf\xC3\xA9;\xE2\x82\xAC\n",
         {"1:caf\xE9|\x80"}},
        {"UTF-8 character the code page lacks",
         "\xEF\xBB\xBF"
         "\xCE\xA9\nok\n",
         {"1:!", "2:ok"}},
        {"UTF-8 without its mark, as spreadsheets write it",
         "\"Soci\xC3\xA9t\xC3\xA9 \xC3\x89toile & Fils\";1\xC2\xA0"
         "234,56\n",
         {"1:Soci\xE9t\xE9 \xC9toile & Fils|1\xA0"
          "234,56"}},
        {"UTF-8 without its mark: a character the code page lacks stays on its line",
         "caf\xC3\xA9\n\xCE\xA9\nok\n",
         {"1:caf\xE9", "2:!", "3:ok"}},
        {"UTF-8 cut at the end is Windows-1252", "caf\xC3\xA9;x\xC3\n", {"1:caf\xC3\xA9|x\xC3"}},
        {"Windows-1252 later in the file",
         "caf\xC3\xA9\n\xE9t\xE9\n",
         {"1:caf\xC3\xA9", "2:\xE9t\xE9"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReadAll(c.input), c.expected) << c.name;
}

// With a tab as separator and ' as quote, the tab inside 'a\tb' belongs to the field, while the
// blanks around the unquoted c are still dropped.
TEST(DelimitedReader, SeparatorAndQuoteAreSettings) {
    DelimitedOptions options;
    options.separator = '\t';
    options.quote = '\'';
    EXPECT_EQ(ReadAll("'a\tb'\t c \n", options), std::vector<std::string>{"1:a\tb|c"});
}

TEST(DelimitedReader, RecordsBeyondTheLimitAreRefusedAndReadingGoesOn) {
    DelimitedOptions options;
    options.maxRecordBytes = 16;
    const std::string longLine(100, 'x');
    EXPECT_EQ(ReadAll("a;b\n" + longLine + "\nc;d\n", options),
              (std::vector<std::string>{"1:a|b", "2:!", "3:c|d"}));
    // An opening quote never closed stops at the limit, not at the end of the file.
    EXPECT_EQ(ReadAll("\"never closed\nmore\nand more\nand more\nok\n", options).front(), "1:!");
}

TEST(DelimitedReader, ARecordRefusedForItsLengthEndsWhereItsQuotedFieldEnds) {
    DelimitedOptions options;
    options.maxRecordBytes = 16;
    const std::string longLine(100, 'x');
    const Case cases[] = {
        {"over-long line inside a quoted field",
         "a;b\n\"start\n" + longLine + "\nc;d\nend\";z\ne;f\n",
         {"1:a|b", "2:!", "6:e|f"}},
        {"record-like lines before the long one",
         "\"start\nc;d\n" + longLine + "\nend\"\ne;f\n",
         {"1:!", "5:e|f"}},
        {"doubled quotes do not close the field",
         "\"" + longLine + "\n\"\"c;d\"\"\nend\"\ne;f\n",
         {"1:!", "4:e|f"}},
        {"closing quote on the long line itself",
         "\"" + longLine + "\";z\ne;f\n",
         {"1:!", "2:e|f"}},
        {"quote inside an unquoted long field", longLine + "\"x\ne;f\n", {"1:!", "2:e|f"}},
        {"quoted field after the mark",
         "\xEF\xBB\xBF\"" + longLine + "\nc;d\n\"\ne;f\n",
         {"1:!", "4:e|f"}},
        {"quoted field never closed", "\"" + longLine + "\nc;d\ne;f\n", {"1:!"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReadAll(c.input, options), c.expected) << c.name;
}

TEST(DelimitedReader, ProgressCountsBytes) {
    std::istringstream in("a;b\nc;d\n");
    DelimitedReader reader(in, {});
    DelimitedRecord record;
    ASSERT_TRUE(reader.Next(record));
    // "a;b" and its line break make 4 bytes. The count covers the records handed out, not what the
    // stream holds beyond them.
    EXPECT_EQ(reader.BytesRead(), 4u);
    ASSERT_TRUE(reader.Next(record));
    // The call that finds the end adds nothing to the count: two lines of 4 bytes stay 8.
    EXPECT_FALSE(reader.Next(record));
    EXPECT_EQ(reader.BytesRead(), 8u);
}

} // namespace
