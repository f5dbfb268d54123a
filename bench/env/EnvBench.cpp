// Dates, amounts and timestamps in bulk: formatting and parsing a million dates and amounts,
// and converting a million timestamps through a zone with its year cache. Each of our routines
// is measured beside the C library's counterpart on the same values in the same run, and every
// benchmark counts the heap allocations it makes per call.
#include "core/NumberText.h"
#include "env/DateFmt.h"
#include "env/DateText.h"
#include "env/TimeStamp.h"
#include "env/TimeZone.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <new>
#include <random>
#include <vector>

namespace {
// Counts the calls to the global operator new made anywhere in the process. It is never reset, so
// a benchmark reads it before and after its work and reports the difference. Relaxed ordering is
// enough because only the total matters; it orders no other memory.
std::atomic<long> g_allocations{0};
} // namespace

// Replaces the global allocator for the whole program. The standard library's default array and
// nothrow forms forward here, so they are counted too, while memory that the C library takes
// directly from malloc is not.
void* operator new(size_t n) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc may return null for zero bytes, yet operator new must return a usable pointer, so an
    // empty request asks for one byte.
    if (void* p = std::malloc(n ? n : 1))
        return p;
    throw std::bad_alloc();
}
// Must be replaced together with operator new: the memory comes from malloc and has to go back
// through free.
void operator delete(void* p) noexcept {
    std::free(p);
}
// The sized form, which compilers may call from C++14 on; the size is not needed because free
// finds it itself.
void operator delete(void* p, size_t) noexcept {
    std::free(p);
}

