// The room the journal keeps on the disk: one transaction larger than the journal's usual size
// grows it, and once its pages are copied into the database the journal is cut back at the
// next commit, while every record stays there for another process to read.
#include "ProcessHelpers.h"
#include "TestDictionary.h"

#include "platform/engine/EDataTable.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <unistd.h>

using namespace enginetest;

namespace {

constexpr uintmax_t kJournalKeptBytes = uintmax_t(256) << 20;
// Records of a megabyte each, in one transaction: past the room the journal keeps.
constexpr int kLargeRecords = 270;

void PutRecord(EDataTable& t, int n, const std::string& memo) {
    t.InitBuffer();
    std::snprintf(reinterpret_cast<char*>(t.GetBuffer() + kCode), 10, "m%d", n);
    ASSERT_TRUE(t.SetBlob(0, memo));
    ASSERT_GE(t.Insert(), 0);
}

uintmax_t JournalSize(const std::string& database) {
    std::error_code error;
    const uintmax_t size = std::filesystem::file_size(database + "-wal", error);
    return error ? 0 : size;
}

// The records another process reads in the table, -1 when it cannot.
int RecordsReadElsewhere(Fixture& fx) {
    int seen[2];
    if (pipe(seen) != 0)
        return -1;
    const pid_t child = RunChild([&] {
        EDataTable o(int(kTable), &fx.Schema());
        int32_t count = 0;
        for (int32_t pos = o.GetFirst(); pos >= 0; pos = o.GetNext())
            ++count;
        _exit(write(seen[1], &count, 4) == 4 ? 0 : 1);
    });
    int32_t count = -1;
    if (read(seen[0], &count, 4) != 4)
        count = -1;
    close(seen[0]);
    close(seen[1]);
    return WaitAll({child}, std::chrono::seconds(60)) == 0 ? count : -1;
}

} // namespace

TEST(JournalSize, ALargeTransactionsJournalIsCutBackOnceCopiedIntoTheDatabase) {
    // What is tested is the journal's size, not the disk.
    Fixture fx(Dictionary(), FastFolder());
    EDataTable t(int(kTable), &fx.Schema());
    ASSERT_TRUE(t.IsOpen());
    const std::string memo(size_t(1) << 20, 'x');
    ASSERT_TRUE(t.StartTransaction());
    for (int n = 0; n < kLargeRecords; ++n)
        PutRecord(t, n, memo);
    ASSERT_TRUE(t.CloseTransaction());
    ASSERT_GT(JournalSize(fx.DatabasePath()), kJournalKeptBytes) << "the transaction grew it";

    PutRecord(t, kLargeRecords, "small");
    EXPECT_LE(JournalSize(fx.DatabasePath()), kJournalKeptBytes);
    EXPECT_EQ(RecordsReadElsewhere(fx), kLargeRecords + 1);
}
