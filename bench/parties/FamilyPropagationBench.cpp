// A customer family's new discount given to its 10,000 customers: the whole propagation (each
// customer locked, changed and rewritten, all in one transaction), against the baseline of the
// same walk rewriting each customer's discount directly in one transaction.
#include "dictionary/rec/FamCli.h"
#include "tables/base/Transaction.h"
#include "tables/parties/CClient.h"
#include "tables/parties/FamilyPropagation.h"
#include "tests/support/BenchDossier.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

namespace {

// Sets the number of customers inserted and the "members" counter, so the two agree when it is
// changed.
constexpr int kFamilyMembers = 10000;

// Both benchmarks call this before their timing loop. The first call fills the dossier, untimed,
// and later calls return the same static object, so discounts written by one benchmark are still
// there when the next one starts.
tx::bench::Dossier& FamilyOfTenThousand() {
    static tx::bench::Dossier dossier;
    static bool filled = false;
    if (!filled) {
        filled = true;
        CClient clients;
        clients.MajAdressesDefaut = 0;
        TableTransaction transaction(clients);
        char code[11];
        for (int i = 0; i < kFamilyMembers; ++i) {
            // An M and seven digits, such as M0000012 for i = 12: eight characters and the
            // terminator, within the 11 bytes of the buffer.
            std::snprintf(code, sizeof code, "M%07d", i);
            clients.InitBuffer();
            auto r = clients.Rec();
            r.SetsCliCode(code);
            r.SetsCliRaisonSoc("Boulangerie des Halles");
            r.SetCodeFamille("BOUL");
            clients.Insert();
        }
        transaction.Finish(true);
    }
    return dossier;
}

void PropagateDiscount(benchmark::State& state) {
    FamilyOfTenThousand();
    std::vector<unsigned char> record(tx::rec::FamCli::kBufferLength);
    // The family is a view over the vector's bytes, so the vector must outlive it. The bytes start
    // at zero and only the code and the discount are filled in.
    tx::rec::FamCli family(record.data());
    family.SetCodeFam("BOUL");
    // The braces clear every choice, so the discount is the one choice switched on.
    CClient::ChoixFamille choices{};
    choices.remise = true;
    double discount = 0;
    for (auto _ : state) {
        // The discount rises at each pass (1, 2, 3), so a pass never asks for the value the
        // previous one left.
        family.SetTauxRemise(discount += 1);
        benchmark::DoNotOptimize(tx::parties::PropagateCustomerFamily(family, choices, nullptr));
    }
    state.counters["members"] = kFamilyMembers;
}
BENCHMARK(PropagateDiscount)->Unit(benchmark::kMillisecond)->Iterations(3);

void RewriteDiscountBaseline(benchmark::State& state) {
    FamilyOfTenThousand();
    // Starting at 100 gives 101, 102 and 103, apart from the 1 to 3 of the propagation, so each
    // pass writes a value the records don't yet hold.
    double discount = 100;
    for (auto _ : state) {
        CClient clients;
        clients.LireContacts = 0;
        clients.MajAdressesDefaut = 0;
        clients.SetCurKey(4);
        // Seven bytes, the code followed by zeros, to match the length of 7 given to SetKeyRange.
        // The range is set before GetFirst starts the walk.
        const char family[7] = "BOUL";
        clients.SetKeyRange(4, family, 7, nullptr, 0);
        TableTransaction transaction(clients);
        discount += 1;
        for (int32_t pos = clients.GetFirst(); pos >= 0; pos = clients.GetNext()) {
            clients.Rec().SetTauxRemise(discount);
            clients.Update(pos);
        }
        transaction.Finish(true);
    }
}
BENCHMARK(RewriteDiscountBaseline)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