namespace {

constexpr int kCount = 1000000;

// Builds the dates on the first call and shares them afterwards. The fixed seed gives each run the
// same values. Callers fetch them before reading the allocation counter, so that building the
// vector is not charged to the routine being measured.
const std::vector<sDate>& Dates() {
    static const std::vector<sDate> dates = [] {
        std::vector<sDate> v;
        v.reserve(kCount);
        std::mt19937 rng(7);
        int64_t base = sDate(1, 1, 1990).GetDayNumber();
        for (int i = 0; i < kCount; ++i) {
            sDate d;
            // Draws one of 20,000 consecutive days starting with 1 January 1990, so the last
            // possible day falls in October 2044.
            d.SetDayNumber(base + rng() % 20000);
            v.push_back(d);
        }
        return v;
    }();
    return dates;
}

// Works like Dates(), with its own fixed seed: the formatting and the parsing benchmark see the
// same amounts.
const std::vector<double>& Amounts() {
    static const std::vector<double> amounts = [] {
        std::vector<double> v;
        v.reserve(kCount);
        std::mt19937 rng(11);
        // Each amount has two decimals and lies between -200000.00 and 799999.99, so both signs
        // occur. A draw of 12345678, for example, gives 123456.78 - 200000 = -76543.22.
        for (int i = 0; i < kCount; ++i)
            v.push_back(static_cast<double>(rng() % 100000000) / 100.0 - 200000.0);
        return v;
    }();
    return amounts;
}

// Made once and fetched before the timed loops, so the cost of constructing the format stays out
// of the figures.
const DateFmt& FrenchDate() {
    static const DateFmt fmt(Chaine("dd/MM/yyyy"), 1036);
    return fmt;
}

// Divides the allocations since `before` by `calls`. The window spans the caller's whole timed
// loop, so where a C library counterpart runs in the same loop, its calls to operator new would
// count as well.
void SetAllocations(benchmark::State& state, long before, int64_t calls) {
    state.counters["allocs/call"] =
        static_cast<double>(g_allocations.load() - before) / static_cast<double>(calls);
}

// Our pattern formatting against strftime over the same million dates, timed in one run.
void BM_FormatDates(benchmark::State& state) {
    const std::vector<sDate>& dates = Dates();
    const DateFmt& fmt = FrenchDate();
    char buf[32];
    double ours = 0, theirs = 0;
    long allocs = 0;
    for (auto _ : state) {
        long before = g_allocations.load();
        auto t0 = std::chrono::steady_clock::now();
        for (const sDate& d : dates)
            benchmark::DoNotOptimize(FormatDateTo(buf, sizeof buf, d, fmt));
        auto t1 = std::chrono::steady_clock::now();
        // Read before the strftime loop starts, so only our formatting is counted here.
        allocs += g_allocations.load() - before;
        for (const sDate& d : dates) {
            std::tm tm{};
            // std::tm counts months from 0 and years from 1900: 15/03/2024 becomes 15, 2, 124. The
            // weekday stays zero, which the pattern does not use.
            tm.tm_mday = d.day, tm.tm_mon = d.month - 1, tm.tm_year = d.year - 1900;
            benchmark::DoNotOptimize(std::strftime(buf, sizeof buf, "%d/%m/%Y", &tm));
        }
        auto t2 = std::chrono::steady_clock::now();
        // The time in the benchmark's own table covers both loops together; these two sums are
        // what separates ours from the C library's.
        ours += std::chrono::duration<double, std::nano>(t1 - t0).count();
        theirs += std::chrono::duration<double, std::nano>(t2 - t1).count();
    }
    // Each iteration handles the full set, so 3 iterations make 3,000,000 calls per side.
    double calls = static_cast<double>(state.iterations()) * kCount;
    state.counters["ours ns/call"] = ours / calls;
    state.counters["strftime ns/call"] = theirs / calls;
    // Below 1 means that our routine took less time than strftime.
    state.counters["ours/strftime"] = ours / theirs;
    state.counters["allocs/call"] = static_cast<double>(allocs) / calls;
}
BENCHMARK(BM_FormatDates)->Unit(benchmark::kMillisecond)->Iterations(3);

// Formats through the call that returns a text object, where BM_FormatDates writes into a caller's
// buffer; comparing their allocs/call shows what the returned object costs.
void BM_FormatDateText(benchmark::State& state) {
    const std::vector<sDate>& dates = Dates();
    const DateFmt& fmt = FrenchDate();
    long before = g_allocations.load();
    for (auto _ : state)
        for (const sDate& d : dates)
            benchmark::DoNotOptimize(d.Format(fmt));
    SetAllocations(state, before, state.iterations() * kCount);
    state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_FormatDateText)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ParseDates(benchmark::State& state) {
    const std::vector<sDate>& dates = Dates();
    const DateFmt& fmt = FrenchDate();
    // The texts are prepared from the same dates before the counter is read, so neither their
    // formatting nor their storage enters the results.
    std::vector<Chaine> texts;
    texts.reserve(kCount);
    for (const sDate& d : dates)
        texts.push_back(d.Format(fmt));
    double ours = 0, theirs = 0;
    long before = g_allocations.load();
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        for (const Chaine& text : texts) {
            sDate d;
            benchmark::DoNotOptimize(d.Parse(text, fmt));
        }
        auto t1 = std::chrono::steady_clock::now();
        for (const Chaine& text : texts) {
            // Cleared for each text, because strptime sets only the fields its pattern names.
            std::tm tm{};
            benchmark::DoNotOptimize(strptime(text.c_str(), "%d/%m/%Y", &tm));
        }
        auto t2 = std::chrono::steady_clock::now();
        ours += std::chrono::duration<double, std::nano>(t1 - t0).count();
        theirs += std::chrono::duration<double, std::nano>(t2 - t1).count();
    }
    double calls = static_cast<double>(state.iterations()) * kCount;
    state.counters["ours ns/call"] = ours / calls;
    state.counters["strptime ns/call"] = theirs / calls;
    state.counters["ours/strptime"] = ours / theirs;
    SetAllocations(state, before, state.iterations() * kCount);
}
BENCHMARK(BM_ParseDates)->Unit(benchmark::kMillisecond)->Iterations(3);

