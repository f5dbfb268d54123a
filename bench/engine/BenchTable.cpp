// The engine's side of the benchmarks.
#include "BenchTable.h"

#include "platform/engine/KeyCodec.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <random>
#include <utility>

namespace fs = std::filesystem;
using namespace tx::dico;

namespace enginebench {

namespace {

// The fields adjoin: 12 + 4 + 8 + 40 bytes make the 64 of the record size given in kTables.
// MakeRecord writes at these same offsets by hand, so a change here must be made there too.
constexpr FieldDesc kFields[] = {
    {1, "Code", 0, 12, FieldType::Text, 1, 0, nullptr, nullptr, nullptr},
    {2, "Num", 12, 4, FieldType::Long, 1, 0, nullptr, nullptr, nullptr},
    {3, "Amount", 16, 8, FieldType::Double, 1, 0, nullptr, nullptr, nullptr},
    {4, "Name", 24, 40, FieldType::Text, 1, 0, nullptr, nullptr, nullptr},
};
// One segment per key: the whole Code for K0, the Num for K1. K0 is unique, whereas K1 accepts
// duplicates, which it needs because many records share a Num.
constexpr SegmentDesc kSegments[] = {{0, 12, 0}, {1, 4, 0}};
constexpr KeyDesc kKeys[] = {{0, 0, "K0", kKeyUnique, 0, 1, 12, nullptr},
                             {1, 0, "K1", 0, 1, 1, 4, nullptr}};
// Three tables of one layout, so that inserting into one does not change the number of records
// walked or counted in another. The counts of fields, segments and keys are written by hand and
// must follow the arrays above.
constexpr TableDesc kTables[] = {
    {100, "Walked", nullptr, "W.btr", 64, 64, 0, nullptr, nullptr, kFields, 4, kSegments, 2, kKeys,
     2, nullptr, 0},
    {101, "EngineInserts", nullptr, "E.btr", 64, 64, 0, nullptr, nullptr, kFields, 4, kSegments, 2,
     kKeys, 2, nullptr, 0},
    {102, "RawInserts", nullptr, "R.btr", 64, 64, 0, nullptr, nullptr, kFields, 4, kSegments, 2,
     kKeys, 2, nullptr, 0},
};
constexpr DictionaryDesc kDictionary = {1, kTables, 3, nullptr, 0};

} // namespace

const DictionaryDesc& Dictionary() {
    return kDictionary;
}

// Fills the 64 bytes from the record's rank: 42 gives the code C000000042, the amount 0.42 and the
// name Article 42. Clearing the buffer first matters because the code is a key over its full 12
// bytes, padding included. The modulo keeps the number to nine digits, so codes are distinct for
// ranks below 1000000000.
void MakeRecord(unsigned char* rec, long i, int32_t num) {
    std::memset(rec, 0, 64);
    std::snprintf(reinterpret_cast<char*>(rec), 12, "C%09u", unsigned(i % 1000000000));
    std::memcpy(rec + 12, &num, 4);
    double amount = double(i) * 0.01;
    std::memcpy(rec + 16, &amount, 8);
    std::snprintf(reinterpret_cast<char*>(rec + 24), 40, "Article %u", unsigned(i));
}

// Encodes a bare Num as a key by describing a record made of nothing but that integer: one Long
// segment of 4 bytes at offset 0.
std::string EncodeNum(int32_t n) {
    tx::engine::KeySpec key;
    key.segments.push_back({0, 4, FieldType::Long, 0});
    return tx::engine::EncodeRecordKey(key, reinterpret_cast<const unsigned char*>(&n));
}

long RecordCount() {
    const char* size = std::getenv("TX_BENCH_RECORDS");
    return size != nullptr ? std::atol(size) : 1000000;
}

// The table is closed before the schema it was opened in, and both before the folder is deleted. A
// separate placement folder given to Build is not removed.
EngineWorld::~EngineWorld() {
    walked.reset();
    schema.reset();
    fs::remove_all(folder);
}

void EngineWorld::Build(long recordCount, const std::string& placement) {
    records = recordCount;
    std::string pattern = fs::temp_directory_path().string() + "/txbench-XXXXXX";
    // mkdtemp replaces the X characters in place, hence the writable string.
    folder = mkdtemp(pattern.data());
    Chaine dic((folder + "/tarlen.dic").c_str());
    DDicoHandler::Create(dic, kDictionary);
    dico = DDicoHandler::Load(dic, 1, kDictionary);
    schema = std::make_unique<ESchema>(dico.get());
    schema->InsertPath(0, (placement.empty() ? folder : placement).c_str());
    walked = std::make_unique<EDataTable>(100, schema.get());
    // The fixed seed gives the same Num values and the same probes at each run with the same
    // record count.
    std::mt19937 random(7);
    walked->StartTransaction();
    for (long i = 0; i < records; ++i) {
        MakeRecord(walked->GetBuffer(), i, int32_t(random() % kNumValues));
        walked->Insert();
    }
    walked->CloseTransaction();
    // Both sides read through a connection of their own, opened after the load.
    walked = std::make_unique<EDataTable>(100, schema.get());
    // Each probe is the code of a rank below the record count, zero-padded to 12 bytes as
    // MakeRecord stores it, so the lookups search for codes that were loaded.
    for (int i = 0; i < kBatch; ++i) {
        char code[12] = {};
        std::snprintf(code, sizeof code, "C%09u", unsigned(random() % unsigned(records)));
        probeCodes.emplace_back(code, sizeof code);
    }
    // Opening the other tables creates them.
    EDataTable(101, schema.get());
    EDataTable(102, schema.get());
}

// The world is passed as a function and called only when a benchmark runs, so registering does not
// itself build it.
void RegisterEngineBenchmarks(const std::string& prefix, EngineWorld& (*world)(), bool realTime) {
    auto walk = [world](benchmark::State& state) {
        EDataTable& t = *world().walked;
        // Clears any range left on the shared table, then goes by Num order. On reaching the end,
        // the walk starts again, so a batch keeps its kBatch moves.
        t.SetKeyRange(0, nullptr, 0, nullptr, 0);
        t.SetCurKey(1);
        t.GetFirst();
        for (auto _ : state)
            for (int i = 0; i < kBatch; ++i)
                if (t.GetNext() < 0)
                    t.GetFirst();
        state.SetItemsProcessed(state.iterations() * kBatch);
    };
    auto getEqual = [world](benchmark::State& state) {
        EDataTable& t = *world().walked;
        for (auto _ : state)
            for (const std::string& code : world().probeCodes)
                benchmark::DoNotOptimize(t.GetEqual(0, code.data(), 12));
        state.SetItemsProcessed(state.iterations() * kBatch);
    };
    // The library may call this function several times while it settles the iteration count. The
    // shared counter carries on from one call to the next, since restarting at 0 would repeat
    // codes in the unique key K0.
    auto insert = [world, counter = std::make_shared<long>(0)](benchmark::State& state) {
        long& next = *counter;
        EDataTable t(101, world().schema.get());
        for (auto _ : state) {
            t.StartTransaction();
            for (int i = 0; i < kBatch; ++i, ++next) {
                MakeRecord(t.GetBuffer(), next, int32_t(next % kNumValues));
                t.Insert();
            }
            t.CloseTransaction();
        }
        state.SetItemsProcessed(state.iterations() * kBatch);
    };
    auto rangeCount = [world](benchmark::State& state) {
        EDataTable& t = *world().walked;
        int32_t low = 0;
        for (auto _ : state) {
            for (int i = 0; i < kCounts; ++i) {
                // Moves a window of 100 Num values: 0 leads to 997 to 1096 if kNumValues is large
                // enough. The modulo keeps the upper bound below kNumValues.
                low = (low + 997) % (kNumValues - 100);
                int32_t high = low + 99;
                t.SetKeyRange(1, &low, 4, &high, 4);
                benchmark::DoNotOptimize(t.GetNbRangeDatas());
            }
        }
        // Walk and GetEqual use this same table, so the last window must not stay set.
        t.SetKeyRange(0, nullptr, 0, nullptr, 0);
        state.SetItemsProcessed(state.iterations() * kCounts);
    };
    for (auto [op, run] :
         {std::pair<const char*, std::function<void(benchmark::State&)>>{"Walk", walk},
          {"GetEqual", getEqual},
          {"Insert", insert},
          {"RangeCount", rangeCount}}) {
        auto* bench = benchmark::RegisterBenchmark((prefix + op).c_str(), run);
        bench->Unit(benchmark::kMillisecond);
        if (realTime)
            bench->UseRealTime();
    }
}

} // namespace enginebench
