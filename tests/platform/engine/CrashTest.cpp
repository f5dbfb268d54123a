// Crash safety: a child process runs transactions of inserts and updates and is killed at
// random moments. After each kill the database must hold every transaction that committed,
// whole, and nothing of the one that was cut short, and pass the storage's integrity check;
// the same when the transactions are the batches of one long transaction (CommitBatch).
#include "ProcessHelpers.h"
#include "TestDictionary.h"

#include "platform/engine/EDataTable.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <thread>

using namespace enginetest;

namespace {

constexpr int kRecordsPerTransaction = 20;
constexpr int kKills = 25;

int32_t Num(const EDataTable& t) {
    int32_t n;
    std::memcpy(&n, t.GetBuffer() + kNum, 4);
    return n;
}

void Put(EDataTable& t, const std::string& code, int32_t num) {
    t.InitBuffer();
    std::strncpy(reinterpret_cast<char*>(t.GetBuffer()), code.c_str(), 9);
    std::memcpy(t.GetBuffer() + kNum, &num, 4);
}

// The writer: transaction n inserts its records, rewrites the previous transaction's records
// with number n, and moves the counter record to n; it reports each commit with one byte. With
// `batches`, each transaction is a batch of one transaction that never ends.
void Writer(ESchema& schema, int report, bool batches) {
    EDataTable t(int(kTable), &schema);
    char key[10] = "counter";
    if (t.GetEqual(0, key, 10) < 0)
        return;
    if (batches)
        t.StartTransaction();
    for (int32_t n = Num(t) + 1;; ++n) {
        if (!batches)
            t.StartTransaction();
        for (int i = 0; i < kRecordsPerTransaction; ++i) {
            Put(t, std::to_string(n) + "-" + std::to_string(i), n);
            t.Insert();
        }
        t.SetKeyRange(1, nullptr, 0, nullptr, 0);
        int32_t previous = n - 1;
        t.SetKeyRange(1, &previous, 4, nullptr, 0);
        for (int32_t p = t.GetFirst(); p >= 0; p = t.GetNext()) {
            std::memcpy(t.GetBuffer() + kNum, &n, 4);
            t.Update();
        }
        t.SetKeyRange(1, nullptr, 0, nullptr, 0);
        t.GetEqual(0, key, 10);
        std::memcpy(t.GetBuffer() + kNum, &n, 4);
        t.Update();
        if ((batches ? t.CommitBatch() : t.CloseTransaction()) && write(report, "c", 1) != 1)
            return;
    }
}

// Bytes waiting in a pipe, read without blocking.
int64_t Drain(int fd) {
    int64_t n = 0;
    char buf[256];
    int flags = fcntl(fd, F_GETFL);
    fcntl(fd, F_SETFL, flags | O_NONBLOCK);
    for (ssize_t got; (got = read(fd, buf, sizeof buf)) > 0;)
        n += got;
    fcntl(fd, F_SETFL, flags);
    return n;
}

class KilledWriters : public ::testing::TestWithParam<Store> {
protected:
    void KillWriters(bool batches);

    Fixture fx{GetParam()};
};

} // namespace

void KilledWriters::KillWriters(bool batches) {
    {
        EDataTable t(int(kTable), &fx.Schema());
        Put(t, "counter", 0);
        ASSERT_GE(t.Insert(), 0);
    }
    std::mt19937 random(20261214);
    int32_t reached = 0;
    int commits[2];
    ASSERT_EQ(pipe(commits), 0);
    int64_t acknowledged = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        pid_t child = RunChild([&] { Writer(fx.Schema(), commits[1], batches); });
        // Kill at a random moment once the writer is under way.
        char byte;
        ASSERT_EQ(read(commits[0], &byte, 1), 1);
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 40000));
        KillChild(child);
        acknowledged += 1 + Drain(commits[0]);

        EDataTable t(int(kTable), &fx.Schema());
        ASSERT_TRUE(t.IsOpen());
        ASSERT_EQ(t.CheckFile(), tx::engine::kOk);
        char key[10] = "counter";
        ASSERT_GE(t.GetEqual(0, key, 10), 0);
        int32_t n = Num(t);
        ASSERT_GE(n, reached);
        ASSERT_GE(n, acknowledged) << "a commit that was reported done was lost";
        reached = n;
        // Every committed transaction's records carry the last number; none beyond.
        EXPECT_EQ(t.GetNbDatas(false), 1 + int64_t(n) * kRecordsPerTransaction);
        if (n > 0) {
            t.SetKeyRange(1, &n, 4, nullptr, 0);
            EXPECT_EQ(t.GetNbRangeDatas(), 1 + int64_t(n) * kRecordsPerTransaction);
        }
    }
    close(commits[0]);
    close(commits[1]);
    RecordProperty("kills", kKills);
    RecordProperty("transactions", reached);
    EXPECT_GT(reached, 0) << "the writer committed nothing in " << kKills << " runs";
}

TEST_P(KilledWriters, LeaveWholeTransactions) {
    KillWriters(false);
}

TEST_P(KilledWriters, LeaveWholeBatches) {
    KillWriters(true);
}

// Named after the suite so that the crash tests run as a test of their own.
INSTANTIATE_TEST_SUITE_P(CrashTest, KilledWriters,
                         ::testing::Values(Store::Sqlite, Store::Postgres), StoreName);