// Both sides write two decimals into the same stack buffer. They do not produce identical text:
// ours is given a comma, while snprintf uses the point of the C locale.
void BM_FormatAmounts(benchmark::State& state) {
    const std::vector<double>& amounts = Amounts();
    char buf[64];
    double ours = 0, theirs = 0;
    long before = g_allocations.load();
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        for (double v : amounts)
            benchmark::DoNotOptimize(FormatNumberTo(buf, sizeof buf, v, 2, 32, ",", false));
        auto t1 = std::chrono::steady_clock::now();
        for (double v : amounts)
            benchmark::DoNotOptimize(std::snprintf(buf, sizeof buf, "%.2f", v));
        auto t2 = std::chrono::steady_clock::now();
        ours += std::chrono::duration<double, std::nano>(t1 - t0).count();
        theirs += std::chrono::duration<double, std::nano>(t2 - t1).count();
    }
    double calls = static_cast<double>(state.iterations()) * kCount;
    state.counters["ours ns/call"] = ours / calls;
    state.counters["snprintf ns/call"] = theirs / calls;
    state.counters["ours/snprintf"] = ours / theirs;
    SetAllocations(state, before, state.iterations() * kCount);
}
BENCHMARK(BM_FormatAmounts)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ParseAmounts(benchmark::State& state) {
    const std::vector<double>& amounts = Amounts();
    std::vector<std::string> texts;
    texts.reserve(kCount);
    char buf[64];
    for (double v : amounts) {
        // Passes a point where BM_FormatAmounts passes a comma: strtod must be able to read the
        // whole text, and the program stays in the C locale it starts in.
        size_t n = FormatNumberTo(buf, sizeof buf, v, 2, 32, ".", false);
        texts.emplace_back(buf, n);
    }
    double ours = 0, theirs = 0;
    long before = g_allocations.load();
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        for (const std::string& t : texts)
            benchmark::DoNotOptimize(ParseNumberWith(t.c_str(), ".,", 0, nullptr));
        auto t1 = std::chrono::steady_clock::now();
        for (const std::string& t : texts)
            benchmark::DoNotOptimize(std::strtod(t.c_str(), nullptr));
        auto t2 = std::chrono::steady_clock::now();
        ours += std::chrono::duration<double, std::nano>(t1 - t0).count();
        theirs += std::chrono::duration<double, std::nano>(t2 - t1).count();
    }
    double calls = static_cast<double>(state.iterations()) * kCount;
    state.counters["ours ns/call"] = ours / calls;
    state.counters["strtod ns/call"] = theirs / calls;
    state.counters["ours/strtod"] = ours / theirs;
    SetAllocations(state, before, state.iterations() * kCount);
}
BENCHMARK(BM_ParseAmounts)->Unit(benchmark::kMillisecond)->Iterations(3);

// UTC instants to local parts and local parts back to UTC in a zone with daylight saving.
void BM_ZoneConversions(benchmark::State& state) {
    ETimeZone ect(9);
    std::vector<ETimeStamp> stamps;
    stamps.reserve(kCount);
    // A 64-bit generator is needed because the range of offsets below, about 3.15e15, is far
    // beyond 32 bits.
    std::mt19937_64 rng(3);
    ETimeStamp start;
    start.Set(2015, 1, 1, 0, 0, 0, 0, ETimeZone::UTC());
    // Spreads the instants over 3,650 days from the start of 2015. The factor 864000000000 is one
    // day in units of 100 ns (86,400 s x 10,000,000).
    for (int i = 0; i < kCount; ++i)
        stamps.emplace_back(start.Value() +
                            static_cast<int64_t>(rng() % (10ULL * 365 * 864000000000ULL)));
    double toLocal = 0, toUtc = 0;
    long before = g_allocations.load();
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        for (const ETimeStamp& t : stamps)
            benchmark::DoNotOptimize(t.ToParts(ect));
        auto t1 = std::chrono::steady_clock::now();
        for (const ETimeStamp& t : stamps) {
            // The UTC parts are reused as if they were local time in `ect`, so `back` is generally
            // not the original instant. They may also name an hour that a clock change skips or
            // repeats. The cost of this ToParts call is included in the parts->UTC figure.
            ETimeStampParts p = t.ToParts(ETimeZone::UTC());
            ETimeStamp back;
            back.Set(p, ect);
            benchmark::DoNotOptimize(back);
        }
        auto t2 = std::chrono::steady_clock::now();
        toLocal += std::chrono::duration<double, std::nano>(t1 - t0).count();
        toUtc += std::chrono::duration<double, std::nano>(t2 - t1).count();
    }
    double calls = static_cast<double>(state.iterations()) * kCount;
    state.counters["UTC->local ns/call"] = toLocal / calls;
    state.counters["parts->UTC ns/call"] = toUtc / calls;
    // `ect` serves both loops and all iterations, so this shows how many years its cache holds at
    // the end.
    state.counters["cached years"] = ect.CachedYears();
    SetAllocations(state, before, state.iterations() * kCount);
}
BENCHMARK(BM_ZoneConversions)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
