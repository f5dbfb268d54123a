// Many threads and processes appending to one trace file: every line whole.
#include "TraceTestSupport.h"

#include "trace/Vestrel.h"

#include <sys/wait.h>

#include <map>
#include <thread>

namespace tx::trace::test {
namespace {

constexpr int kThreads = 8;
constexpr int kProcesses = 4;
constexpr int kScopes = 5000; // a BEGIN and an END line each: 10,000 records per writer

// Long names, so that a line cut by another writer's would show.
Chaine ScopeName(int writer, int scope) {
    return Chaine().Format("w%d s%d %s", writer, scope, std::string(150, 'x').c_str());
}

void WriteScopes(int writer) {
    for (int scope = 0; scope < kScopes; ++scope)
        Vestrel traced(ScopeName(writer, scope), 1);
}

using TraceConcurrencyTest = TraceFolderTest;

TEST_F(TraceConcurrencyTest, ThreadsAndProcessesAppendWholeRecords) {
    StartTracing(1);
    std::vector<pid_t> children;
    for (int p = 0; p < kProcesses; ++p) {
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            WriteScopes(kThreads + p);
            ::_exit(0);
        }
        children.push_back(pid);
    }
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back(WriteScopes, t);
    for (std::thread& thread : threads)
        thread.join();
    for (pid_t pid : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }

    const auto records = ReadAll(Native("trace.txt"));
    constexpr size_t kWriters = kThreads + kProcesses;
    ASSERT_EQ(records.size(), 1 + kWriters * kScopes * 2); // the header, then every line
    EXPECT_EQ(records[0]->m_kind, kTraceHeader);
    // Per writer, scopes come in order, each as BEGIN then END at depth 1.
    std::map<std::pair<int32_t, std::string>, int> lines;
    std::map<int32_t, int> nextOfThread;
    std::map<int32_t, int> writerOfThread;
    for (size_t i = 1; i < records.size(); ++i) {
        const TraceBase& record = *records[i];
        int writer = -1;
        int scope = -1;
        ASSERT_EQ(std::sscanf(record.m_text.c_str(), "w%d s%d", &writer, &scope), 2) << i;
        ASSERT_EQ(record.m_text, ScopeName(writer, scope)) << i;
        const auto [known, added] = writerOfThread.emplace(record.m_threadId, writer);
        ASSERT_EQ(known->second, writer) << i;
        int& next = nextOfThread[record.m_threadId];
        ASSERT_EQ(next, scope * 2 + (record.m_kind == kTraceEnd ? 1 : 0)) << i;
        ++next;
    }
    EXPECT_EQ(writerOfThread.size(), kWriters);
    for (const auto& [thread, next] : nextOfThread)
        EXPECT_EQ(next, kScopes * 2) << thread;
}

} // namespace
} // namespace tx::trace::test
