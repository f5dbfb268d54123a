// Sorted maps against the standard containers on the same 100,000 keys: inserts in random and
// ascending order, then lookups in random order. Integer keys compare FSortedMap with std::map
// and a sorted std::vector; text keys compare FDictionnary with std::map<std::string>.
#include "core/Dictionnary.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <map>
#include <numeric>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int kKeys = 100'000;

// One order of the same keys, as integers, standard strings and Chaine texts.
struct KeySet {
    // Index i is the same key in all three vectors. The constructor fills the texts by walking
    // ints, so their order is the order of the integers at that moment.
    std::vector<uint32_t> ints;
    std::vector<std::string> texts;
    std::vector<Chaine> chaines;

    explicit KeySet(std::vector<uint32_t> keys) : ints(std::move(keys)) {
        // The loop reads ints and not the parameter, whose content has been moved away.
        for (uint32_t v : ints) {
            char buf[16];
            // Ten digits hold the largest 32-bit value, and with the K and the NUL the text takes
            // 12 of the 16 bytes. The zero padding makes byte order follow numeric order:
            // K0000000042 comes before K0000000100, whereas K42 would come after K100. Ascending
            // integers therefore give ascending texts too.
            std::snprintf(buf, sizeof buf, "K%010u", v);
            texts.emplace_back(buf);
            chaines.emplace_back(buf);
        }
    }
};

// Takes the keys by value, so the caller's vector keeps its order. The fixed seed gives a build
// the same order on each run.
std::vector<uint32_t> Shuffled(std::vector<uint32_t> keys, unsigned seed) {
    std::shuffle(keys.begin(), keys.end(), std::mt19937(seed));
    return keys;
}

// Distinct keys spread over the whole range.
std::vector<uint32_t> Spread() {
    std::vector<uint32_t> keys(kKeys);
    std::iota(keys.begin(), keys.end(), 0u);
    for (uint32_t& v : keys) {
        // Multiplying by an odd number modulo 2^32 is one to one, so the keys stay distinct: 0, 1
        // and 2 become 0, 2654435761 and 1013904226.
        v *= 2654435761u;
    }
    return keys;
}

const KeySet& RandomKeys() {
    static const KeySet keys(Shuffled(Spread(), 12345));
    return keys;
}

const KeySet& AscendingKeys() {
    static const KeySet keys = [] {
        std::vector<uint32_t> k = Spread();
        // Sorting has to come before the KeySet is made, since the texts are written in the order
        // of the integers.
        std::sort(k.begin(), k.end());
        return KeySet(std::move(k));
    }();
    return keys;
}

// The same keys in another random order, for lookups.
const KeySet& LookupKeys() {
    // A different seed from RandomKeys gives another order, but the set of keys is the same. The
    // lookup benchmarks rely on this: each key they ask for has been inserted.
    static const KeySet keys(Shuffled(Spread(), 678));
    return keys;
}

// Benchmark argument: 0 random order, 1 ascending order.
const KeySet& Order(const benchmark::State& state) {
    // Reads the first benchmark argument, so a benchmark that calls this must be registered with
    // Arg.
    return state.range(0) != 0 ? AscendingKeys() : RandomKeys();
}

// ----- Integer keys -----

void BM_Insert_FSortedMap(benchmark::State& state) {
    // Fetched ahead of the loop, so building the key set is not timed.
    const auto& keys = Order(state).ints;
    for (auto _ : state) {
        // A new map for each iteration makes each insert meet an absent key; destroying the map is
        // part of the time.
        FSortedMap<uint32_t, uint32_t> map;
        for (uint32_t k : keys) {
            map.SetAt(k, k);
        }
        benchmark::DoNotOptimize(map.GetCount());
    }
}

void BM_Insert_StdMap(benchmark::State& state) {
    const auto& keys = Order(state).ints;
    for (auto _ : state) {
        std::map<uint32_t, uint32_t> map;
        for (uint32_t k : keys) {
            map[k] = k;
        }
        benchmark::DoNotOptimize(map.size());
    }
}

void BM_Insert_SortedVector(benchmark::State& state) {
    const auto& keys = Order(state).ints;
    for (auto _ : state) {
        std::vector<std::pair<uint32_t, uint32_t>> vec;
        for (uint32_t k : keys) {
            // Finds the first entry whose key is not less than k, the place that keeps the vector
            // sorted. With 3 and 8 stored, 5 goes in front of 8. Ascending keys land at the end
            // and move nothing, while random ones shift all the entries behind them.
            auto at = std::lower_bound(vec.begin(), vec.end(), k,
                                       [](const auto& p, uint32_t key) { return p.first < key; });
            // The test for the end must come first, because the end iterator cannot be
            // dereferenced. A key already present would be left as it is.
            if (at == vec.end() || at->first != k) {
                vec.insert(at, {k, k});
            }
        }
        benchmark::DoNotOptimize(vec.size());
    }
}

