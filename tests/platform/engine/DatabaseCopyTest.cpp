// Copying a dossier's database from the embedded storage to a server schema and back: the same
// positions, records and long fields, the same digest on every side, no position given twice
// after the move, and the markers with them. A copy is the database as it stood at one moment.
#include "TestDictionary.h"

#include "platform/engine/DatabaseCopy.h"
#include "platform/engine/EDataTable.h"
#include "platform/engine/Status.h"
#include "platform/engine/WalkResume.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace enginetest;
using namespace tx::engine;

namespace {

int32_t Add(EDataTable& t, const char* code, const char* memo = nullptr) {
    t.InitBuffer();
    std::strcpy(reinterpret_cast<char*>(t.GetBuffer() + kCode), code);
    if (memo != nullptr)
        t.SetBlob(0, memo);
    return t.Insert();
}

uint64_t Digest(const std::string& database, int64_t& records) {
    uint64_t digest = 0;
    EXPECT_EQ(DigestTable(database, kTable, records, digest), kOk) << database;
    return digest;
}

} // namespace

TEST(DatabaseCopy, ToTheServerAndBackRecordForRecord) {
    Fixture local, server(Store::Postgres), back;
    int32_t memoPos = -1;
    {
        EDataTable t(int(kTable), &local.Schema());
        Add(t, "a");
        memoPos = Add(t, "b", "note longue");
        Add(t, "c");
        int32_t last = Add(t, "d");
        ASSERT_TRUE(t.DeleteOne(last)) << "its position stays used";
        // Work committed in parts left its place.
        ASSERT_TRUE(WriteMarker(t, "walk", std::string("\0\3at", 4)));
    }
    std::vector<TableCopy> copied;
    ASSERT_EQ(CopyDatabase(local.DatabasePath(), server.DatabasePath(), copied), kOk);
    ASSERT_EQ(copied.size(), 1u);
    EXPECT_EQ(copied[0].number, kTable);
    EXPECT_EQ(copied[0].records, 3);
    ASSERT_EQ(CopyDatabase(server.DatabasePath(), back.DatabasePath(), copied), kOk);

    int64_t records[3];
    uint64_t digests[3] = {Digest(local.DatabasePath(), records[0]),
                           Digest(server.DatabasePath(), records[1]),
                           Digest(back.DatabasePath(), records[2])};
    EXPECT_EQ(digests[1], digests[0]);
    EXPECT_EQ(digests[2], digests[0]);
    EXPECT_EQ(records[2], 3);

    for (Fixture* copy : {&server, &back}) {
        EDataTable t(int(kTable), &copy->Schema());
        t.ReadBlobs(true);
        ASSERT_EQ(t.RePos(memoPos), memoPos);
        EXPECT_STREQ(reinterpret_cast<const char*>(t.GetBuffer() + kCode), "b");
        EXPECT_EQ(std::string(t.GetBlob(0).GetData(), t.GetBlob(0).GetSize()), "note longue");
        EXPECT_EQ(Add(t, "e"), 5) << "the deleted last position is not given again";
        std::string place;
        bool found = false;
        EXPECT_TRUE(ReadMarker(t, "walk", place, found));
        EXPECT_EQ(place, std::string("\0\3at", 4));
    }

    EXPECT_EQ(CopyDatabase(local.DatabasePath(), server.DatabasePath(), copied), kDuplicateKey)
        << "a table that holds records is not overwritten";
}

// Copied from the server while another process moves records (each of its transactions deletes
// an early record and adds one at the end), the copy holds the table as it stood at one moment:
// never a record already gone beside one that came after.
TEST(DatabaseCopy, FromTheServerWhileAnotherProcessWritesTheCopyIsOneMoment) {
    Fixture server(Store::Postgres), copy;
    constexpr int kRecords = 3000;
    {
        EDataTable t(int(kTable), &server.Schema());
        ASSERT_TRUE(t.StartTransaction());
        for (int i = 0; i < kRecords; ++i)
            ASSERT_GT(Add(t, ("r" + std::to_string(i)).c_str()), 0);
        ASSERT_TRUE(t.CloseTransaction());
    }
    std::fflush(nullptr);
    const pid_t writer = ::fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
        // The added codes sort after every early one: the first by code is always an early one.
        EDataTable t(int(kTable), &server.Schema());
        for (int n = 0;; ++n) {
            const int32_t first = t.GetFirst();
            if (first < 0 || !t.StartTransaction() || !t.DeleteOne(first) ||
                Add(t, ("z" + std::to_string(n)).c_str()) < 0 || !t.CloseTransaction())
                ::_exit(1);
        }
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    std::vector<TableCopy> copied;
    const int status = CopyDatabase(server.DatabasePath(), copy.DatabasePath(), copied);
    int writerStatus = 0;
    const bool stillWriting = ::waitpid(writer, &writerStatus, WNOHANG) == 0;
    ::kill(writer, SIGKILL);
    ::waitpid(writer, nullptr, 0);
    EXPECT_TRUE(stillWriting) << "the writer ran all through the copy";
    ASSERT_EQ(status, kOk);
    ASSERT_EQ(copied.size(), 1u);
    EXPECT_EQ(copied[0].records, kRecords);
}
