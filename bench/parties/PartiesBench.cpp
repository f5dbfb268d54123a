// A walk of 20,000 customers, each with two principal contacts, two address lines and a French
// bank account: records per second with the computed fields (which read the two contacts) and
// with the contacts left out.
#include "tables/base/Transaction.h"
#include "tables/parties/CClient.h"
#include "tables/parties/CContacts.h"
#include "tables/parties/PartyKeys.h"
#include "tests/support/BenchDossier.h"

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

constexpr int kCustomers = 20000;

// Fills the dossier on the first call and hands back the same one afterwards, so both walks read
// identical data and neither pays for the inserts in its timed loop.
tx::bench::Dossier& Filled() {
    static tx::bench::Dossier dossier;
    static bool filled = false;
    if (!filled) {
        filled = true;
        CClient clients;
        clients.MajAdressesDefaut = 0;
        CContacts contacts;
        // Opened on the customers before the first insert and finished after the last one, so the
        // 20,000 customers and 40,000 contacts are written between the two rather than timed or
        // committed customer by customer.
        TableTransaction transaction(clients);
        char code[11];
        for (int i = 0; i < kCustomers; ++i) {
            std::snprintf(code, sizeof code, "C%07d", i);
            clients.InitBuffer();
            auto r = clients.Rec();
            r.SetsCliCode(code);
            r.SetsCliRaisonSoc("Quincaillerie du Centre");
            r.SetAdresseFact("12 rue des Lilas\r\nZone artisanale");
            r.SetBanqueIBANPays(0, "FR");
            r.SetBanqueIBANCle(0, "76");
            r.SetBanqueIBANCompte(0, "30006000011234567890189");
            r.SetTotalFacture(1200);
            r.SetTotalRegle(200);
            clients.Insert();
            for (int principal = 0; principal < 2; ++principal) {
                contacts.InitBuffer();
                auto c = contacts.Rec();
                c.SetTypeTiers(tx::parties::kClient);
                // The contact is tied to its customer by the party type and the same code text the
                // customer was just given, so both must come from the same turn of the loop.
                c.SetCodeTiers(code);
                c.SetNom(principal == 0 ? "Martin" : "Durand");
                // Exactly one flag is set on each contact: Martin is the first principal and
                // Durand the second.
                c.SetbPrincipal1(principal == 0);
                c.SetbPrincipal2(principal == 1);
                contacts.Insert();
            }
        }
        transaction.Finish(true);
    }
    return dossier;
}

// Shared body of the two benchmarks. Only LireContacts differs between them, so the gap between
// their rates is the cost of the contacts.
void Walk(benchmark::State& state, bool withContacts) {
    Filled();
    CClient clients;
    // Set before GetFirst, so that the first record is already read under the chosen mode.
    clients.LireContacts = withContacts ? 1 : 0;
    int64_t records = 0;
    for (auto _ : state) {
        // A negative position ends the walk. The count goes on across iterations: three passes
        // over 20,000 customers give 60,000.
        for (int32_t pos = clients.GetFirst(); pos >= 0; pos = clients.GetNext())
            ++records;
    }
    // kIsRate divides the total by the elapsed time of the whole run, so the count must not be
    // reset or averaged per pass: 60,000 records in 1.5 seconds are reported as 40,000.
    state.counters["records_per_second"] =
        benchmark::Counter(double(records), benchmark::Counter::kIsRate);
}

void BM_WalkCustomersWithContacts(benchmark::State& state) {
    Walk(state, true);
}
void BM_WalkCustomersWithoutContacts(benchmark::State& state) {
    Walk(state, false);
}

BENCHMARK(BM_WalkCustomersWithContacts)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_WalkCustomersWithoutContacts)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
