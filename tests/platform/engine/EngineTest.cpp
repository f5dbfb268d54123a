// The record engine's contract: seeks with partial keys, walks in key order inside ranges,
// duplicates, walks that survive deletes and key changes, auto-increment, nested
// transactions, long fields, filters and the status codes of bad files.
#include "ProcessHelpers.h"
#include "TestDictionary.h"

#include "platform/engine/EDataTable.h"
#include "platform/engine/EngineVersion.h"
#include "platform/engine/Session.h"
#include "platform/engine/Status.h"
#include "platform/engine/WalkResume.h"
#include "tests/support/PgCluster.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

using namespace enginetest;
using namespace tx::engine;

namespace {

// Copies at most width bytes of a text into a zeroed record field; longer texts are cut.
void PutText(unsigned char* field, const char* text, size_t width) {
    std::memcpy(field, text, std::min(std::strlen(text), width));
}

class Table : public EDataTable {
public:
    explicit Table(ESchema& schema) : EDataTable(int(kTable), &schema) {}

    void Put(const char* code, int32_t num, double amount = 0, const char* name = "", int day = 1) {
        InitBuffer();
        PutText(GetBuffer() + kCode, code, 9);
        std::memcpy(GetBuffer() + kNum, &num, 4);
        std::memcpy(GetBuffer() + kAmount, &amount, 8);
        PutText(GetBuffer() + kName, name, 19);
        unsigned char date[4] = {uint8_t(day), 1, 0xD0, 0x07};
        std::memcpy(GetBuffer() + kDay, date, 4);
    }
    int32_t Add(const char* code, int32_t num, double amount = 0, const char* name = "",
                int day = 1) {
        Put(code, num, amount, name, day);
        return Insert();
    }
    std::string Code() const { return reinterpret_cast<const char*>(GetBuffer() + kCode); }
    int32_t Field(uint32_t offset) const {
        int32_t v;
        std::memcpy(&v, GetBuffer() + offset, 4);
        return v;
    }
    // Codes of the records that a walk from GetFirst (or GetLast backwards) gives.
    std::string Walk(bool forward = true) {
        std::string codes;
        for (int32_t p = forward ? GetFirst() : GetLast(); p >= 0;
             p = forward ? GetNext() : GetPrevious())
            codes += Code() + " ";
        return codes;
    }

    bool refuseOdd = false;
    int calcCount = 0;

protected:
    void CalcExtensions() override {
        ++calcCount;
        int32_t twice = Field(kNum) * 2;
        std::memcpy(GetBuffer() + kCalc, &twice, 4);
    }
    bool IsInFilter() override { return !refuseOdd || Field(kNum) % 2 == 0; }
};

// Every case runs on each storage.
class EngineTest : public ::testing::TestWithParam<Store> {
protected:
    Fixture fx{GetParam()};
};

} // namespace

TEST_P(EngineTest, SeeksWithFullAndPartialKeys) {
    Table t(fx.Schema());
    ASSERT_TRUE(t.IsOpen()) << t.IsError();
    for (const char* code : {"AB2", "B", "AC1", "AB1"})
        ASSERT_GE(t.Add(code, 1), 0);
    char key[10] = "AB";
    EXPECT_GE(t.GetEqual(0, key, 2), 0);
    EXPECT_EQ(t.Code(), "AB1");
    std::strcpy(key, "AB2");
    EXPECT_GE(t.GetEqual(0, key, 10), 0);
    EXPECT_EQ(t.Code(), "AB2");
    std::strcpy(key, "AD");
    EXPECT_EQ(t.GetEqual(0, key, 2), -1);
    EXPECT_EQ(t.IsError(), kKeyNotFound);
    EXPECT_EQ(t.Code(), "AB2") << "a failed seek leaves the buffer alone";
    std::strcpy(key, "AB3");
    EXPECT_GE(t.GetGreaterEqual(0, key, 3), 0);
    EXPECT_EQ(t.Code(), "AC1");
    std::strcpy(key, "AB");
    EXPECT_GE(t.GetLessEqual(0, key, 2), 0);
    EXPECT_EQ(t.Code(), "AB2");
    std::strcpy(key, "A");
    EXPECT_GE(t.GetLessEqual(0, key, 1), 0);
    EXPECT_EQ(t.Code(), "AC1");
    std::strcpy(key, "C");
    EXPECT_EQ(t.GetGreaterEqual(0, key, 1), -1);
    EXPECT_EQ(t.GetEqual(9, key, 1), -1);
    EXPECT_EQ(t.IsError(), kBadKeyNumber);
    // Computed fields follow every read.
    EXPECT_EQ(t.Field(kCalc), 2);
}

TEST_P(EngineTest, WalksEachKeyInOrderBothWays) {
    Table t(fx.Schema());
    t.Add("p", 5, 2.5, "delta", 3);
    t.Add("q", -7, -1e9, "Alpha", 9);
    t.Add("r", 0, 0.0, "charlie", 1);
    t.Add("s", 300, 1e-3, "BRAVO", 9);
    t.SetCurKey(1);
    EXPECT_EQ(t.Walk(), "q r p s ");
    EXPECT_EQ(t.Walk(false), "s p r q ");
    t.SetOrder(false);
    EXPECT_EQ(t.Walk(), "s p r q ");
    t.SetOrder(true);
    t.SetCurKey(2);
    EXPECT_EQ(t.Walk(), "q r s p ");
    t.SetCurKey(3); // day descending, then number
    EXPECT_EQ(t.Walk(), "q s p r ");
    t.SetCurKey(4); // name ignoring case
    EXPECT_EQ(t.Walk(), "q s r p ");
}

TEST_P(EngineTest, DuplicatesKeepInsertionOrderAndUniqueKeysRefuse) {
    Table t(fx.Schema());
    for (const char* code : {"c", "a", "b"})
        t.Add(code, 42);
    t.Add("d", 41);
    int32_t n = 42;
    ASSERT_TRUE(t.SetKeyRange(1, &n, 4, nullptr, 0));
    EXPECT_EQ(t.Walk(), "c a b ");
    EXPECT_EQ(t.Add("a", 1), -1);
    EXPECT_EQ(t.IsError(), kDuplicateKey);
    EXPECT_EQ(t.GetNbDatas(false), 4);
}

