// Per-call cost of the helpers every amount passes through. Each benchmark also reports the
// heap allocations per call (operator new is counted for the whole program), which must be 0
// for rounding, amount text and currency arithmetic.
#include "core/Currency.h"
#include "core/FormulaParser.h"
#include "core/NumberText.h"
#include "core/Rounding.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <vector>

namespace {

std::atomic<long long> g_allocations{0};

constexpr size_t kValues = 1 << 20; // cycled through; a run makes 10 M calls
constexpr int64_t kCalls = 10'000'000;

// Amounts with 2 to 6 decimals between -1e6 and 1e6, many of them on a decimal half.
const std::vector<double>& Amounts() {
    static const std::vector<double> values = [] {
        std::vector<double> v(kValues);
        uint64_t state = 88172645463325252ull;
        for (double& x : v) {
            state ^= state << 13, state ^= state >> 7, state ^= state << 17;
            const double cents = static_cast<double>(state % 200000001) - 100000000;
            x = (state & 1) ? cents / 100 + 0.005 : cents / 10000;
        }
        return v;
    }();
    return values;
}

void ReportAllocations(benchmark::State& state, long long before) {
    state.counters["allocs/call"] =
        benchmark::Counter(static_cast<double>(g_allocations.load() - before) /
                           static_cast<double>(state.iterations()));
}

void BM_RoundDecimals(benchmark::State& state) {
    const std::vector<double>& values = Amounts();
    const long long before = g_allocations.load();
    size_t i = 0;
    for (auto _ : state) {
        double v = values[i++ & (kValues - 1)];
        RoundDecimals(v, 2);
        benchmark::DoNotOptimize(v);
    }
    ReportAllocations(state, before);
}
BENCHMARK(BM_RoundDecimals)->Iterations(kCalls);

// Baseline: the usual binary rounding, which gets decimal halves wrong (2.675 -> 2.67).
void BM_BaselineBinaryRound(benchmark::State& state) {
    const std::vector<double>& values = Amounts();
    size_t i = 0;
    for (auto _ : state) {
        double v = std::round(values[i++ & (kValues - 1)] * 100) / 100;
        benchmark::DoNotOptimize(v);
    }
}
BENCHMARK(BM_BaselineBinaryRound)->Iterations(kCalls);

void BM_FormatNumberOfAmounts(benchmark::State& state) {
    const std::vector<double>& values = Amounts();
    const long long before = g_allocations.load();
    char text[128];
    size_t i = 0;
    for (auto _ : state) {
        const size_t n =
            FormatNumberTo(text, sizeof text, values[i++ & (kValues - 1)], 2, 32, ",", false);
        benchmark::DoNotOptimize(n);
        benchmark::DoNotOptimize(text);
    }
    ReportAllocations(state, before);
}
BENCHMARK(BM_FormatNumberOfAmounts)->Iterations(kCalls);

// Baseline: the C library's "%.2f" (binary halves to even, locale decimal point).
void BM_BaselineSnprintf(benchmark::State& state) {
    const std::vector<double>& values = Amounts();
    char text[128];
    size_t i = 0;
    for (auto _ : state) {
        const int n = std::snprintf(text, sizeof text, "%.2f", values[i++ & (kValues - 1)]);
        benchmark::DoNotOptimize(n);
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_BaselineSnprintf)->Iterations(kCalls);

// A line amount: quantity x unit price to 2 decimals, VAT at 19.6 %, divided back per unit.
void BM_CurrencyArithmetic(benchmark::State& state) {
    const std::vector<double>& values = Amounts();
    std::vector<ECurrency> amounts(4096);
    for (size_t k = 0; k < amounts.size(); ++k)
        amounts[k].SetDouble(values[k]);
    const ECurrency quantity("3.5");
    const long long before = g_allocations.load();
    size_t i = 0;
    for (auto _ : state) {
        ECurrency v = amounts[i++ & 4095];
        v.Multiply(quantity, 2);
        v.MultiplyByDouble(1.196);
        v.Divide(quantity);
        v.Round(2);
        benchmark::DoNotOptimize(v);
    }
    ReportAllocations(state, before);
    state.counters["operations/call"] = 4;
}
BENCHMARK(BM_CurrencyArithmetic)->Iterations(kCalls);

// Baseline: the same steps in double, rounded the binary way.
void BM_BaselineDoubleArithmetic(benchmark::State& state) {
    const std::vector<double>& values = Amounts();
    size_t i = 0;
    for (auto _ : state) {
        double v = std::round(values[i++ & 4095] * 3.5 * 100) / 100;
        v = std::round(v * 1.196 / 3.5 * 100) / 100;
        benchmark::DoNotOptimize(v);
    }
}
BENCHMARK(BM_BaselineDoubleArithmetic)->Iterations(kCalls);

// The price formula of an item with three dimensions, as the item card evaluates it.
void BM_FormulaPrice(benchmark::State& state) {
    CFormulaParser parser;
    parser.SetVariable(1, 2.5);
    parser.SetVariable(2, 1.2);
    parser.SetVariable(3, 0.8);
    const Chaine formula("(A*B*C)*x*12.5+SQRT(A^2+B^2)*4,2");
    int pos = 0;
    Chaine error;
    const long long before = g_allocations.load();
    for (auto _ : state) {
        const double v = parser.Calculate(formula, 1.0, pos, error, true);
        benchmark::DoNotOptimize(v);
    }
    ReportAllocations(state, before);
}
BENCHMARK(BM_FormulaPrice)->Iterations(1'000'000);

} // namespace

// Counting replacements of the global allocation functions; they pair malloc with free
// themselves, which the compiler cannot see through.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, size_t) noexcept {
    std::free(p);
}

BENCHMARK_MAIN();