void BM_Lookup_FSortedMap(benchmark::State& state) {
    FSortedMap<uint32_t, uint32_t> map;
    // Filled once before the timed loop, which then only reads.
    for (uint32_t k : AscendingKeys().ints) {
        map.SetAt(k, k);
    }
    for (auto _ : state) {
        uint64_t sum = 0;
        for (uint32_t k : LookupKeys().ints) {
            // The cast makes the value unsigned before it is widened; a signed result would be
            // sign-extended for keys from 2^31 up. The 64-bit sum cannot overflow with 100,000
            // values below 2^32.
            sum += static_cast<uint32_t>(map.Find(k, 0));
        }
        benchmark::DoNotOptimize(sum);
    }
}

void BM_Lookup_StdMap(benchmark::State& state) {
    std::map<uint32_t, uint32_t> map;
    for (uint32_t k : AscendingKeys().ints) {
        map[k] = k;
    }
    for (auto _ : state) {
        uint64_t sum = 0;
        for (uint32_t k : LookupKeys().ints) {
            // Dereferenced without a test against end(), which holds only while the lookup keys
            // are a permutation of the inserted ones.
            sum += map.find(k)->second;
        }
        benchmark::DoNotOptimize(sum);
    }
}

void BM_Lookup_SortedVector(benchmark::State& state) {
    std::vector<std::pair<uint32_t, uint32_t>> vec;
    for (uint32_t k : AscendingKeys().ints) {
        // Appending without a search leaves the vector sorted only because the keys arrive in
        // ascending order, and lower_bound depends on that.
        vec.emplace_back(k, k);
    }
    for (auto _ : state) {
        uint64_t sum = 0;
        for (uint32_t k : LookupKeys().ints) {
            auto at = std::lower_bound(vec.begin(), vec.end(), k,
                                       [](const auto& p, uint32_t key) { return p.first < key; });
            // The key is present, so the position found is its own entry and not merely the next
            // larger one.
            sum += at->second;
        }
        benchmark::DoNotOptimize(sum);
    }
}

// ----- Text keys -----

void BM_TextInsert_FDictionnary(benchmark::State& state) {
    const auto& keys = Order(state).chaines;
    for (auto _ : state) {
        FDictionnary<int> map;
        for (const Chaine& k : keys) {
            map.SetAt(k, 1);
        }
        benchmark::DoNotOptimize(map.GetCount());
    }
}

void BM_TextInsert_StdMap(benchmark::State& state) {
    const auto& keys = Order(state).texts;
    for (auto _ : state) {
        std::map<std::string, int> map;
        for (const std::string& k : keys) {
            map[k] = 1;
        }
        benchmark::DoNotOptimize(map.size());
    }
}

void BM_TextLookup_FDictionnary(benchmark::State& state) {
    FDictionnary<int> map;
    for (const Chaine& k : AscendingKeys().chaines) {
        map.SetAt(k, 1);
    }
    // Taken before the loop, so writing the lookup texts is not timed.
    const auto& lookups = LookupKeys().chaines;
    for (auto _ : state) {
        int64_t sum = 0;
        for (const Chaine& k : lookups) {
            sum += map.Find(k, 0);
        }
        benchmark::DoNotOptimize(sum);
    }
}

void BM_TextLookup_StdMap(benchmark::State& state) {
    std::map<std::string, int> map;
    for (const std::string& k : AscendingKeys().texts) {
        map[k] = 1;
    }
    const auto& lookups = LookupKeys().texts;
    for (auto _ : state) {
        int64_t sum = 0;
        for (const std::string& k : lookups) {
            // Each stored value is 1, so a pass over the 100,000 keys sums to 100,000.
            sum += map.find(k)->second;
        }
        benchmark::DoNotOptimize(sum);
    }
}

// The inserts run once per order, 0 and 1. The lookups take no argument, as they fill in ascending
// order and search in one fixed random order.
BENCHMARK(BM_Insert_FSortedMap)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Insert_StdMap)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Insert_SortedVector)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Lookup_FSortedMap)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Lookup_StdMap)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Lookup_SortedVector)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TextInsert_FDictionnary)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TextInsert_StdMap)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TextLookup_FDictionnary)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TextLookup_StdMap)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
