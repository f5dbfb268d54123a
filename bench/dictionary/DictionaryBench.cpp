// Dictionary lookups over the compiled dictionary: 10,000 lookups of entries by number (tables,
// fields, keys, links) and 10,000 lookups of tables and structures by name, each against a
// baseline measured in the same run: an ordered map of numbers and a walk of the tables
// comparing names.
#include "platform/dictionary/DDico.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int kLookups = 10000;

struct Samples {
    DDico dico{tx::dico::CompiledDictionary()};
    std::vector<uint32_t> numbers;
    std::vector<std::string> names;
    // Holds the pointers GetItem returned and does not own the entries. It is filled from the same
    // numbers the samples are drawn from, so both lookups by number search for the same entries.
    std::map<uint32_t, const DDicoBase*> orderedNumbers;

    Samples() {
        std::vector<uint32_t> allNumbers;
        std::vector<std::string> allNames;
        // Gathers the name and number of a table or structure, then the numbers of its variables.
        // A variable numbered 0 is left out, so it is never looked up.
        auto add = [&](const DRubricTable& t) {
            allNames.push_back(t.GetName().c_str());
            allNumbers.push_back(t.GetAccelerator());
            for (const auto& v : t.GetVariables())
                if (v->GetAccelerator() != 0)
                    allNumbers.push_back(v->GetAccelerator());
        };
        for (const auto& t : dico.GetTables())
            add(*t);
        for (const auto& t : dico.GetStructures())
            add(*t);
        for (uint32_t n : allNumbers)
            orderedNumbers[n] = dico.GetItem(n);
        // The fixed seed repeats the samples from run to run. Entries are drawn with replacement,
        // so one may come up several times.
        std::mt19937 random(13);
        // The upper bound is inclusive, hence the minus one. The list must not be empty: size() -
        // 1 would wrap to the largest size_t.
        std::uniform_int_distribution<size_t> pickNumber(0, allNumbers.size() - 1);
        std::uniform_int_distribution<size_t> pickName(0, allNames.size() - 1);
        for (int i = 0; i < kLookups; ++i) {
            numbers.push_back(allNumbers[pickNumber(random)]);
            names.push_back(allNames[pickName(random)]);
        }
    }
};

// Built on the first call. Each benchmark takes the reference before its loop, which keeps the
// setup out of the timing.
Samples& Data() {
    static Samples samples;
    return samples;
}

void ByNumber(benchmark::State& state) {
    Samples& s = Data();
    // One iteration is a pass over all 10,000 samples, so the time shown is per pass and the items
    // rate is per lookup.
    for (auto _ : state)
        for (uint32_t n : s.numbers)
            benchmark::DoNotOptimize(s.dico.GetItem(n));
    state.SetItemsProcessed(state.iterations() * kLookups);
}

void ByNumberOrderedMap(benchmark::State& state) {
    Samples& s = Data();
    for (auto _ : state)
        for (uint32_t n : s.numbers)
            benchmark::DoNotOptimize(s.orderedNumbers.find(n));
    state.SetItemsProcessed(state.iterations() * kLookups);
}

void ByName(benchmark::State& state) {
    Samples& s = Data();
    for (auto _ : state)
        for (const std::string& name : s.names)
            benchmark::DoNotOptimize(s.dico.FindRubric(name.c_str()));
    state.SetItemsProcessed(state.iterations() * kLookups);
}

void ByNameWalkingTheTables(benchmark::State& state) {
    Samples& s = Data();
    for (auto _ : state) {
        for (const std::string& name : s.names) {
            const DRubricTable* found = nullptr;
            // The lists are taken by address, so the braces copy no list. Tables come before
            // structures and the null test keeps the first match, so a table wins over a structure
            // of the same name.
            for (const auto* list : {&s.dico.GetTables(), &s.dico.GetStructures()})
                for (const auto& t : *list)
                    if (found == nullptr && std::strcmp(t->GetName().c_str(), name.c_str()) == 0)
                        found = t.get();
            benchmark::DoNotOptimize(found);
        }
    }
    state.SetItemsProcessed(state.iterations() * kLookups);
}

} // namespace

BENCHMARK(ByNumber);
BENCHMARK(ByNumberOrderedMap);
BENCHMARK(ByName);
BENCHMARK(ByNameWalkingTheTables);
BENCHMARK_MAIN();