TEST_P(EngineTest, RefusedWritesLeaveTheTransactionGoing) {
    Table t(fx.Schema());
    ASSERT_TRUE(t.StartTransaction());
    t.Add("a", 1);
    int32_t b = t.Add("b", 2);
    EXPECT_EQ(t.Add("a", 3), -1);
    EXPECT_EQ(t.IsError(), kDuplicateKey);
    ASSERT_EQ(t.RePos(b), b);
    PutText(t.GetBuffer() + kCode, "a", 9);
    EXPECT_EQ(t.Update(), -1);
    EXPECT_EQ(t.IsError(), kDuplicateKey);
    // The write after a refused one answers its own record's position.
    const int32_t c = t.Add("c", 4);
    ASSERT_GT(c, b);
    ASSERT_EQ(t.RePos(c), c);
    EXPECT_EQ(t.Code(), "c");
    EXPECT_TRUE(t.CloseTransaction());
    EXPECT_EQ(t.Walk(), "a b c ");
}

// An update writes what changed of the record and of its keys, and nothing when nothing did.
TEST_P(EngineTest, UpdatesKeepEveryKeyRight) {
    Table t(fx.Schema());
    const int32_t a = t.Add("a", 1, 1.0);
    t.Add("b", 2, 2.0);
    Table other(fx.Schema());
    auto byAmount = [&other] {
        other.SetCurKey(2);
        return other.Walk();
    };
    ASSERT_EQ(t.RePos(a), a);
    EXPECT_EQ(t.Update(), a) << "written back as it was read";
    const double more = 3.0;
    std::memcpy(t.GetBuffer() + kAmount, &more, 8);
    ASSERT_EQ(t.Update(), a) << "one key changes, the others stay";
    EXPECT_EQ(byAmount(), "b a ");
    ASSERT_EQ(other.RePos(a), a);
    EXPECT_EQ(other.Code(), "a");
    PutText(t.GetBuffer() + kCode, "b", 9);
    EXPECT_EQ(t.Update(), -1);
    EXPECT_EQ(t.IsError(), kDuplicateKey);
    PutText(t.GetBuffer() + kCode, "c", 9);
    ASSERT_EQ(t.Update(), a);
    other.SetCurKey(0);
    EXPECT_EQ(other.Walk(), "b c ");
    EXPECT_EQ(byAmount(), "b c ");
    ASSERT_TRUE(other.DeleteOne(a));
    EXPECT_EQ(t.Update(a), -1) << "a record deleted meanwhile";
    EXPECT_EQ(t.IsError(), kBadPosition);
}

TEST_P(EngineTest, RangesByPrefixAndByBounds) {
    Table t(fx.Schema());
    for (const char* code : {"AA", "AB1", "AB2", "AC1", "B"})
        t.Add(code, 1);
    ASSERT_TRUE(t.SetKeyRange(0, "AB", 2, nullptr, 0));
    EXPECT_EQ(t.Walk(), "AB1 AB2 ");
    EXPECT_EQ(t.GetNbRangeDatas(), 2);
    char key[10] = "AA";
    EXPECT_GE(t.GetEqual(0, key, 2), 0) << "seeks ignore the range";
    EXPECT_EQ(t.GetEqualInRange(0, key, 2), -1);
    ASSERT_TRUE(t.SetKeyRange(0, "AB1", 3, "AC", 2));
    EXPECT_EQ(t.Walk(), "AB1 AB2 AC1 ");
    sKeyRange r = {};
    r.key = 0;
    std::memcpy(r.low, "A", 1);
    r.lowLength = 1;
    ASSERT_TRUE(t.SetKeyRange(r));
    EXPECT_EQ(t.Walk(false), "AC1 AB2 AB1 AA ");
    ASSERT_TRUE(t.SetKeyRange(0, nullptr, 0, nullptr, 0));
    EXPECT_EQ(t.Walk(), "AA AB1 AB2 AC1 B ");
    // A range built segment by segment.
    t.InitSegment(0, 0, "AB2\0\0\0\0\0\0", "B\0\0\0\0\0\0\0\0");
    ASSERT_TRUE(t.ApplySegments());
    EXPECT_EQ(t.Walk(), "AB2 AC1 B ");
}

// A walk in a range goes on from wherever its record stands: inside the range, before it or
// past it (a seek ignores the range), on a unique key and on one with duplicates, for more
// records than one read-ahead batch holds.
TEST_P(EngineTest, RangedWalksGoOnFromAnyRecord) {
    Table t(fx.Schema());
    for (int i = 0; i < 40; ++i) {
        char code[4];
        std::snprintf(code, sizeof code, "A%02d", i);
        t.Add(code, i / 3); // three records share each number
    }
    // From a record found by `code`, `steps` moves one way; the codes met.
    auto from = [&t](const char* code, bool forward, int steps) {
        std::string met;
        if (t.GetEqual(0, code, 3) < 0)
            return std::string("not found");
        for (int n = 0; n < steps && (forward ? t.GetNext() : t.GetPrevious()) >= 0; ++n)
            met += t.Code() + " ";
        return met;
    };
    auto codes = [](int first, int last) {
        std::string all;
        for (int i = first; first <= last ? i <= last : i >= last; i += first <= last ? 1 : -1) {
            char code[4];
            std::snprintf(code, sizeof code, "A%02d", i);
            all += std::string(code) + " ";
        }
        return all;
    };
    struct Case {
        const char* code;
        bool forward;
        std::string met;
    };
    ASSERT_TRUE(t.SetKeyRange(0, "A05", 3, "A29", 3));
    for (const Case& c :
         {Case{"A00", true, codes(5, 29)}, Case{"A17", true, codes(18, 29)}, Case{"A29", true, ""},
          Case{"A35", true, ""}, Case{"A39", false, codes(29, 5)}, Case{"A17", false, codes(16, 5)},
          Case{"A05", false, ""}, Case{"A02", false, ""}})
        EXPECT_EQ(from(c.code, c.forward, 40), c.met)
            << "key 0 from " << c.code << (c.forward ? " forward" : " backward");
    EXPECT_EQ(t.Walk(), codes(5, 29));
    EXPECT_EQ(t.Walk(false), codes(29, 5));
    // Numbers 2 to 9: the records A06 to A29, equal numbers in the order they were added.
    const int32_t low = 2, high = 9;
    ASSERT_TRUE(t.SetKeyRange(1, &low, 4, &high, 4));
    for (const Case& c : {Case{"A01", true, codes(6, 29)}, Case{"A07", true, codes(8, 29)},
                          Case{"A30", true, ""}, Case{"A35", false, codes(29, 6)},
                          Case{"A07", false, codes(6, 6)}, Case{"A03", false, ""}})
        EXPECT_EQ(from(c.code, c.forward, 40), c.met)
            << "key 1 from " << c.code << (c.forward ? " forward" : " backward");
    EXPECT_EQ(t.GetNbRangeDatas(), 24);
}

