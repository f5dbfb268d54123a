// The table the engine benchmarks walk, read, insert into and count, whatever the storage:
// its dictionary, its records, and the engine's side of the four operations.
#pragma once

#include "platform/dictionary/DDico.h"
#include "platform/engine/EDataTable.h"
#include "platform/engine/ESchema.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace enginebench {

constexpr int kBatch = 10000;
constexpr int kCounts = 100;
constexpr int32_t kNumValues = 100000;

// Table layout: 0 Code text 12 (key 0, unique), 12 Num long (key 1), 16 Amount double,
// 24 Name text 40; 64 bytes stored. Table 100 is walked, 101 and 102 take inserts.
const tx::dico::DictionaryDesc& Dictionary();
void MakeRecord(unsigned char* rec, long i, int32_t num);
// The encoded key 1 value of a number.
std::string EncodeNum(int32_t n);

// A dossier whose table 100 holds `records` records, and the codes that point reads look for.
struct EngineWorld {
    std::string folder;
    std::unique_ptr<DDicoHandler> dico;
    std::unique_ptr<ESchema> schema;
    std::unique_ptr<EDataTable> walked;
    long records = 0;
    std::vector<std::string> probeCodes;

    ~EngineWorld();
    // Builds the dictionary in a temporary folder; `placement` is placement 0's folder or
    // server location (the folder itself when empty). Fills table 100 through the engine.
    void Build(long recordCount, const std::string& placement);
};

long RecordCount();

// The engine's side of each operation, named <prefix>Walk, GetEqual, Insert and RangeCount;
// timed by the wall clock when `realTime` (a server's work is not this process's processor
// time), else by this process's processor time.
void RegisterEngineBenchmarks(const std::string& prefix, EngineWorld& (*world)(), bool realTime);

} // namespace enginebench
