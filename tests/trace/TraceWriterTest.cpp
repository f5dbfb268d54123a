// Traced scopes, their depths and times, and the start of a tracing run.
#include "TraceTestSupport.h"

#include "core/ChainePath.h"
#include "trace/Vestrel.h"

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

namespace tx::trace::test {
namespace {

// Reaches the per-thread depth map.
struct Levels : Vestrel {
    // A thread without an entry in the map reads as depth 0, so the result does not tell it from a
    // thread whose entry holds 0.
    static short Of(long thread) {
        const int index = m_Levels.IndexOf(thread);
        return index < 0 ? short(0) : m_Levels[index].value;
    }
};

// The kernel's thread id, the same number that the trace records carry in m_threadId.
long ThisThread() {
    return long(::gettid());
}

// A clock one millisecond further at each reading, from 12/03/2015 09:00:00.000.
std::atomic<int> g_ticks{0};
// Only the milliseconds advance: reading n after a reset gives 09:00:00 plus n ms. Nothing carries
// into the seconds, so a test must stay below 1000 readings.
SystemTime SteppingClock() {
    const int tick = g_ticks++;
    SystemTime time;
    time.wDay = 12;
    time.wMonth = 3;
    time.wYear = 2015;
    time.wHour = 9;
    time.wMilliseconds = uint16_t(tick);
    return time;
}

// Steps of several threads in one fixed order.
class Baton {
public:
    // Blocks until every lower step has run, then performs the action under the lock, so two
    // actions never overlap. Steps must be numbered from 0 without gaps or repeats, or a thread
    // waits forever, and an action must not call Run on the same baton.
    void Run(int step, const std::function<void()>& action) {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_turn.wait(lock, [&] { return m_step == step; });
        action();
        ++m_step;
        // All waiters are woken because each waits for a different step, and a single wake-up
        // could reach the wrong one.
        m_turn.notify_all();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_turn;
    // Guarded by m_mutex; the number of the next step to run.
    int m_step = 0;
};

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    // The search resumes after the inserted text, so a replacement that contains the searched text
    // is not replaced again. The searched text must not be empty, as it would match at every
    // position.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

using TraceWriterTest = TraceFolderTest;

TEST_F(TraceWriterTest, NestedScopesOfTwoThreads) {
    // Reset before the run starts, since the expected file holds exact times and earlier tests may
    // have advanced the counter.
    g_ticks = 0;
    SetTraceClock(SteppingClock);
    StartTracing(1);
    Baton baton;
    long threadA = 0;
    long threadB = 0;
    std::thread a([&] {
        threadA = ThisThread();
        // Held in optionals so that a scope opens with emplace and closes with reset at a chosen
        // step, instead of at the end of a block.
        std::optional<Vestrel> calcul;
        std::optional<Vestrel> ligne;
        baton.Run(0, [&] { calcul.emplace("Facture::Calcul", 1); });
        baton.Run(2, [&] { ligne.emplace("Ligne", 1); });
        baton.Run(3, [&] { ligne->Print("3 lignes"); });
        baton.Run(5, [&] { ligne.reset(); });
        baton.Run(7, [&] { calcul.reset(); });
        // Step 7 is the last of all, so no other thread is changing the depths when they are read
        // here.
        EXPECT_EQ(Levels::Of(threadA), 0);
    });
    std::thread b([&] {
        threadB = ThisThread();
        std::optional<Vestrel> maj;
        baton.Run(1, [&] { maj.emplace("Stock::Maj", 1); });
        baton.Run(4, [&] { maj->Print("d\xE9p\xF4t"); });
        baton.Run(6, [&] { maj.reset(); });
    });
    // Both threads must have ended before their ids and the finished file are read.
    a.join();
    b.join();
    std::string expected = ReadBytes(TX_TRACE_FIXTURES "/two_threads.txt");
    // Thread ids and the program's name vary from run to run, so the fixture holds placeholders
    // for them.
    ReplaceAll(expected, "{A}", std::to_string(threadA));
    ReplaceAll(expected, "{B}", std::to_string(threadB));
    ReplaceAll(expected, "{PROGRAM}", ProgramName().c_str());
    EXPECT_EQ(ReadBytes(Native("trace.txt")), expected);
}

TEST_F(TraceWriterTest, ElapsedTimeFromTheClock) {
    struct Case {
        int startHour, startMinute, startSecond, startMs;
        int endHour, endMinute, endSecond, endMs;
        int32_t elapsed;
    };
    // The result is the difference in the time of day, brought into 0 to 86399999. Over midnight,
    // 100 - 86399900 = -86399800, and adding a day of 86400000 gives 200. A clock one millisecond
    // back gives -1, hence 86399999.
    const Case cases[] = {
        {9, 5, 3, 7, 9, 5, 3, 257, 250},
        {23, 59, 59, 900, 0, 0, 0, 100, 200}, // over midnight
        {10, 0, 0, 0, 11, 0, 0, 0, 3600000},  // 25 hours later: modulo a day
        {10, 59, 59, 999, 11, 0, 0, 0, 1},    // every borrow
        {12, 0, 0, 0, 12, 0, 0, 0, 0},
        {12, 0, 0, 1, 12, 0, 0, 0, 86399999}, // the clock went back
    };
    for (const Case& c : cases) {
        SystemTime start;
        start.wHour = uint16_t(c.startHour);
        start.wMinute = uint16_t(c.startMinute);
        start.wSecond = uint16_t(c.startSecond);
        start.wMilliseconds = uint16_t(c.startMs);
        SystemTime end;
        end.wDay = 9; // dates are not looked at
        end.wHour = uint16_t(c.endHour);
        end.wMinute = uint16_t(c.endMinute);
        end.wSecond = uint16_t(c.endSecond);
        end.wMilliseconds = uint16_t(c.endMs);
        EXPECT_EQ(ElapsedMilliseconds(start, end), c.elapsed) << c.startHour << "h" << c.endHour;
    }
}

TEST_F(TraceWriterTest, OnlyScopesOfTheCheckedContextsAreWritten) {
    struct Case {
        uint16_t checked;
        uint16_t scope;
        bool written;
    };
    // A scope is written when its contexts share a bit with the checked ones: 2 and 3 share bit 2,
    // while 2 and 1 share none. A scope of context 0 is not written even with all bits checked.
    const Case cases[] = {
        {2, 3, true}, {2, 1, false}, {2, 0, false}, {0xFFFF, 0, false}, {5, 4, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.checked << " / " << c.scope);
        // Starts a new run on the same file each time, so the count depends on the old content
        // being replaced.
        StartTracing(c.checked);
        {
            // The scope lives in its own block so that its END line is written before the file is
            // read back.
            Vestrel scope("Scope", c.scope);
            scope.Print("inside");
        }
        // The header, then BEGIN, RUN and END when the scope is traced.
        EXPECT_EQ(ReadAll(Native("trace.txt")).size(), c.written ? 4u : 1u);
    }
}

TEST_F(TraceWriterTest, DepthsPrintsAndCopies) {
    StartTracing(1);
    const long self = ThisThread();
    // Optionals again, here to close the copy before the original and both before the outer scope.
    std::optional<Vestrel> outer(std::in_place, "Outer", 1);
    EXPECT_EQ(Levels::Of(self), 1);
    std::optional<Vestrel> inner(std::in_place, "Inner", 1);
    EXPECT_EQ(Levels::Of(self), 2);
    // Printed from another thread, the line still names the thread of the scope.
    std::thread([&] { inner->Print("from elsewhere"); }).join();
    std::optional<Vestrel> copy(*inner);
    EXPECT_EQ(Levels::Of(self), 2); // a copy writes nothing and opens nothing
    // Each closing scope sets the depth just below its own: the copy and its original both
    // leave 1, which the outer scope then closes.
    copy.reset();
    EXPECT_EQ(Levels::Of(self), 1);
    inner.reset();
    EXPECT_EQ(Levels::Of(self), 1);
    outer.reset();
    EXPECT_EQ(Levels::Of(self), 0);

    const auto records = ReadAll(Native("trace.txt"));
    struct Line {
        int32_t kind;
        int16_t depth;
        const char* text;
    };
    // Inner ends twice, because the copy and its original each write an END line, both with the
    // depth 2 they were opened at.
    const Line lines[] = {
        {kTraceBegin, 1, "Outer"}, {kTraceBegin, 2, "Inner"}, {kTraceComment, 2, "from elsewhere"},
        {kTraceEnd, 2, "Inner"},   {kTraceEnd, 2, "Inner"},   {kTraceEnd, 1, "Outer"}};
    // Fatal, since the loop below indexes the records. The extra one is the header, which is why
    // it reads from i + 1.
    ASSERT_EQ(records.size(), 1 + std::size(lines));
    for (size_t i = 0; i < std::size(lines); ++i) {
        const TraceBase& record = *records[i + 1];
        EXPECT_EQ(record.m_kind, lines[i].kind) << i;
        EXPECT_EQ(record.m_threadId, self) << i;
        EXPECT_EQ(record.m_text, Chaine(lines[i].text)) << i;
        // m_depth is not reached through TraceBase, and static_cast checks nothing, so the kind
        // must choose the class before the depth is read.
        const int16_t depth = record.m_kind == kTraceEnd
                                  ? static_cast<const TraceEnd&>(record).m_depth
                                  : static_cast<const TraceBegin&>(record).m_depth;
        EXPECT_EQ(depth, lines[i].depth) << i;
    }
}

TEST_F(TraceWriterTest, StartOfATracingRun) {
    ERegKey key(kRegAppUser, "Vestrel");
    struct Case {
        const char* what;
        int enable;
        const char* file; // TracePath under the scratch folder; null: not set
        int showReader;
        bool confirm;
        bool enabled;
        bool active;
        bool asked;
    };
    // Cancelling and a missing folder both leave tracing off, but only cancelling clears the path
    // and the mask. The question is asked whenever tracing is enabled, even if the file then
    // cannot be created.
    const Case cases[] = {
        {"not enabled", 0, "trace.txt", 1, true, false, false, false},
        {"enabled", 1, "trace.txt", 0, true, true, true, true},
        {"with the reader", 1, "trace.txt", 1, true, true, true, true},
        {"cancelled", 1, "trace.txt", 0, false, false, false, true},
        {"folder missing", 1, "missing/trace.txt", 0, true, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // An old file is put back before each case, to see whether the start removes it.
        WriteBytes(Native("trace.txt"), "old run\r\n");
        ASSERT_TRUE(ERegValue(key, "EnableTrace").Set(c.enable));
        ASSERT_TRUE(ERegValue(key, "TracePath").Set(Program(c.file)));
        ASSERT_TRUE(ERegValue(key, "ShowReader").Set(c.showReader));
        bool asked = false;
        bool readerSawOldFile = false;
        // The first hook stands for opening the reader and notes whether the old file is still
        // there, which proves that the reader starts before the file is replaced. The second
        // stands for the user's choice, where an empty optional means cancel.
        InitTraceWith({}, {[&] { readerSawOldFile = std::filesystem::exists(Native("trace.txt")); },
                           [&](const auto&) -> std::optional<uint16_t> {
                               asked = true;
                               return c.confirm ? std::optional<uint16_t>(6) : std::nullopt;
                           }});
        EXPECT_EQ(IsTraceEnabled(), c.enabled);
        EXPECT_EQ(IsTraceActive(), c.active);
        EXPECT_EQ(asked, c.asked);
        EXPECT_EQ(readerSawOldFile, c.enable != 0 && c.showReader != 0);
        if (c.enable != 0 && !c.confirm) {
            EXPECT_TRUE(GetTracePath().IsEmpty());
            EXPECT_EQ(g_traceSwitches.mask.load(), 0);
        } else {
            EXPECT_EQ(GetTracePath(), Program(c.file));
        }
        // A missing file reads as an empty string, so existence is checked separately below. After
        // a cancelled start the old file must be gone, while a disabled start leaves it untouched.
        const std::string content = ReadBytes(Native(c.file));
        if (c.enable == 0)
            EXPECT_EQ(content, "old run\r\n");
        else if (c.active)
            EXPECT_EQ(content.rfind("##\xA4", 0), 0u) << content;
        else
            EXPECT_FALSE(std::filesystem::exists(Native(c.file)));
        // Ends the run by hand, so that the next case starts with no active trace.
        g_traceSwitches.active = false;
    }
    // No path set: the file beside the program, named after it.
    ASSERT_TRUE(key.DeleteValue("TracePath"));
    ASSERT_TRUE(ERegValue(key, "EnableTrace").Set(0));
    // The path is worked out even with tracing off, and the hooks can be empty because neither is
    // called in that state.
    InitTraceWith({}, {});
    EXPECT_EQ(GetTracePath(), CombinePath(GetModuleDirectory(), "trace_tests.txt"));
}

} // namespace
} // namespace tx::trace::test
