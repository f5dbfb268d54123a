// Chaine against std::string on the same data in the same run: copying a shared text,
// appending one character at a time, and comparing and searching a million pairs of texts.
#include "core/Chaine.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// Sets both the size of the corpus and the items reported per iteration, so the rate of the pair
// benchmarks is in pairs per second.
constexpr int kPairs = 1'000'000;
constexpr int kAppendBytes = 100 * 1024;

// Deterministic texts of 8 to 40 bytes over a small alphabet (mixed case and accented letters),
// so that comparisons and searches find work to do past the first bytes.
struct Corpus {
    // The three vectors run in parallel: index i gives one pair and the needle to search for in
    // its left text.
    std::vector<std::string> left, right, needles;

    Corpus() {
        static const char kAlphabet[] = "abcdeABCDE\xE9\xC9\xE8 ";
        uint32_t seed = 12345;
        auto next = [&seed] {
            // The 32-bit arithmetic wraps, which is the modulus of this generator, and the fixed
            // seed repeats the sequence on each run. The low 8 bits are dropped because they
            // repeat after short periods in a generator of this kind.
            seed = seed * 1664525u + 1013904223u;
            return seed >> 8;
        };
        // The array size counts the closing NUL, so the index is taken modulo one less, 14. A NUL
        // inside a text would cut it short in Convert, which passes only a C string.
        auto text = [&](int len) {
            std::string s;
            for (int i = 0; i < len; ++i)
                s += kAlphabet[next() % (sizeof kAlphabet - 1)];
            return s;
        };
        for (int i = 0; i < kPairs; ++i) {
            // The length is 8 plus 0 to 32. The right text then repeats from 0 to all but one of
            // the left text's bytes and adds 1 to 8 random ones: with 20 bytes on the left, a
            // prefix of 12 and a tail of 5 give 17 bytes that can first differ at index 12.
            std::string a = text(8 + next() % 33);
            std::string b = a.substr(0, next() % a.size()) + text(1 + next() % 8);
            left.push_back(a);
            right.push_back(b);
            // Three characters out of 14 make 2,744 possible needles, while a text of 40 bytes has
            // only 38 places to match, so a search usually runs through the whole text without a
            // hit.
            needles.push_back(text(3));
        }
    }
};

// The corpus is built on the first call and shared afterwards. OverPairs calls this ahead of its
// timed loop, so generating the texts is not measured.
const Corpus& Data() {
    static const Corpus corpus;
    return corpus;
}

// Both string types are built from the same C string, so S needs a constructor taking one.
template <class S> std::vector<S> Convert(const std::vector<std::string>& texts) {
    std::vector<S> out;
    out.reserve(texts.size());
    for (const std::string& t : texts)
        out.emplace_back(t.c_str());
    return out;
}

