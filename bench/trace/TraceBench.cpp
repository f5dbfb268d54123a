// A traced scope whose context is not traced, against an empty scope; and a traced scope
// writing its BEGIN and END lines, against appending two lines of the same size to a file with
// one open, write and close each (the work the writer must do per line). Records per second are
// reported as items.
#include "core/NativePath.h"
#include "platform/os/RegKey.h"
#include "trace/TraceWriter.h"
#include "trace/Vestrel.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

constexpr unsigned short kTraced = 1;
constexpr unsigned short kNotTraced = 2;

// A scratch folder for the settings and the trace file, and a run that traces context 1.
struct TracingRun {
    std::string folder;
    std::string file;

    TracingRun() {
        char pattern[] = "/tmp/trace-bench-XXXXXX";
        folder = ::mkdtemp(pattern);
        file = folder + "/trace.txt";
        ::setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
        const ERegKey key(kRegAppUser, "Vestrel");
        ERegValue(key, "EnableTrace").Set(1);
        ERegValue(key, "TracePath").Set(tx::core::NativeToProgramPath(file));
        tx::trace::InitTraceWith(
            {}, {[] {}, [](const auto&) { return std::optional<uint16_t>(kTraced); }});
    }
    ~TracingRun() { std::filesystem::remove_all(folder); }
};

TracingRun& Run() {
    static TracingRun run;
    return run;
}

const Chaine& Name() {
    static const Chaine name = "CPiece::CalcMontants";
    return name;
}

void EmptyScope(benchmark::State& state) {
    for (auto _ : state) {
        int scope = 0;
        benchmark::DoNotOptimize(scope);
    }
}
BENCHMARK(EmptyScope);

void ScopeNotTraced(benchmark::State& state) {
    Run();
    for (auto _ : state) {
        Vestrel scope(Name(), kNotTraced);
        benchmark::DoNotOptimize(scope);
    }
}
BENCHMARK(ScopeNotTraced);

void RawAppendTwoLines(benchmark::State& state) {
    const std::string path = Run().folder + "/raw.txt";
    const std::string line = "BEGIN\xA4"
                             "09:05:03.007\xA4"
                             "123456\xA4"
                             "1\xA4"
                             "CPiece::CalcMontants\r\n";
    for (auto _ : state)
        for (int i = 0; i < 2; ++i) {
            const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
            benchmark::DoNotOptimize(::write(fd, line.data(), line.size()));
            ::close(fd);
        }
    state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(RawAppendTwoLines);

void ScopeTraced(benchmark::State& state) {
    Run();
    for (auto _ : state) {
        Vestrel scope(Name(), kTraced);
        benchmark::DoNotOptimize(scope);
    }
    state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(ScopeTraced);

} // namespace

BENCHMARK_MAIN();
