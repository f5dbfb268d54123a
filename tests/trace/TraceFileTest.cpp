// Trace records as lines of the trace file, and reading them back.
#include "TraceTestSupport.h"

namespace tx::trace::test {
namespace {

// Day comes first: Time(12, 3, 2015, 14, 2, 11, 999) is 12 March 2015, written in a header line as
// 12/03/15 14:02:11.
SystemTime Time(int day, int month, int year, int hour, int minute, int second, int ms) {
    SystemTime time;
    time.wDay = uint16_t(day);
    time.wMonth = uint16_t(month);
    time.wYear = uint16_t(year);
    time.wHour = uint16_t(hour);
    time.wMinute = uint16_t(minute);
    time.wSecond = uint16_t(second);
    time.wMilliseconds = uint16_t(ms);
    return time;
}

// Makes a comment record for kTraceComment and a begin record for any other kind, so it can't be
// used for an end or a header. The time is fixed at 09:05:03.007; a test that needs another sets
// m_time afterwards.
std::unique_ptr<TraceBase> Begin(int kind, int thread, int depth, const char* text) {
    auto record = kind == kTraceComment ? std::unique_ptr<TraceBegin>(new TraceComment)
                                        : std::make_unique<TraceBegin>();
    record->m_time = Time(1, 1, 2020, 9, 5, 3, 7);
    record->m_threadId = thread;
    // The depth is stored in 16 bits, so larger values would not survive the cast.
    record->m_depth = int16_t(depth);
    record->m_text = text;
    return record;
}

using TraceFileTest = TraceFolderTest;

TEST_F(TraceFileTest, RecordsAreWrittenAsLines) {
    auto end = std::make_unique<TraceEnd>();
    // 250 ms after the time Begin() gives, in keeping with m_elapsed. Both are set by hand;
    // neither is worked out from the other here.
    end->m_time = Time(1, 1, 2020, 9, 5, 3, 257);
    end->m_threadId = 1234;
    end->m_depth = 2;
    end->m_elapsed = 250;
    end->m_text = "Calcul";
    auto header = std::make_unique<TraceHeader>();
    header->m_time = Time(12, 3, 2015, 14, 2, 11, 999);
    header->m_text = "tarlenix";
    // Negative numbers must keep their sign, and an empty text still leaves its separator, so the
    // line ends in \xA4 before the \r\n and keeps its five fields.
    auto negative = Begin(kTraceBegin, -5, -1, "");
    negative->m_time = Time(1, 1, 2020, 23, 59, 59, 0);

    // Holds plain pointers, so the records are kept in named variables that outlive the table.
    struct Case {
        const TraceBase* record;
        const char* line;
    };
    const auto begin = Begin(kTraceBegin, 1234, 2, "Calcul");
    const auto comment = Begin(kTraceComment, 1234, 2, "lu \xE9t\xE9");
    // Each \xA4 ends its own literal, since a digit or a letter from A to F right after it would
    // be read as part of the escape.
    const Case cases[] = {
        {begin.get(), "BEGIN\xA4"
                      "09:05:03.007\xA4"
                      "1234\xA4"
                      "2\xA4"
                      "Calcul\r\n"},
        {end.get(), "END\xA4"
                    "09:05:03.257\xA4"
                    "1234\xA4"
                    "2\xA4"
                    "250\xA4"
                    "Calcul\r\n"},
        {comment.get(), "RUN\xA4"
                        "09:05:03.007\xA4"
                        "1234\xA4"
                        "2\xA4"
                        "lu \xE9t\xE9\r\n"},
        {header.get(), "##\xA4"
                       "12/03/15 14:02:11\xA4"
                       "tarlenix\r\n"},
        {negative.get(), "BEGIN\xA4"
                         "23:59:59.000\xA4"
                         "-5\xA4"
                         "-1\xA4\r\n"},
    };
    std::string expected;
    {
        // The inner block destroys the TraceFile before its bytes are compared.
        TraceFile file(Program("lines.txt"));
        for (const Case& c : cases) {
            ASSERT_TRUE(file.WriteRecord(*c.record));
            expected += c.line;
        }
    }
    // Compares the whole file, which also shows that opening it by an explicit path adds no header
    // line of its own.
    EXPECT_EQ(ReadBytes(Native("lines.txt")), expected);

    // Read back, every field comes back as written.
    const auto records = ReadAll(Native("lines.txt"));
    // Fatal, because the loop uses the same index for the records read and for the cases written.
    ASSERT_EQ(records.size(), std::size(cases));
    for (size_t i = 0; i < records.size(); ++i) {
        PTableau<Chaine> written;
        PTableau<Chaine> read;
        // Both sides are compared as the texts GetFields gives, so one loop serves all kinds of
        // record, whatever their number of fields.
        cases[i].record->GetFields(written);
        records[i]->GetFields(read);
        EXPECT_EQ(records[i]->m_kind, cases[i].record->m_kind);
        ASSERT_EQ(read.GetSize(), written.GetSize());
        for (int f = 0; f < read.GetSize(); ++f)
            EXPECT_EQ(read[f], written[f]) << "record " << i << " field " << f;
    }
    EXPECT_EQ(records[1]->m_time.wMilliseconds, 257);
    EXPECT_EQ(static_cast<TraceEnd&>(*records[1]).m_elapsed, 250);
    // The line holds only two digits of the year, so the century is left out of the comparison.
    EXPECT_EQ(records[3]->m_time.wYear % 100, 15);
}

// Counting the tag, BEGIN and RUN lines have five fields, END lines six and headers three. Any
// other number ends the reading, as does an unknown tag or an empty line.
TEST_F(TraceFileTest, ReadingStopsAtTheFirstLineThatIsNoRecord) {
    const std::string good = "BEGIN\xA4"
                             "10:00:00.000\xA4"
                             "1\xA4"
                             "1\xA4"
                             "A\r\n";
    struct Case {
        const char* what;
        std::string bad;
        // One by default: the good line before the bad one is read, the good line after it is not.
        // The text with a line break gives 2, because "RUN ... two" is a complete record and
        // reading stops only at "lines".
        size_t read = 1;
    };
    const Case cases[] = {
        {"separator in a name", "BEGIN\xA4"
                                "10:00:00.000\xA4"
                                "1\xA4"
                                "1\xA4"
                                "A\xA4"
                                "B\r\n"},
        {"line break in a text",
         "RUN\xA4"
         "10:00:00.000\xA4"
         "1\xA4"
         "1\xA4"
         "two\r\nlines\r\n",
         2},
        {"four fields", "BEGIN\xA4"
                        "10:00:00.000\xA4"
                        "1\xA4"
                        "1\r\n"},
        {"lower-case tag", "begin\xA4"
                           "10:00:00.000\xA4"
                           "1\xA4"
                           "1\xA4"
                           "A\r\n"},
        {"empty line", "\r\n"},
        {"end with five fields", "END\xA4"
                                 "10:00:00.000\xA4"
                                 "1\xA4"
                                 "1\xA4"
                                 "A\r\n"},
        {"header with four fields", "##\xA4"
                                    "01/01/20 10:00:00\xA4"
                                    "p\xA4"
                                    "x\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The file is written anew for each case; the expected counts hold only if nothing of the
        // previous case remains.
        WriteBytes(Native("t.txt"), good + c.bad + good);
        EXPECT_EQ(ReadAll(Native("t.txt")).size(), c.read);
    }
    // A line longer than any read buffer is read whole; a last line may lack its line end.
    const std::string longName(1000, 'n');
    // The long line ends in a bare \n, which is accepted like \r\n. Taking two characters off the
    // last good line removes its \r\n, so the file ends right after "A".
    WriteBytes(Native("t.txt"), good +
                                    "END\xA4"
                                    "10:00:00.000\xA4"
                                    "1\xA4"
                                    "1\xA4"
                                    "0\xA4" +
                                    longName + "\n" + good.substr(0, good.size() - 2));
    const auto records = ReadAll(Native("t.txt"));
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[1]->m_text.GetLength(), 1000);
    EXPECT_EQ(records[2]->m_text, Chaine("A"));
}

TEST_F(TraceFileTest, ReadingAMissingFileCreatesItEmpty) {
    // This read is what creates the file, so it has to come before the two checks below.
    EXPECT_TRUE(ReadAll(Native("new.txt")).empty());
    EXPECT_TRUE(std::filesystem::exists(Native("new.txt")));
    EXPECT_EQ(std::filesystem::file_size(Native("new.txt")), 0u);
}

// A TraceFile made without a path uses the one given to SetTracePath, and opens it only while
// g_traceSwitches.active is set. Otherwise Open and WriteRecord both return false.
TEST_F(TraceFileTest, TheProcessTraceFileOnlyWhileTracingIsActive) {
    SetTracePath(Program("run.txt"));
    TraceFile inactive;
    EXPECT_FALSE(inactive.Open());
    EXPECT_FALSE(inactive.WriteRecord(*Begin(kTraceBegin, 1, 1, "A")));
    g_traceSwitches.active = true;
    TraceFile active;
    // No call to Open comes first: WriteRecord opens the file itself when needed.
    EXPECT_TRUE(active.WriteRecord(*Begin(kTraceBegin, 1, 1, "A")));
    // One record means that the inactive object wrote nothing. The file is read while `active`
    // still exists, so a record must have reached it by the time WriteRecord returns.
    EXPECT_EQ(ReadAll(Native("run.txt")).size(), 1u);
}

} // namespace
} // namespace tx::trace::test