TEST_P(EngineTest, WalksSurviveDeletesAndKeyChanges) {
    Table t(fx.Schema());
    for (const char* code : {"A", "B", "C", "D", "E"})
        t.Add(code, 1);
    std::string seen;
    for (int32_t p = t.GetFirst(); p >= 0; p = t.GetNext()) {
        std::string code = t.Code();
        seen += code + " ";
        if (code == "B") {
            ASSERT_TRUE(t.DeleteOne());
            EXPECT_EQ(t.GetCurrent(), -1);
        } else if (code == "C") {
            std::strcpy(reinterpret_cast<char*>(t.GetBuffer()), "0C"); // moves before A
            ASSERT_EQ(t.Update(), p);
        } else if (code == "D") {
            std::strcpy(reinterpret_cast<char*>(t.GetBuffer()), "Z"); // moves past E
            ASSERT_EQ(t.Update(), p);
        }
    }
    EXPECT_EQ(seen, "A B C D E Z ");
    EXPECT_EQ(t.Walk(), "0C A E Z ");
    // Backwards too.
    seen.clear();
    for (int32_t p = t.GetLast(); p >= 0; p = t.GetPrevious()) {
        seen += t.Code() + " ";
        if (t.Code() == "E")
            t.DeleteOne();
    }
    EXPECT_EQ(seen, "Z E A 0C ");
}

