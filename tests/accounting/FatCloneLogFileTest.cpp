// The companion export's log: what one run appends (start line, a line per change of table or
// state with the elapsed time, the completion, the finish line), a second run after a blank line,
// the finish line written when the export leaves by an exception, and the elapsed-time texts.
#include "accounting/masterdata/FatCloneLogFile.h"

#include "platform/dictionary/DDico.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <unistd.h>

namespace {

using tx::accounting::CFatCloneLogFile;
using FatCloneStatus = EFatClone::Status;

// The two times are independent: tests move `tick` to change elapsed times and `now` to change the
// dates. A log reads the fixture's own clock, so a change made after the log is created still
// shows in its later lines.
struct FakeClock final : tx::accounting::LogClock {
    uint32_t TickMs() const override { return tick; }
    std::time_t Now() const override { return now; }
    uint32_t tick = 1000;
    std::time_t now = 1'700'000'000;
};

// The text from ctime_r already ends with a newline, so expected lines built with it add "\n" only
// where a blank line follows.
std::string Stamp(std::time_t when) {
    char text[32] = {};
    ctime_r(&when, text);
    return text;
}

// Counted objects are released, not deleted: the last release closes the log.
struct Release {
    void operator()(CFatCloneLogFile* log) const { log->Release(); }
};
using LogHolder = std::unique_ptr<CFatCloneLogFile, Release>;

class FatCloneLogFileTest : public ::testing::Test {
protected:
    // The folder name depends on the process alone, so tests run in one process share it. TearDown
    // must remove it, or the next test would append to the log left behind.
    void SetUp() override {
        m_folder = std::filesystem::temp_directory_path() /
                   ("tarlenix-clonelog-" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_folder);
        m_dicoPath = m_folder / "dico.dic";
        ASSERT_TRUE(DDicoHandler::Create(m_dicoPath.c_str(), tx::dico::CompiledDictionary()));
        m_dico = DDicoHandler::Load(m_dicoPath.c_str(), 1);
        ASSERT_NE(m_dico, nullptr);
    }
    void TearDown() override { std::filesystem::remove_all(m_folder); }
    Chaine LogPath() const { return Chaine((m_folder / "log.txt").c_str()); }
    LogHolder NewLog() {
        return LogHolder(new CFatCloneLogFile(LogPath(), &m_dico->GetDico(), m_clock));
    }
    // Call it once the log's holder is gone, since the finish line is written at the last release.
    // A missing file reads as an empty string.
    std::string Contents() const {
        std::ifstream in(m_folder / "log.txt");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    static FatCloneStatus Status(int32_t state, uint32_t table, const char* text) {
        FatCloneStatus status;
        status.state = state;
        status.tableId = table;
        status.text = text;
        return status;
    }

    std::filesystem::path m_folder, m_dicoPath;
    std::unique_ptr<DDicoHandler> m_dico;
    FakeClock m_clock;
};

TEST_F(FatCloneLogFileTest, ARunWritesAStartALinePerTableAndAFinish) {
    {
        LogHolder log = NewLog();
        ASSERT_TRUE(log->IsOpen());
        // Table 0 gets no line of its own: the expected text goes from the start line straight to
        // table 20023.
        EXPECT_TRUE(log->OnStatus(Status(EFatClone::kRunning, 0, "")));
        m_clock.tick += 1500;
        EXPECT_TRUE(log->OnStatus(Status(EFatClone::kRunning, 20023, "Collections")));
        // The same table and state again: nothing more.
        EXPECT_TRUE(log->OnStatus(Status(EFatClone::kRunning, 20023, "Collections")));
        // 3,723,004 ms is 1 h 2 min 3.004 s. Added to the 1,500 ms already elapsed, it gives the
        // 01:02:04.504 expected on the completion line.
        m_clock.tick += 3'723'004;
        EXPECT_TRUE(log->OnStatus(Status(EFatClone::kCompleted, 20023, "Collections")));
        // Moved before the holder's scope ends, so the finish line carries a later date than the
        // start line.
        m_clock.now += 3724;
    }
    EXPECT_EQ(Contents(), "\nVarnok Export started on " + Stamp(1'700'000'000) +
                              "\t[00:00:01.500] 'Collection.btr ' Collections (Running)\n"
                              "\t[01:02:04.504] Export completed.\n"
                              "Varnok Export finished on " +
                              Stamp(1'700'003'724) + "\n");
}

TEST_F(FatCloneLogFileTest, CancelAndErrorAreSaidOnTheTablesLine) {
    {
        LogHolder log = NewLog();
        log->OnStatus(Status(EFatClone::kRunning, 20002, "Gamme 1"));
        // The table is unchanged here; the new state alone is enough for another line.
        log->OnStatus(Status(EFatClone::kError, 20002, "Gamme 1"));
        log->OnStatus(Status(EFatClone::kCancelled, 20009, "Gamme 2"));
    }
    const std::string text = Contents();
    EXPECT_NE(text.find("'Gamme1.btr ' Gamme 1 (Running)\n"), std::string::npos);
    EXPECT_NE(text.find("'Gamme1.btr ' Gamme 1 (Error)\n"), std::string::npos);
    EXPECT_NE(text.find("'Gamme2.btr ' Gamme 2 (Canceled)\n"), std::string::npos);
}

TEST_F(FatCloneLogFileTest, AnExportLeftByAnExceptionStillFinishesItsLog) {
    // The holder is local to the lambda, so unwinding releases the log before EXPECT_THROW returns
    // and the file is read.
    const auto exportThatFails = [this] {
        LogHolder log = NewLog();
        log->OnStatus(Status(EFatClone::kRunning, 20023, "Collections"));
        throw std::runtime_error("disk full");
    };
    EXPECT_THROW(exportThatFails(), std::runtime_error);
    const std::string text = Contents();
    const std::string finish = "Varnok Export finished on " + Stamp(m_clock.now) + "\n";
    // Stops the test on a shorter text, where the unsigned subtraction below would wrap and substr
    // would throw.
    ASSERT_GE(text.size(), finish.size());
    EXPECT_EQ(text.substr(text.size() - finish.size()), finish);
}

TEST_F(FatCloneLogFileTest, RunsFollowEachOtherAfterABlankLine) {
    // Each reset releases its log at once, so the first is closed before the second opens the same
    // file. With no status sent, a run is just its start and finish lines.
    NewLog().reset();
    NewLog().reset();
    const std::string run = "\nVarnok Export started on " + Stamp(m_clock.now) +
                            "Varnok Export finished on " + Stamp(m_clock.now) + "\n";
    EXPECT_EQ(Contents(), run + run);
}

TEST_F(FatCloneLogFileTest, ALogThatCannotOpenWritesNothing) {
    // The "missing" folder is never created, so the file cannot be opened.
    CFatCloneLogFile* log = new CFatCloneLogFile(Chaine((m_folder / "missing" / "log.txt").c_str()),
                                                 &m_dico->GetDico(), m_clock);
    // A non-fatal check, so that a failure still reaches the Release below.
    EXPECT_FALSE(log->IsOpen());
    log->WriteLine("lost", "x");
    EXPECT_TRUE(log->OnStatus(Status(EFatClone::kRunning, 20023, "Collections")));
    log->Release();
    EXPECT_FALSE(std::filesystem::exists(m_folder / "missing"));
}

TEST_F(FatCloneLogFileTest, ElapsedTimes) {
    // The last case is 100 h plus 61.001 s: hours grow past two digits instead of rolling over
    // into days.
    const struct {
        uint32_t ms;
        const char* text;
    } cases[] = {{0, "00:00:00.000"},
                 {59'999, "00:00:59.999"},
                 {3'600'000, "01:00:00.000"},
                 {360'000'000 + 61'001, "100:01:01.001"}};
    LogHolder log = NewLog();
    const uint32_t start = m_clock.tick;
    for (const auto& c : cases) {
        // Set from `start`, not added to the previous tick, so each case stands alone.
        m_clock.tick = start + c.ms;
        EXPECT_STREQ(log->GetElapsed().c_str(), c.text) << c.ms;
    }
}

} // namespace
