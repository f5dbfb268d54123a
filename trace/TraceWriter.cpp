// Traced scopes: BEGIN when they open, RUN lines printed inside, END with the elapsed time when
// they close; the depth of each thread's open scopes.
#include "trace/TraceWriter.h"

#include "core/ChainePath.h"
#include "trace/TraceFile.h"
#include "trace/TraceState.h"
#include "trace/Vestrel.h"

#include <unistd.h>

#include <atomic>
#include <mutex>

FAssociative<long, short> Vestrel::m_Levels;

namespace tx::trace {
namespace {

std::mutex g_levelsMutex;
std::atomic<TraceClock> g_clock{LocalSystemTime};

SystemTime Now() {
    return g_clock.load(std::memory_order_relaxed)();
}

// Asked each time: a cached id would follow a fork into the child process.
int32_t CurrentThreadId() {
    return static_cast<int32_t>(::gettid());
}

// A text of the caller's made the library's own: the caller's text storage is not ours to
// release.
Chaine OwnCopy(const Chaine& text) {
    return Chaine(text.c_str(), text.GetLength());
}

// Each line is appended by a file of its own, closed at once, so the trace is complete on disk
// whatever happens to the program next.
bool WriteRecord(const TraceBase& record) {
    return TraceFile().WriteRecord(record);
}

} // namespace

void SetTraceClock(TraceClock clock) {
    g_clock = clock != nullptr ? clock : LocalSystemTime;
}

int32_t ElapsedMilliseconds(const SystemTime& start, const SystemTime& end) {
    int32_t hours = end.wHour - start.wHour;
    int32_t minutes = end.wMinute - start.wMinute;
    int32_t seconds = end.wSecond - start.wSecond;
    int32_t milliseconds = end.wMilliseconds - start.wMilliseconds;
    if (milliseconds < 0) {
        milliseconds += 1000;
        --seconds;
    }
    if (seconds < 0) {
        seconds += 60;
        --minutes;
    }
    if (minutes < 0) {
        minutes += 60;
        --hours;
    }
    if (hours < 0)
        hours += 24;
    return ((hours * 60 + minutes) * 60 + seconds) * 1000 + milliseconds;
}

Chaine ProgramName() {
    return GetModulePathName().GetFileTitlePart();
}

Chaine DefaultTracePath() {
    return CombinePath(GetModuleDirectory(), ProgramName() + ".txt");
}

bool WriteHeaderRecord() {
    TraceHeader header;
    header.m_time = Now();
    header.m_text = ProgramName();
    return WriteRecord(header);
}

} // namespace tx::trace

using namespace tx::trace;

Vestrel::Vestrel(const Chaine& name, unsigned short contextMask) : m_mask(contextMask) {
    if (!IsTracingOn(m_mask))
        return;
    m_start = Now();
    m_threadId = CurrentThreadId();
    {
        std::lock_guard<std::mutex> guard(g_levelsMutex);
        short& level = m_Levels.ValueAt(m_threadId);
        m_depth = ++level;
    }
    m_name = OwnCopy(name);
    TraceBegin begin;
    begin.m_time = m_start;
    begin.m_threadId = m_threadId;
    begin.m_depth = m_depth;
    begin.m_text = m_name;
    WriteRecord(begin);
}

Vestrel::Vestrel(const Vestrel& other) = default;

Vestrel& Vestrel::operator=(const Vestrel& other) = default;

// A scope whose BEGIN line was not written (tracing was off then) writes no END line: it has
// no depth to close.
Vestrel::~Vestrel() {
    if (m_depth == 0 || !IsTracingOn(m_mask))
        return;
    TraceEnd end;
    end.m_time = Now();
    end.m_threadId = m_threadId;
    end.m_depth = m_depth;
    end.m_elapsed = ElapsedMilliseconds(m_start, end.m_time);
    end.m_text = m_name;
    WriteRecord(end);
    std::lock_guard<std::mutex> guard(g_levelsMutex);
    m_Levels.SetAt(m_threadId, static_cast<short>(m_depth - 1));
}

void Vestrel::Print(const Chaine& text) const {
    if (m_depth == 0 || !IsTracingOn(m_mask))
        return;
    TraceComment comment;
    comment.m_time = Now();
    comment.m_threadId = m_threadId;
    comment.m_depth = m_depth;
    comment.m_text = OwnCopy(text);
    WriteRecord(comment);
}
