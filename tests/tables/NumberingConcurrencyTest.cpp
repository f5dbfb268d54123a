// Several processes number documents of one kind in one dossier at once: every number is handed
// out once, none is skipped, and a process killed while it holds the company record's lock
// stops nobody else.
#include "tables/company/CSociete.h"

#include "platform/engine/Session.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TablesFixture.h"

#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr int kProcesses = 8;
constexpr int kPerProcess = 500;
constexpr int kKind = 23;

class NumberingConcurrencyTest : public TablesFixture {};

TEST_F(NumberingConcurrencyTest, ProcessesNeverShareOrSkipANumber) {
    {
        CSociete societe;
        ASSERT_GE(societe.ReadSociete(), 0);
    }
    // A process that dies while holding the lock, inside its write transaction.
    ChildProcess holder([&](const std::function<void()>& ready) {
        OpenDossier();
        CSociete societe;
        int32_t pos = societe.ReadSociete();
        if (pos < 0 || !societe.Lock(pos, true) || !societe.StartTransaction())
            return 1;
        ready();
        WaitToBeKilled();
    });
    ASSERT_TRUE(holder.WaitReady());

    std::vector<std::unique_ptr<ChildProcess>> workers;
    for (int w = 0; w < kProcesses; ++w) {
        const std::string out = folder + "/numbers" + std::to_string(w);
        workers.push_back(std::make_unique<ChildProcess>([&, out](const std::function<void()>&) {
            OpenDossier();
            CSociete societe;
            if (societe.ReadSociete() < 0)
                return 2;
            std::ofstream file(out);
            for (int i = 0; i < kPerProcess; ++i) {
                sNumeroPiece n;
                if (!societe.GetNextNumPiece(nullptr, kKind, &n, true))
                    return 3;
                file << n.numero << '\n';
            }
            return file.good() ? 0 : 4;
        }));
    }
    holder.Kill();
    for (auto& worker : workers)
        EXPECT_EQ(worker->Wait(300), 0);

    std::set<int32_t> numbers;
    for (int w = 0; w < kProcesses; ++w) {
        std::ifstream file(folder + "/numbers" + std::to_string(w));
        for (int32_t n; file >> n;)
            EXPECT_TRUE(numbers.insert(n).second) << n << " handed out twice";
    }
    ASSERT_EQ(numbers.size(), size_t(kProcesses * kPerProcess));
    EXPECT_EQ(*numbers.begin(), 1);
    EXPECT_EQ(*numbers.rbegin(), kProcesses * kPerProcess) << "no number skipped";
    CSociete societe;
    ASSERT_GE(societe.ReadSociete(), 0);
    sNumeroPiece counter;
    ASSERT_TRUE(societe.GetCompteur(kKind, counter));
    EXPECT_EQ(counter.numero, kProcesses * kPerProcess);
}

} // namespace
