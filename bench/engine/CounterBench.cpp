// Contention on one record between processes: 8 processes each add 1 to one counter record
// a number of times through each writer pattern (0: locked read, then a transaction around the
// update; 1: in a transaction, locked read and update; 2: locked read and update, no
// transaction), then the hand-over of a record lock from a holder to a waiting process.
// Prints the increments per second, the increments lost (counter short of its expected value)
// and the mean hand-over time.
// TX_BENCH_INCREMENTS sets the increments per process (default 300).
#include "platform/dictionary/DDico.h"
#include "platform/engine/EDataTable.h"
#include "platform/engine/ESchema.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace tx::dico;

namespace {

// Table layout: 0 Code text 12 (key 0, unique), 12 Value long.
constexpr FieldDesc kFields[] = {
    {1, "Code", 0, 12, FieldType::Text, 1, 0, nullptr, nullptr, nullptr},
    {2, "Value", 12, 4, FieldType::Long, 1, 0, nullptr, nullptr, nullptr},
};
constexpr SegmentDesc kSegments[] = {{0, 12, 0}};
constexpr KeyDesc kKeys[] = {{0, 0, "K0", kKeyUnique, 0, 1, 12, nullptr}};
constexpr TableDesc kTables[] = {
    {200, "Counters", nullptr, "C.btr", 16, 16, 0, nullptr, nullptr, kFields, 2, kSegments, 1,
     kKeys, 1, nullptr, 0},
};
constexpr DictionaryDesc kDictionary = {1, kTables, 1, nullptr, 0};
constexpr int kProcesses = 8;

// A dossier folder holding one counter record at zero. Nothing stays open in this process, so
// that the children forked afterwards start with no database of their parent.
struct Dossier {
    std::string folder;
    std::unique_ptr<DDicoHandler> dico;
    std::unique_ptr<ESchema> schema;
    int32_t pos = -1;

    Dossier() {
        std::string pattern = fs::temp_directory_path().string() + "/txcounter-XXXXXX";
        folder = mkdtemp(pattern.data());
        Chaine dic((folder + "/tarlen.dic").c_str());
        DDicoHandler::Create(dic, kDictionary);
        dico = DDicoHandler::Load(dic, 1, kDictionary);
        schema = std::make_unique<ESchema>(dico.get());
        schema->InsertPath(0, folder.c_str());
        EDataTable t(200, schema.get());
        t.InitBuffer();
        std::memcpy(t.GetBuffer(), "counter", 7);
        pos = t.Insert();
    }
    ~Dossier() {
        schema.reset();
        fs::remove_all(folder);
    }
    int32_t Value() {
        EDataTable t(200, schema.get());
        int32_t v = 0;
        if (t.RePos(pos) == pos)
            std::memcpy(&v, t.GetBuffer() + 12, 4);
        return v;
    }
};

void Increment(EDataTable& t, int32_t pos, int pattern) {
    if (pattern == 1)
        t.StartTransaction();
    t.RePos(pos, true);
    int32_t v;
    std::memcpy(&v, t.GetBuffer() + 12, 4);
    ++v;
    std::memcpy(t.GetBuffer() + 12, &v, 4);
    if (pattern == 0)
        t.StartTransaction();
    t.Update();
    t.Unlock();
    if (pattern != 2)
        t.CloseTransaction();
}

void CounterUnderContention(benchmark::State& state) {
    const char* given = std::getenv("TX_BENCH_INCREMENTS");
    const int increments = given != nullptr ? std::atoi(given) : 300;
    double lost = 0;
    for (auto _ : state) {
        Dossier dossier;
        pid_t children[kProcesses];
        for (pid_t& child : children) {
            if ((child = fork()) == 0) {
                EDataTable t(200, dossier.schema.get());
                for (int i = 0; i < increments; ++i)
                    Increment(t, dossier.pos, int(state.range(0)));
                _exit(0);
            }
        }
        for (pid_t child : children)
            waitpid(child, nullptr, 0);
        state.PauseTiming();
        lost += kProcesses * increments - dossier.Value();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kProcesses * increments);
    state.counters["lost"] = benchmark::Counter(lost, benchmark::Counter::kAvgIterations);
}

// A holder takes the lock, notes the time and releases it; the waiter, blocked on the lock
// meanwhile, notes when it got it. The mean gap between the two is the hand-over.
void LockHandOver(benchmark::State& state) {
    constexpr int kRounds = 100;
    using Clock = std::chrono::steady_clock;
    struct Shared {
        Clock::time_point released[kRounds];
    };
    auto* shared = static_cast<Shared*>(
        mmap(nullptr, sizeof(Shared), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
    double total = 0;
    long samples = 0;
    for (auto _ : state) {
        Dossier dossier;
        int go[2], ack[2];
        if (pipe(go) != 0 || pipe(ack) != 0)
            state.SkipWithError("pipe");
        pid_t holder = fork();
        if (holder == 0) {
            EDataTable t(200, dossier.schema.get());
            char c = 0;
            for (int i = 0; i < kRounds; ++i) {
                t.Lock(dossier.pos, true);
                if (write(ack[1], "h", 1) != 1 || read(go[0], &c, 1) != 1)
                    _exit(1);
                // Let the waiter block on the lock before releasing it.
                usleep(2000);
                shared->released[i] = Clock::now();
                t.Unlock();
                if (read(go[0], &c, 1) != 1)
                    _exit(1);
            }
            _exit(0);
        }
        EDataTable t(200, dossier.schema.get());
        char c = 0;
        for (int i = 0; i < kRounds; ++i) {
            if (read(ack[0], &c, 1) != 1 || write(go[1], "g", 1) != 1)
                break;
            t.Lock(dossier.pos, true);
            Clock::time_point got = Clock::now();
            total += std::chrono::duration<double, std::micro>(got - shared->released[i]).count();
            ++samples;
            t.Unlock();
            if (write(go[1], "g", 1) != 1)
                break;
        }
        waitpid(holder, nullptr, 0);
        for (int fd : {go[0], go[1], ack[0], ack[1]})
            close(fd);
    }
    munmap(shared, sizeof(Shared));
    state.counters["handover_us"] = samples > 0 ? total / double(samples) : 0;
}

} // namespace

BENCHMARK(CounterUnderContention)
    ->DenseRange(0, 2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);
BENCHMARK(LockHandOver)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

BENCHMARK_MAIN();