// The case-insensitive order of Chaine::CompareNoCase on std::string, through the same table.
int CompareNoCase(const std::string& a, const std::string& b) {
    // Reading index size() is valid because c_str() ends with a NUL. For "ab" and "abc" n is 3,
    // and the last step compares the NUL with 'c'.
    const size_t n = std::min(a.size(), b.size()) + 1; // the shorter text's NUL takes part
    const char* pa = a.c_str();
    const char* pb = b.c_str();
    for (size_t i = 0; i < n; ++i) {
        if (pa[i] == pb[i])
            continue;
        // The unsigned index keeps accented bytes from reading before the table. The signed result
        // makes table values from 0x80 up negative, so they order before ASCII.
        const auto ma = static_cast<signed char>(tx::core::kUpperCase[(unsigned char)pa[i]]);
        const auto mb = static_cast<signed char>(tx::core::kUpperCase[(unsigned char)pb[i]]);
        if (ma != mb)
            return ma < mb ? -1 : 1;
    }
    // Reached when all compared positions fold alike, so only the length can still tell the texts
    // apart.
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

// ----- Copying a text -----

template <class S> void Copy(benchmark::State& state) {
    const S source(std::string(state.range(0), 'x').c_str());
    for (auto _ : state) {
        // The copy lives for one iteration, so its destruction is timed with it.
        S copy(source);
        benchmark::DoNotOptimize(copy);
    }
}
// Common std::string implementations hold 10 characters inside the object and need the heap for
// 1000, so the two lengths show both cases.
BENCHMARK_TEMPLATE(Copy, Chaine)->Arg(10)->Arg(1000)->Name("Copy/Chaine");
BENCHMARK_TEMPLATE(Copy, std::string)->Arg(10)->Arg(1000)->Name("Copy/std::string");

// ----- Appending -----

void AppendChaine(benchmark::State& state) {
    for (auto _ : state) {
        // Starting from an empty text each time makes all the growth up to 102,400 characters part
        // of the measure.
        Chaine s;
        for (int i = 0; i < kAppendBytes; ++i)
            s += static_cast<char>('a' + i % 26);
        benchmark::DoNotOptimize(s.c_str());
    }
    state.SetBytesProcessed(state.iterations() * kAppendBytes);
}
BENCHMARK(AppendChaine)->Name("Append/Chaine");

void AppendStd(benchmark::State& state) {
    for (auto _ : state) {
        std::string s;
        for (int i = 0; i < kAppendBytes; ++i)
            s += static_cast<char>('a' + i % 26);
        benchmark::DoNotOptimize(s.data());
    }
    state.SetBytesProcessed(state.iterations() * kAppendBytes);
}
BENCHMARK(AppendStd)->Name("Append/std::string");

// ----- Comparing and searching a million pairs -----

template <class S, class Op> void OverPairs(benchmark::State& state, Op op) {
    // The conversions come before the loop and stay out of the timing.
    const std::vector<S> left = Convert<S>(Data().left);
    const std::vector<S> right = Convert<S>(Data().right);
    const std::vector<S> needles = Convert<S>(Data().needles);
    for (auto _ : state) {
        // Summing the results makes the compiler keep each call; the total has no meaning of its
        // own.
        long sum = 0;
        for (int i = 0; i < kPairs; ++i)
            sum += op(left[i], right[i], needles[i]);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kPairs);
}

void CompareChaine(benchmark::State& state) {
    OverPairs<Chaine>(state,
                      [](const Chaine& a, const Chaine& b, const Chaine&) { return a.Compare(b); });
}
BENCHMARK(CompareChaine)->Name("Compare/Chaine")->Unit(benchmark::kMillisecond);

void CompareStd(benchmark::State& state) {
    OverPairs<std::string>(state, [](const std::string& a, const std::string& b,
                                     const std::string&) { return a.compare(b); });
}
BENCHMARK(CompareStd)->Name("Compare/std::string")->Unit(benchmark::kMillisecond);

void CompareNoCaseChaine(benchmark::State& state) {
    OverPairs<Chaine>(
        state, [](const Chaine& a, const Chaine& b, const Chaine&) { return a.CompareNoCase(b); });
}
BENCHMARK(CompareNoCaseChaine)->Name("CompareNoCase/Chaine")->Unit(benchmark::kMillisecond);

void CompareNoCaseStd(benchmark::State& state) {
    OverPairs<std::string>(state, [](const std::string& a, const std::string& b,
                                     const std::string&) { return CompareNoCase(a, b); });
}
BENCHMARK(CompareNoCaseStd)->Name("CompareNoCase/std::string")->Unit(benchmark::kMillisecond);

void FindChaine(benchmark::State& state) {
    OverPairs<Chaine>(
        state, [](const Chaine& a, const Chaine&, const Chaine& needle) { return a.Find(needle); });
}
BENCHMARK(FindChaine)->Name("Find/Chaine")->Unit(benchmark::kMillisecond);

void FindStd(benchmark::State& state) {
    OverPairs<std::string>(state,
                           [](const std::string& a, const std::string&, const std::string& needle) {
                               // A miss returns npos, which becomes -1 as a long.
                               return static_cast<long>(a.find(needle));
                           });
}
BENCHMARK(FindStd)->Name("Find/std::string")->Unit(benchmark::kMillisecond);

} // namespace
