// Merging an HTML template with 10 000 records through the field collection, and sorting
// 1 000 000 records by a two-field key through CompareFields against std::sort on plain structs.
#include "fields/ErCollecField.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <vector>

namespace {

// A record with a field of every fixed-size kind (offsets in the comments).
struct FieldSpec {
    // The name serves both as the field's label in the template and, after "Rec.", as its key.
    const char* name;
    int16_t type;
    int size;
};
// The fields are packed end to end without padding, each offset being the sum of the sizes before
// it. Some values are therefore unaligned, such as Remise at 33.
constexpr FieldSpec kSpecs[] = {
    {"Code", 0, 12},     // 0
    {"Num", 1, 4},       // 12
    {"Prix", 2, 8},      // 16
    {"Jour", 4, 4},      // 24
    {"Heure", 5, 4},     // 28
    {"Actif", 19, 1},    // 32
    {"Remise", 12, 4},   // 33
    {"Taux", 20, 8},     // 37
    {"Solde", 29, 8},    // 45
    {"Compteur", 26, 8}, // 53
    {"Nature", 21, 1},   // 61
    {"Petit", 15, 2},    // 62
};
// Must stay equal to the sum of the sizes in kSpecs (62 + 2 = 64). It is both the stride between
// records and the size of the current-record buffer, so a new field without a larger value here
// would run past the end.
constexpr int kRecordSize = 64;

void BM_MergeHtml(benchmark::State& state) {
    const int records = static_cast<int>(state.range(0));
    std::vector<unsigned char> data(static_cast<size_t>(records) * kRecordSize);
    // The one record the fields point into. It must not be resized once they are bound, or their
    // pointers would dangle.
    std::vector<unsigned char> current(kRecordSize);
    RemplFieldAccess access;
    Chaine tmpl("<html><body><table>");
    int offset = 0;
    for (const FieldSpec& spec : kSpecs) {
        ErField field;
        field.SetType(spec.type, spec.size, false);
        field.SetName(Chaine(spec.name));
        field.SetData(current.data() + offset);
        access.AddField(Chaine("Rec.") + spec.name, field);
        // Adds one table row per field, for example <tr><td>Code</td><td>${Rec.Code}</td></tr>;
        // the name inside the braces must match the key given to AddField.
        tmpl += Chaine("<tr><td>") + spec.name + "</td><td>${Rec." + spec.name + "}</td></tr>";
        offset += spec.size;
    }
    tmpl += "</table></body></html>";
    // Fill the records through typed fields so that every value is valid for its type.
    std::mt19937 random(7);
    for (int r = 0; r < records; ++r) {
        unsigned char* rec = data.data() + static_cast<size_t>(r) * kRecordSize;
        int at = 0;
        for (const FieldSpec& spec : kSpecs) {
            auto buffer = CreateErBuffer(spec.type, spec.size, false);
            buffer->SetData(rec + at);
            buffer->SetInt64(static_cast<int64_t>(random() % 100000));
            // Replaces the number just set with a text holding <, > and &, characters that have a
            // meaning in HTML.
            if (spec.type == 0)
                buffer->SetChaine(Chaine("Client <") + Chaine().SetLong(r) + "> & Co");
            at += spec.size;
        }
    }
    RemplEngine engine;
    engine.SetFieldAccess(&access);
    // Parsed once, outside the timed loop, so the benchmark measures rendering alone.
    engine.ParseHtml(tmpl, Chaine("${*}"));
    Chaine out;
    for (auto _ : state) {
        for (int r = 0; r < records; ++r) {
            // Overwriting the bound buffer moves all twelve fields to the next record without
            // setting their pointers again.
            std::memcpy(current.data(), data.data() + static_cast<size_t>(r) * kRecordSize,
                        kRecordSize);
            engine.Render(out, nullptr);
            benchmark::DoNotOptimize(out.c_str());
        }
    }
    state.SetItemsProcessed(state.iterations() * records);
}
BENCHMARK(BM_MergeHtml)->Arg(10000)->Unit(benchmark::kMillisecond);

struct Plain {
    int32_t num;
    char code[12];
};

// The fixed seed gives both sorts the same rows. With only 1,000 values of num, a million rows
// hold about 1,000 of each, so the code often decides the order.
std::vector<Plain> SortInput(int n) {
    std::mt19937 random(11);
    std::vector<Plain> rows(static_cast<size_t>(n));
    for (Plain& row : rows) {
        row.num = static_cast<int32_t>(random() % 1000);
        // The longest result fits exactly: K, the ten digits of 4294967295 and the terminator make
        // 12 bytes.
        std::snprintf(row.code, sizeof row.code, "K%09u", static_cast<unsigned>(random()));
    }
    return rows;
}

void BM_SortPlainStructs(benchmark::State& state) {
    const std::vector<Plain> input = SortInput(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        // Sorting works in place, so each iteration needs a fresh unsorted copy. Both sorts
        // include this copy in their time.
        std::vector<Plain> rows = input;
        std::sort(rows.begin(), rows.end(), [](const Plain& a, const Plain& b) {
            if (a.num != b.num)
                return a.num < b.num;
            return std::strcmp(a.code, b.code) < 0;
        });
        benchmark::DoNotOptimize(rows.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SortPlainStructs)->Arg(1000000)->Unit(benchmark::kMillisecond);

void BM_SortCompareFields(benchmark::State& state) {
    const std::vector<Plain> input = SortInput(static_cast<int>(state.range(0)));
    // Four fields are made once and pointed at the two rows in each comparison, which avoids
    // building fields inside the sort. The comparator thus changes shared state and would not suit
    // a parallel sort.
    ErField leftNum, leftCode, rightNum, rightCode;
    leftNum.SetType(1, 4, false);
    rightNum.SetType(1, 4, false);
    leftCode.SetType(0, 12, false);
    rightCode.SetType(0, 12, false);
    for (auto _ : state) {
        std::vector<Plain> rows = input;
        std::sort(rows.begin(), rows.end(), [&](const Plain& a, const Plain& b) {
            leftNum.SetData(const_cast<int32_t*>(&a.num));
            rightNum.SetData(const_cast<int32_t*>(&b.num));
            // Unequal numbers settle the order at once; equal ones fall through to the codes, so
            // (5, K000000001) comes before (5, K000000002). This is the same order as in
            // BM_SortPlainStructs.
            if (CompareFields(leftNum, kCmpNotEqual, rightNum))
                return CompareFields(leftNum, kCmpLess, rightNum);
            leftCode.SetData(const_cast<char*>(a.code));
            rightCode.SetData(const_cast<char*>(b.code));
            return CompareFields(leftCode, kCmpLess, rightCode);
        });
        benchmark::DoNotOptimize(rows.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SortCompareFields)->Arg(1000000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