// A walk over duplicates goes on over what the table holds when it is written in its middle:
// through another table object (inserts before and after its place, the deletion of the record
// it stands on) and, once the program has waited for its user, through another process (an
// insert ahead, the deletion of the record it would read next). A record locked in the middle
// of a walk is read as the other process left it.
TEST_P(EngineTest, AWalkFollowsWritesMadeInItsMiddle) {
    int go[2], done[2];
    ASSERT_EQ(pipe(go), 0);
    ASSERT_EQ(pipe(done), 0);
    // Forked before anything is open, so that it makes a connection of its own; it writes each
    // time it is told to.
    const pid_t other = RunChild([&] {
        char byte = 0;
        Table w(fx.Schema());
        if (read(go[0], &byte, 1) != 1 || w.Add("e2", 45) < 0 || w.GetEqual(0, "F", 1) < 0 ||
            !w.DeleteOne() || write(done[1], "x", 1) != 1)
            _exit(2);
        const double amount = 7;
        if (read(go[0], &byte, 1) != 1 || w.GetEqual(0, "G", 1) < 0)
            _exit(3);
        std::memcpy(w.GetBuffer() + kAmount, &amount, 8);
        _exit(w.Update() >= 0 && write(done[1], "x", 1) == 1 ? 0 : 4);
    });
    close(go[0]);
    close(done[1]);
    const auto otherWrites = [&] {
        char byte = 0;
        return write(go[1], "x", 1) == 1 && read(done[0], &byte, 1) == 1;
    };
    Table t(fx.Schema());
    const std::pair<const char*, int> records[] = {{"A", 10}, {"B", 20}, {"C", 20}, {"D", 30},
                                                   {"E", 40}, {"F", 50}, {"G", 60}};
    for (const auto& [code, num] : records)
        ASSERT_GE(t.Add(code, num), 0);
    Table w(fx.Schema());
    t.SetCurKey(1);
    std::string seen;
    for (int32_t p = t.GetFirst(); p >= 0; p = t.GetNext()) {
        const std::string code = t.Code();
        seen += code + " ";
        if (code == "B") {
            ASSERT_GE(w.Add("a", 5), 0);
            ASSERT_GE(w.Add("b2", 20), 0); // after C: duplicates follow their positions
        } else if (code == "b2") {
            ASSERT_GE(w.GetEqual(0, "b2", 2), 0);
            ASSERT_TRUE(w.DeleteOne());
        } else if (code == "E") {
            ASSERT_TRUE(otherWrites());
            Session::Get().EndWalks();
        }
    }
    EXPECT_EQ(seen, "A B C b2 D E e2 G ");
    EXPECT_EQ(t.Walk(), "a A B C D E e2 G ");

    const int32_t g = w.GetEqual(0, "G", 1);
    ASSERT_GE(t.GetFirst(), 0);
    ASSERT_GE(t.GetNext(), 0);
    ASSERT_TRUE(otherWrites());
    ASSERT_EQ(w.RePos(g, true), g);
    double amount = 0;
    std::memcpy(&amount, w.GetBuffer() + kAmount, 8);
    EXPECT_EQ(amount, 7);
    w.Unlock();
    int status = -1;
    waitpid(other, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    close(go[1]);
    close(done[0]);
}

TEST_P(EngineTest, AWalkTakenUpAgainFromItsPlaceGoesOnAfterIt) {
    Table t(fx.Schema());
    for (int i = 0; i < 12; ++i) {
        char code[4];
        std::snprintf(code, sizeof code, "B%02d", i);
        t.Add(code, i % 4);
    }
    // Key 1 (numbers, with duplicates) inside 1..2: B01 B05 B09 B02 B06 B10.
    const int32_t low = 1, high = 2;
    ASSERT_TRUE(t.SetKeyRange(1, &low, 4, &high, 4));
    ASSERT_GE(t.GetFirst(), 0);
    ASSERT_GE(t.GetNext(), 0);
    const std::string place = WalkPlace(t);
    ASSERT_EQ(t.Code(), "B05");
    // Another table object, as a later run of the program would make, with the same range.
    Table later(fx.Schema());
    later.SetCurKey(1);
    ASSERT_TRUE(later.SetKeyRange(1, &low, 4, &high, 4));
    std::string met;
    for (int32_t p = ResumeWalk(later, place); p >= 0; p = later.GetNext())
        met += later.Code() + " ";
    EXPECT_EQ(met, "B09 B02 B06 B10 ");
    // The record the place names has gone since: the walk goes on after where it stood.
    ASSERT_GE(t.GetEqual(0, "B05", 3), 0);
    ASSERT_TRUE(t.DeleteOne());
    EXPECT_GE(ResumeWalk(later, place), 0);
    EXPECT_EQ(later.Code(), "B09");
    EXPECT_EQ(ResumeWalk(later, ""), -1);
    Table nowhere(fx.Schema());
    EXPECT_EQ(WalkPlace(nowhere), "") << "a walk that stands nowhere";
}

TEST_P(EngineTest, MarkersAreKeptWithTheTransactionTheyWereWrittenIn) {
    Table t(fx.Schema());
    auto read = [&t](const char* name) {
        std::string value;
        bool found = false;
        EXPECT_TRUE(ReadMarker(t, name, value, found));
        return found ? value : std::string("none");
    };
    EXPECT_EQ(read("walk"), "none") << "a database that never had one";
    ASSERT_TRUE(t.StartTransaction());
    t.Add("kept", 1);
    ASSERT_TRUE(WriteMarker(t, "walk", std::string("\0\1place", 7)));
    ASSERT_TRUE(t.CloseTransaction());
    EXPECT_EQ(read("walk"), std::string("\0\1place", 7));
    ASSERT_TRUE(t.StartTransaction());
    t.Add("undone", 2);
    ASSERT_TRUE(WriteMarker(t, "walk", "further"));
    ASSERT_TRUE(WriteMarker(t, "other", "x"));
    ASSERT_TRUE(t.AbortTransaction());
    EXPECT_EQ(read("walk"), std::string("\0\1place", 7)) << "rolled back with the records";
    EXPECT_EQ(read("other"), "none");
    ASSERT_TRUE(t.StartTransaction());
    ASSERT_TRUE(RemoveMarker(t, "walk"));
    ASSERT_TRUE(RemoveMarker(t, "other")) << "none to remove is no failure";
    ASSERT_TRUE(t.CloseTransaction());
    EXPECT_EQ(read("walk"), "none");
    EXPECT_EQ(t.Walk(), "kept ");
}

TEST_P(EngineTest, DeleteLoopEmptiesTheRangeOnly) {
    Table t(fx.Schema());
    for (const char* code : {"A1", "A2", "B1", "A3"})
        t.Add(code, 1);
    t.SetKeyRange(0, "A", 1, nullptr, 0);
    t.BeginDelete();
    EXPECT_TRUE(t.DeleteLoop());
    t.EndDelete();
    t.SetKeyRange(0, nullptr, 0, nullptr, 0);
    EXPECT_EQ(t.Walk(), "B1 ");
}

TEST_P(EngineTest, AutoIncrementFillsZeroWithLargestPlusOne) {
    Table t(fx.Schema());
    t.Put("a", 1);
    ASSERT_GE(t.Insert(), 0);
    EXPECT_EQ(t.Field(kSeq), 1) << "written back into the buffer";
    t.Add("b", 1);
    EXPECT_EQ(t.Field(kSeq), 2);
    t.Put("c", 1);
    int32_t ten = 10;
    std::memcpy(t.GetBuffer() + kSeq, &ten, 4);
    t.Insert();
    t.Add("d", 1);
    EXPECT_EQ(t.Field(kSeq), 11);
}

TEST_P(EngineTest, PositionsAreNeverReused) {
    Table t(fx.Schema());
    int32_t first = t.Add("a", 1);
    int32_t second = t.Add("b", 1);
    ASSERT_TRUE(t.DeleteOne(second));
    int32_t third = t.Add("c", 1);
    EXPECT_GT(third, second);
    EXPECT_GE(t.RePos(first), 0);
    EXPECT_EQ(t.Code(), "a");
    EXPECT_EQ(t.RePos(second), -1);
}

// A position handed out is not given again by its connection once its transaction (or a
// savepoint of it) rolled back; one a committed record held stays given once that record is
// deleted, for the next connection too (a forked process, which opens the file anew).
TEST_P(EngineTest, PositionsStayGivenThroughRollbacksAndNewConnections) {
    int32_t deleted = -1;
    {
        Table t(fx.Schema());
        ASSERT_GE(t.Add("a", 1), 0);
        ASSERT_TRUE(t.StartTransaction());
        const int32_t outer = t.Add("b", 1);
        ASSERT_TRUE(t.StartTransaction());
        const int32_t inner = t.Add("c", 1);
        ASSERT_TRUE(t.AbortTransaction());
        const int32_t afterSavepoint = t.Add("d", 1);
        EXPECT_GT(afterSavepoint, inner);
        ASSERT_TRUE(t.AbortTransaction());
        deleted = t.Add("e", 1);
        EXPECT_GT(deleted, afterSavepoint);
        EXPECT_GT(afterSavepoint, outer);
        ASSERT_TRUE(t.DeleteOne(deleted));
    }
    const pid_t child = RunChild([&] {
        Table t(fx.Schema());
        const int32_t next = t.Add("f", 1);
        _exit(next > deleted ? 0 : 1);
    });
    int status = -1;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the deleted top given again";
    Table t(fx.Schema());
    EXPECT_EQ(t.GetNbDatas(false), 2);
    EXPECT_GT(t.Add("g", 1), deleted + 1) << "after the other connection's record";
}

TEST_P(EngineTest, NestedTransactionsAreSavepoints) {
    Table t(fx.Schema());
    ASSERT_TRUE(t.StartTransaction());
    t.Add("outer", 1);
    ASSERT_TRUE(t.StartTransaction());
    EXPECT_TRUE(EDataTable::IsInTransaction());
    t.Add("inner", 2);
    ASSERT_TRUE(t.AbortTransaction());
    EXPECT_EQ(t.Walk(), "outer ");
    ASSERT_TRUE(t.CloseTransaction());
    EXPECT_FALSE(EDataTable::IsInTransaction());
    ASSERT_TRUE(t.StartTransaction());
    t.Add("gone", 3);
    {
        // Another object on the same table sees the pending record and shares the transaction.
        Table other(fx.Schema());
        EXPECT_EQ(other.Walk(), "gone outer ");
    }
    ASSERT_TRUE(t.AbortTransaction());
    EXPECT_EQ(t.Walk(), "outer ");
    EXPECT_FALSE(t.CloseTransaction()) << "no transaction is open";
}

TEST_P(EngineTest, ATableOpenedAgainInsideATransactionKeepsIt) {
    auto first = std::make_unique<Table>(fx.Schema());
    first->Add("a", 1);
    ASSERT_TRUE(first->StartTransaction());
    first->Add("b", 2);
    // The database stays open in the transaction; the table is opened again on it.
    first.reset();
    Table again(fx.Schema());
    EXPECT_GE(again.Add("c", 3), 0);
    EXPECT_EQ(again.Walk(), "a b c ");
    EXPECT_TRUE(again.CloseTransaction()) << again.IsError();
    EXPECT_EQ(again.Walk(), "a b c ");
}

TEST_P(EngineTest, LongFieldsLoadOnlyWhenAsked) {
    Table t(fx.Schema());
    t.Put("a", 1);
    t.SetBlob(0, "une longue note");
    int32_t pos = t.Insert();
    ASSERT_GE(pos, 0);
    t.InitBuffer();
    ASSERT_EQ(t.RePos(pos), pos);
    EXPECT_EQ(t.GetBlob(0).GetSize(), 0u);
    EXPECT_EQ(t.GetBlob(0).GetData(), nullptr);
    EXPECT_EQ(t.GetBuffer()[51], 0) << "slot marked not loaded";
    EXPECT_EQ(t.GetBuffer()[55], 15) << "slot keeps the size";
    // Updating without the long field keeps it.
    t.Update();
    t.ReadBlobs(true);
    ASSERT_EQ(t.RePos(pos), pos);
    ASSERT_EQ(t.GetBlob(0).GetSize(), 15u);
    EXPECT_EQ(std::string(t.GetBlob(0).GetData(), 15), "une longue note");
}

TEST_P(EngineTest, APositionFromAKeptBufferReadsNothingAndWalksOnFromIt) {
    Table t(fx.Schema());
    for (const char* code : {"A1", "A2", "A3"})
        t.Add(code, 1, 1.0);
    const int32_t pos = t.GetEqual(0, "A2", 2);
    t.SetBlob(0, "note");
    ASSERT_EQ(t.Update(pos), pos);
    ASSERT_EQ(t.RePos(pos), pos);
    std::vector<unsigned char> kept(t.GetBuffer(), t.GetBuffer() + t.GetSizeBuffer());
    const double amount = 7.5;
    std::memcpy(kept.data() + kAmount, &amount, sizeof amount);
    ASSERT_GE(t.GetEqual(0, "A3", 2), 0);
    const int calcs = t.calcCount;
    t.ReadBlobs(true);
    ASSERT_EQ(t.RePosKept(pos, kept.data(), true), pos);
    EXPECT_EQ(t.GetCurrent(), pos);
    EXPECT_TRUE(std::equal(kept.begin(), kept.end(), t.GetBuffer()));
    EXPECT_EQ(t.calcCount, calcs) << "the kept computed part stands";
    EXPECT_EQ(t.HoldCount(pos), 1);
    ASSERT_EQ(t.GetBlob(0).GetSize(), 4u) << "long fields are read as after a read";
    ASSERT_GE(t.GetNext(), 0);
    EXPECT_EQ(t.Code(), "A3");
    ASSERT_EQ(t.RePos(pos), pos);
    double stored;
    std::memcpy(&stored, t.GetBuffer() + kAmount, sizeof stored);
    EXPECT_EQ(stored, 1.0) << "the store is left as it was";
}

// A record read inside a writer's transaction and taken to be rewritten (RePos with a lock) is
// the stored one, whether only the buffer changed since or another table object wrote it.
TEST_P(EngineTest, ARecordTakenToBeRewrittenIsTheStoredOne) {
    struct Case {
        const char* code;
        bool writtenElsewhere;
        double expected;
    };
    // Changed in the buffer only, then written by another table object.
    for (const Case& c : {Case{"B1", false, 1.0}, Case{"B2", true, 9.0}}) {
        SCOPED_TRACE(c.code);
        Table t(fx.Schema()), other(fx.Schema());
        t.KeepReadForLock(true);
        ASSERT_TRUE(t.StartTransaction());
        const int32_t pos = t.Add(c.code, 1, 1.0);
        EXPECT_EQ(t.GetEqual(0, c.code, 2), pos);
        const double changed = 5.0;
        std::memcpy(t.GetBuffer() + kAmount, &changed, sizeof changed);
        if (c.writtenElsewhere) {
            EXPECT_EQ(other.RePos(pos), pos);
            std::memcpy(other.GetBuffer() + kAmount, &c.expected, sizeof c.expected);
            EXPECT_EQ(other.Update(pos), pos);
        }
        EXPECT_EQ(t.RePos(pos, true), pos);
        double amount;
        std::memcpy(&amount, t.GetBuffer() + kAmount, sizeof amount);
        EXPECT_EQ(amount, c.expected);
        EXPECT_EQ(t.Field(kCalc), 2) << "the computed part as after a read";
        EXPECT_EQ(t.HoldCount(pos), 1);
        EXPECT_TRUE(t.CloseTransaction());
    }
}

// An update compares the buffer with the record as last read instead of reading it again only
// while nothing can have written it since: a write by another table object, another process
// between two transactions, or a rolled-back write in between leaves the update to be written,
// never skipped as unchanged.
TEST_P(EngineTest, AnUpdateAfterAnotherWriteOfItsRecordIsWritten) {
    enum class Between { OtherObject, OtherProcess, RolledBack };
    const auto amountAt = [](Table& t, int32_t pos) {
        double amount = -1;
        if (t.RePos(pos) == pos)
            std::memcpy(&amount, t.GetBuffer() + kAmount, sizeof amount);
        return amount;
    };
    const auto setAmount = [](Table& t, double amount) {
        std::memcpy(t.GetBuffer() + kAmount, &amount, sizeof amount);
    };
    for (Between between : {Between::OtherObject, Between::OtherProcess, Between::RolledBack}) {
        SCOPED_TRACE(int(between));
        Table t(fx.Schema()), other(fx.Schema());
        const std::string code = "C" + std::to_string(int(between));
        const int32_t pos = t.Add(code.c_str(), 1, 1.0);
        ASSERT_TRUE(t.StartTransaction());
        ASSERT_EQ(t.RePos(pos), pos);
        double expected = 1.0;
        if (between == Between::OtherObject) {
            ASSERT_EQ(other.RePos(pos), pos);
            setAmount(other, 9.0);
            ASSERT_EQ(other.Update(pos), pos);
        } else if (between == Between::OtherProcess) {
            ASSERT_TRUE(t.CloseTransaction());
            const pid_t child = RunChild([&] {
                Table theirs(fx.Schema());
                if (theirs.RePos(pos) == pos) {
                    setAmount(theirs, 9.0);
                    theirs.Update(pos);
                }
            });
            int status = 0;
            ASSERT_EQ(waitpid(child, &status, 0), child);
            ASSERT_TRUE(t.StartTransaction());
        } else {
            ASSERT_TRUE(t.StartTransaction());
            setAmount(t, 5.0);
            ASSERT_EQ(t.Update(pos), pos);
            ASSERT_TRUE(t.AbortTransaction());
            expected = 5.0;
        }
        // The buffer holds what this object last read or wrote; the store holds something else.
        EXPECT_EQ(t.Update(pos), pos);
        ASSERT_TRUE(t.CloseTransaction());
        EXPECT_EQ(amountAt(other, pos), expected);
    }
}

// Inside a transaction an update goes by the record as read: an unchanged one writes nothing,
// a changed key moves the record, a key another record holds is refused.
TEST_P(EngineTest, AnUpdateByTheRecordAsReadWritesOnlyWhatChanged) {
    Table t(fx.Schema());
    const int32_t a = t.Add("A1", 1);
    ASSERT_GE(t.Add("B1", 2), 0);
    // What a rewrite of one record adds to the count of writes, the transaction of its long
    // fields included; an unchanged record is not written, so it adds less.
    const auto writesOfUpdate = [&](double amount) {
        std::memcpy(t.GetBuffer() + kAmount, &amount, sizeof amount);
        const uint64_t before = EDataTable::ProcessWriteCount();
        EXPECT_EQ(t.Update(a), a);
        return EDataTable::ProcessWriteCount() - before;
    };
    ASSERT_TRUE(t.StartTransaction());
    ASSERT_EQ(t.RePos(a), a);
    const uint64_t unchanged = writesOfUpdate(0.0);
    ASSERT_EQ(t.RePos(a), a);
    EXPECT_LT(unchanged, writesOfUpdate(2.0)) << "an unchanged record is not written";
    ASSERT_EQ(t.RePos(a), a);
    t.Put("B1", 3);
    EXPECT_EQ(t.Update(a), -1);
    EXPECT_EQ(t.IsError(), kDuplicateKey);
    ASSERT_EQ(t.RePos(a), a);
    t.Put("Z1", 3);
    EXPECT_EQ(t.Update(a), a);
    ASSERT_TRUE(t.CloseTransaction());
    EXPECT_EQ(t.GetEqual(0, "A1", 2), -1);
    EXPECT_EQ(t.GetEqual(0, "Z1", 2), a);
    EXPECT_EQ(t.Field(kNum), 3);
    t.SetCurKey(1);
    EXPECT_EQ(t.Walk(), "B1 Z1 ") << "the number's key follows too";
    // Deleted by another table object after it was read: there is nothing left to update.
    Table other(fx.Schema());
    ASSERT_TRUE(t.StartTransaction());
    ASSERT_EQ(t.RePos(a), a);
    ASSERT_EQ(other.RePos(a), a);
    ASSERT_TRUE(other.DeleteOne(a));
    EXPECT_EQ(t.Update(a), -1);
    EXPECT_EQ(t.IsError(), kBadPosition);
    ASSERT_TRUE(t.CloseTransaction());
}

TEST_P(EngineTest, FilteredWalksSkipRefusedRecords) {
    Table t(fx.Schema());
    for (int i = 1; i <= 6; ++i)
        t.Add(std::string(1, char('a' + i)).c_str(), i);
    t.refuseOdd = true;
    EXPECT_EQ(t.Walk(), "c e g ");
    EXPECT_EQ(t.Code(), "g") << "the last record that passed stays in the buffer";
    EXPECT_EQ(t.GetNext(), -1);
    int32_t last = t.GetCurrent();
    EXPECT_EQ(t.GetPrevious(), last - 2);
    EXPECT_EQ(t.Code(), "e");
    t.refuseOdd = false;
    EXPECT_EQ(t.Walk(), "b c d e f g ");
}

TEST_P(EngineTest, ConditionsNarrowWalksNotSeeks) {
    Table t(fx.Schema());
    for (int i = 1; i <= 6; ++i)
        t.Add(std::string(1, char('a' + i)).c_str(), i, i * 10.0);
    auto condition = std::make_shared<CCondition>(t.GetRubric());
    SConditionClause clause;
    clause.variable = 903; // the amount
    clause.op = EConditionOp::Greater;
    clause.value = "25";
    condition->Add(clause);
    t.SetCondition(condition);
    EXPECT_TRUE(t.IsFilter());
    EXPECT_EQ(t.Walk(), "d e f g ");
    EXPECT_EQ(t.Walk(false), "g f e d ");
    t.refuseOdd = true;
    EXPECT_EQ(t.Walk(), "e g ") << "the table's own filter and the condition both hold";
    t.refuseOdd = false;
    EXPECT_GE(t.GetEqual(0, "b", 1), 0) << "a seek by key ignores the condition";
    t.SetCondition(nullptr);
    EXPECT_FALSE(t.IsFilter());
    EXPECT_EQ(t.Walk(), "b c d e f g ");
}

TEST_P(EngineTest, BadFilesGiveStatusCodes) {
    {
        // Read-only open of a file that does not exist.
        EDataTable t(int(kTable), "missing.db", 0, 254, false, &fx.Schema());
        EXPECT_FALSE(t.IsOpen());
        EXPECT_EQ(t.IsError(), kFileNotFound);
    }
    {
        EDataTable t(int(kTable), "../outside.db", 0, 0, false, &fx.Schema());
        EXPECT_FALSE(t.IsOpen());
        EXPECT_EQ(t.IsError(), kBadName);
    }
    {
        fx.MakeForeignStore("corrupt.db");
        EDataTable t(int(kTable), "corrupt.db", 0, 0, false, &fx.Schema());
        EXPECT_FALSE(t.IsOpen());
        EXPECT_EQ(t.IsError(), kNotAValidFile);
    }
    {
        Table t(fx.Schema());
        t.Add("a", 1);
    }
    {
        Fixture other(OtherLengthDictionary());
        EDataTable t(int(kTable), (fx.DatabasePath()).c_str(), 0, 0, false, &other.Schema());
        EXPECT_EQ(t.IsError(), kBadName) << "an absolute path is not a file name";
        ASSERT_TRUE(t.Open(other.Schema().GetDico()->GetTable(kTable), fx.DatabasePath().c_str(), 0,
                           false, nullptr) == false);
        EXPECT_EQ(t.IsError(), kBadRecordLength);
    }
    {
        EDataTable t(int(kTable), nullptr, 0, 254, false, &fx.Schema());
        ASSERT_TRUE(t.IsOpen());
        EXPECT_GE(t.GetFirst(), 0);
        EXPECT_EQ(t.Insert(), -1);
        EXPECT_EQ(t.IsError(), kAccessDenied);
        EXPECT_EQ(t.CheckFile(), kOk);
    }
}

TEST_P(EngineTest, LinksAreReadOnlyWhenAsked) {
    Table t(fx.Schema());
    Table linked(fx.Schema());
    t.Add("parent", 1);
    int32_t child = t.Add("child", 2, 0, "parent");
    t.AddLink(0, &linked);
    EXPECT_FALSE(t.SetReadLinks(true));
    ASSERT_EQ(t.RePos(child), child);
    EXPECT_EQ(linked.Code(), "parent");
    t.SetReadLinks(false);
    linked.InitBuffer();
    t.RePos(child);
    EXPECT_EQ(linked.Code(), "") << "links off: the linked table is left alone";
    t.ReadLinks();
    EXPECT_EQ(linked.Code(), "parent");
}

TEST(EngineFiles, TemporaryTablesLiveInAPrivateFolder) {
    Fixture fx;
    Chaine folder = fx.Schema().GetTempFolder(-1);
    struct stat st;
    ASSERT_EQ(lstat(folder.c_str(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    EXPECT_EQ(st.st_uid, getuid());
    EXPECT_EQ(st.st_mode & 077, 0u) << "closed to other users";
    std::string paths[2];
    {
        EDataTable temp1(int(kTable), nullptr, -2, 0, false, &fx.Schema());
        EDataTable temp2(int(kTable), nullptr, -2, 0, false, &fx.Schema());
        ASSERT_TRUE(temp1.IsOpen());
        paths[0] = temp1.GetPathFileName().c_str();
        paths[1] = temp2.GetPathFileName().c_str();
        EXPECT_NE(paths[0], paths[1]);
        EXPECT_EQ(paths[0].rfind(std::string(folder) + "/KR5", 0), 0u);
        temp1.InitBuffer();
        temp1.Insert();
        EXPECT_EQ(temp2.GetNbDatas(false), 0) << "each new temporary table has its own file";
        EXPECT_FALSE(tx::engine::RemoveDatabaseFiles(paths[0])) << "in use";
    }
    for (const std::string& path : paths)
        EXPECT_TRUE(tx::engine::RemoveDatabaseFiles(path));

    // The folder is the process's own: another process, a forked one too, has its own beside.
    const std::filesystem::path own(folder.c_str());
    EXPECT_EQ(own.filename().string(), std::to_string(getpid()));
    const pid_t child = fork();
    if (child == 0) {
        const std::string theirs = fx.Schema().GetTempFolder(-1).c_str();
        _exit(theirs != own.string() && std::filesystem::is_directory(theirs) ? 0 : 1);
    }
    int status = -1;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    std::filesystem::remove_all(own.parent_path() / std::to_string(child));
}

namespace {

int RunRaw(sqlite3* db, const std::string& sql) {
    return sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
}

std::string Answer(sqlite3* db, const std::string& sql) {
    std::string text;
    sqlite3_exec(
        db, sql.c_str(),
        [](void* out, int, char** values, char**) {
            *static_cast<std::string*>(out) += values[0] != nullptr ? values[0] : "";
            return 0;
        },
        &text, nullptr);
    return text;
}

} // namespace

// A dossier whose tables let the library keep their positions (in its sequence table, above
// the last record when the records at the top were deleted) keeps giving positions above those,
// its records where they were, once this version opened it.
TEST(EngineFiles, ADossierWhoseLibraryKeptThePositionsGoesOnAboveThem) {
    Fixture fx;
    {
        Table t(fx.Schema());
        for (const char* code : {"a", "b", "c"})
            ASSERT_GE(t.Add(code, 1), 0);
        ASSERT_TRUE(t.DeleteOne(3));
    }
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(fx.DatabasePath().c_str(), &raw), SQLITE_OK);
    const std::string version = Answer(raw, "PRAGMA schema_version");
    ASSERT_EQ(
        RunRaw(raw, "BEGIN; DROP TABLE tx_positions; CREATE TABLE maker(x INTEGER PRIMARY KEY "
                    "AUTOINCREMENT); DROP TABLE maker; PRAGMA writable_schema=ON; UPDATE "
                    "sqlite_master SET sql = replace(sql, 'pos INTEGER PRIMARY KEY', 'pos "
                    "INTEGER PRIMARY KEY AUTOINCREMENT') WHERE name = 't900'; PRAGMA "
                    "schema_version=" +
                        std::to_string(std::stoi(version) + 1) +
                        "; PRAGMA writable_schema=OFF; COMMIT"),
        SQLITE_OK);
    sqlite3_close(raw);
    ASSERT_EQ(sqlite3_open(fx.DatabasePath().c_str(), &raw), SQLITE_OK);
    ASSERT_EQ(RunRaw(raw, "INSERT INTO sqlite_sequence(name, seq) VALUES('t900', 3)"), SQLITE_OK);
    ASSERT_EQ(Answer(raw, "SELECT count(*) FROM t900"), "2");
    sqlite3_close(raw);

    {
        Table t(fx.Schema());
        ASSERT_TRUE(t.IsOpen()) << t.IsError();
        EXPECT_EQ(t.Add("d", 1), 4) << "above the sequence's value";
        ASSERT_EQ(t.RePos(2), 2);
        EXPECT_EQ(t.Code(), "b");
    }
    ASSERT_EQ(sqlite3_open(fx.DatabasePath().c_str(), &raw), SQLITE_OK);
    EXPECT_EQ(Answer(raw, "PRAGMA integrity_check"), "ok");
    EXPECT_EQ(Answer(raw, "SELECT count(*) FROM sqlite_master WHERE sql LIKE '%AUTOINCREMENT%' "
                          "AND name GLOB 't[0-9]*'"),
              "0");
    EXPECT_EQ(Answer(raw, "SELECT last FROM tx_positions WHERE number = 900"), "3");
    sqlite3_close(raw);
    Table t(fx.Schema());
    EXPECT_EQ(t.Add("e", 1), 5) << "opened again";
}

// The engine under a table tells its version: the embedded library's own, or the server's.
TEST_P(EngineTest, TellsTheVersionOfItsEngine) {
    Table t(fx.Schema());
    ASSERT_TRUE(t.IsOpen()) << t.IsError();
    EngineVersion version;
    ASSERT_TRUE(GetEngineVersion(t, version));
    if (GetParam() == Store::Sqlite) {
        const int library = sqlite3_libversion_number();
        EXPECT_EQ(version.major, library / 1000000);
        EXPECT_EQ(version.minor, library / 1000 % 1000);
    } else {
        EXPECT_GE(version.major, 10) << "the cluster's server";
    }
    EDataTable closed;
    EXPECT_FALSE(GetEngineVersion(closed, version));
}

TEST(EngineVersionText, TheFirstTwoNumbersMakeTheVersion) {
    struct Case {
        const char* text;
        bool read;
        int major;
        int minor;
    };
    const Case cases[] = {
        {"3.45.1", true, 3, 45},  {"9.5", true, 9, 5},   {"16.2 (Debian 16.2-1)", true, 16, 2},
        {"17devel", false, 0, 0}, {"", false, 0, 0},     {".5", false, 0, 0},
        {"9.", false, 0, 0},      {"-1.2", false, 0, 0}, {"x9.5", false, 0, 0},
    };
    for (const Case& c : cases) {
        EngineVersion version{-7, -7};
        EXPECT_EQ(ParseEngineVersion(c.text, version), c.read) << c.text;
        EXPECT_EQ(version.major, c.read ? c.major : -7) << c.text << ": untouched when not read";
        EXPECT_EQ(version.minor, c.read ? c.minor : -7) << c.text;
    }
}

// A server restart cuts the connection: outside a transaction the engine connects again, its
// statements are prepared again and the record locks it held are taken again; a transaction
// that was open fails as a whole, and nothing of it stays.
TEST(ServerRestart, WorkGoesOnAndACutTransactionFails) {
    Fixture fx(Store::Postgres);
    Table t(fx.Schema());
    const int32_t a = t.Add("a", 1);
    ASSERT_GE(a, 0);
    ASSERT_TRUE(t.MultipleLock(a, false));
    ASSERT_TRUE(tx::test::RestartPgCluster());
    EXPECT_EQ(t.GetEqual(0, "a", 1), a)
        << "a read after the restart finds the record " << t.IsError();
    EXPECT_GE(t.Add("b", 2), 0) << t.IsError();
    {
        int held[2];
        ASSERT_EQ(pipe(held), 0);
        pid_t child = RunChild([&] {
            EDataTable mine(int(kTable), &fx.Schema());
            char answer = mine.RePos(a) == a && mine.Lock(-1, false) ? 'L' : 'F';
            _exit(write(held[1], &answer, 1) == 1 ? 0 : 1);
        });
        char answer = 0;
        ASSERT_EQ(read(held[0], &answer, 1), 1);
        EXPECT_EQ(answer, 'F') << "the lock held before the restart is held again";
        int status = 0;
        waitpid(child, &status, 0);
        close(held[0]);
        close(held[1]);
    }
    t.UnlockMultiple(a);

    ASSERT_TRUE(t.StartTransaction());
    EXPECT_GE(t.Add("c", 3), 0);
    ASSERT_TRUE(tx::test::RestartPgCluster());
    EXPECT_LT(t.Add("d", 4), 0);
    EXPECT_EQ(t.IsError(), kTransactionError);
    EXPECT_FALSE(t.CloseTransaction());
    EXPECT_EQ(t.IsError(), kTransactionError);
    EXPECT_FALSE(EDataTable::IsInTransaction());
    EXPECT_EQ(t.Walk(), "a b ") << "nothing of the cut transaction";
    EXPECT_GE(t.Add("e", 5), 0);
    EXPECT_EQ(t.Walk(), "a b e ");
}

// A record lock goes with the connection the server cut: another station may take it and write
// the record before this one connects again. The holder learns that it must read the record
// again (its lock taken back, its update refused as written over), or that another station
// holds the record now.
TEST(ServerRestart, ALockLostWithTheConnectionIsToldToItsHolder) {
    Fixture fx(Store::Postgres);
    Table t(fx.Schema());
    const int32_t a = t.Add("a", 1);
    const int32_t b = t.Add("b", 2);
    ASSERT_GE(b, 0);
    std::string imageOfA;
    ASSERT_EQ(t.ReadStoredImage(a, imageOfA), kOk);
    ASSERT_TRUE(t.MultipleLock(a, false));
    ASSERT_TRUE(t.MultipleLock(b, false));
    EXPECT_TRUE(t.KeepLock(a)) << "held while the connection stands";
    ASSERT_TRUE(tx::test::RestartPgCluster());
    // Another station meanwhile: writes a and lets it go, takes b and keeps it.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    pid_t other = RunChild([&] {
        Table theirs(fx.Schema());
        bool done = theirs.RePos(a, true) == a;
        theirs.Put("a", 10);
        done = done && theirs.Update(a) == a && theirs.RePos(b, true) == b;
        char answer = done ? 'L' : 'F';
        if (write(ready[1], &answer, 1) == 1)
            pause();
    });
    char answer = 0;
    ASSERT_EQ(read(ready[0], &answer, 1), 1);
    ASSERT_EQ(answer, 'L');
    EXPECT_TRUE(t.KeepLock(a)) << "taken back: nobody holds it now";
    t.Put("a", 1, 5.0);
    EXPECT_EQ(t.UpdateUnchanged(a, imageOfA), -1) << "but what it guarded was written meanwhile";
    EXPECT_EQ(t.IsError(), kConflict);
    EXPECT_FALSE(t.KeepLock(b)) << "the other station holds b now";
    EXPECT_EQ(t.IsError(), kRecordLocked);
    KillChild(other);
    close(ready[0]);
    close(ready[1]);
    ASSERT_EQ(t.RePos(a), a);
    EXPECT_EQ(t.Field(kNum), 10) << "the other station's write stands";
    t.UnlockMultiple(a);
    t.UnlockMultiple(b);
}

INSTANTIATE_TEST_SUITE_P(Stores, EngineTest, ::testing::Values(Store::Sqlite, Store::Postgres),
                         StoreName);
