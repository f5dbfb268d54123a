// The companion export's log ("log.txt" of the export folder), appended to on every run: a start
// line, one line per table reported by the clone engine with the time elapsed since the start,
// and a finish line written when the log object goes, however the export ended, so that each
// run's text is complete and the file is closed.
#pragma once

#include "accounting/masterdata/FatClone.h"
#include "core/Chaine.h"

#include <cstdint>
#include <cstdio>
#include <ctime>

class DDico;

namespace tx::accounting {

// Where the log takes its times: a millisecond tick for the elapsed times, the local clock for
// the start and finish lines.
class LogClock {
public:
    virtual ~LogClock() = default;
    virtual uint32_t TickMs() const;
    virtual std::time_t Now() const;
};

class CFatCloneLogFile final : public EFatClone::IStatusClient, public ECountedUnknown {
public:
    // Opens `path` for appending; a log that cannot be opened writes nothing. `dico` names the
    // tables (by their data file name); `clock` must outlive the log.
    CFatCloneLogFile(const Chaine& path, const DDico* dico, const LogClock& clock);
    ~CFatCloneLogFile() override;

    // "\t[elapsed]", then " 'name' " when a name is given, then the text and a line feed.
    void WriteLine(const Chaine& text, const Chaine& name);
    // The time since the log was made, "hh:mm:ss.mmm" (hours not limited to two digits).
    Chaine GetElapsed() const;
    // A line for each change of table or state; never stops the export.
    bool OnStatus(const EFatClone::Status& status) override;
    bool IsOpen() const { return m_file != nullptr; }

private:
    void WriteStamped(const char* pattern);

    const DDico* m_dico;
    const LogClock& m_clock;
    uint32_t m_startTick;
    std::FILE* m_file = nullptr;
    // The data file name of the last table reported, followed by a blank.
    Chaine m_name;
    uint32_t m_lastTableId = 0;
    int32_t m_lastState = 0;
};

} // namespace tx::accounting
