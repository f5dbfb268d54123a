// Indexes built for orders no declared key serves: walked in their order on each storage, kept
// in the file across reopening, kept up to date by later writes (also through table objects
// opened before the build), left out when the build is stopped, and mended when a program that
// does not know them inserted records.
#include "TestDictionary.h"

#include "platform/engine/EDataTable.h"
#include "platform/engine/EIxIndexer.h"
#include "platform/engine/Session.h"
#include "platform/engine/SqlDatabase.h"
#include "platform/engine/Status.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

using enginetest::Fixture;
using enginetest::Store;
using enginetest::StoreName;
using namespace tx::dico;
using namespace tx::engine;

namespace {

// Table 920: 0 Code text 10 | 10 Name text 20 | 30 Qty long[3] | 42 Price double | 50 Day date.
// One declared key: Code.
constexpr uint32_t kOrders = 920;
constexpr uint32_t kNameId = 922, kQtyId = 923, kPriceId = 924, kDayId = 925;
constexpr FieldDesc kFields[] = {
    {921, "Code", 0, 10, FieldType::Text, 1, 0, nullptr, nullptr, nullptr},
    {kNameId, "Name", 10, 20, FieldType::Text, 1, 0, nullptr, nullptr, nullptr},
    {kQtyId, "Qty", 30, 12, FieldType::Long, 3, 0, nullptr, nullptr, nullptr},
    {kPriceId, "Price", 42, 8, FieldType::Double, 1, 0, nullptr, nullptr, nullptr},
    {kDayId, "Day", 50, 4, FieldType::Date, 1, 0, nullptr, nullptr, nullptr},
};
constexpr SegmentDesc kSegments[] = {{0, 10, 0}};
constexpr KeyDesc kKeys[] = {{0, 0, "K0", kKeyUnique, 0, 1, 10, nullptr}};
constexpr TableDesc kTables[] = {{kOrders, "Ordres", "COrdres", "Ordres.btr", 54, 54, 0, "Ordres",
                                  nullptr, kFields, 5, kSegments, 1, kKeys, 1, nullptr, 0}};
constexpr DictionaryDesc kExtraKeysDictionary = {100, kTables, 1, nullptr, 0};
// The same table as a later program declares it: a second key, on the name.
constexpr SegmentDesc kLaterSegments[] = {{0, 10, 0}, {1, 20, 0}};
constexpr KeyDesc kLaterKeys[] = {{0, 0, "K0", kKeyUnique, 0, 1, 10, nullptr},
                                  {1, 0, "K1", 0, 1, 1, 20, nullptr}};
constexpr TableDesc kLaterTables[] = {{kOrders, "Ordres", "COrdres", "Ordres.btr", 54, 54, 0,
                                       "Ordres", nullptr, kFields, 5, kLaterSegments, 2, kLaterKeys,
                                       2, nullptr, 0}};
constexpr DictionaryDesc kLaterDictionary = {100, kLaterTables, 1, nullptr, 0};
// The same table grown by four bytes, a zone, and given a key on the zone and the code.
constexpr FieldDesc kGrownFields[] = {
    kFields[0], kFields[1], kFields[2],
    kFields[3], kFields[4], {926, "Zone", 54, 4, FieldType::Text, 1, 0, nullptr, nullptr, nullptr},
};
constexpr SegmentDesc kGrownSegments[] = {{0, 10, 0}, {5, 4, 0}, {0, 10, 0}};
constexpr KeyDesc kGrownKeys[] = {{0, 0, "K0", kKeyUnique, 0, 1, 10, nullptr},
                                  {1, 0, "K1", 0, 1, 2, 14, nullptr}};
constexpr TableDesc kGrownTables[] = {{kOrders, "Ordres", "COrdres", "Ordres.btr", 58, 58, 0,
                                       "Ordres", nullptr, kGrownFields, 6, kGrownSegments, 3,
                                       kGrownKeys, 2, nullptr, 0}};
constexpr DictionaryDesc kGrownDictionary = {100, kGrownTables, 1, nullptr, 0};

struct Sample {
    const char* code;
    const char* name;
    int32_t qty[3];
    double price;
    int day;
};
constexpr Sample kSamples[] = {
    {"a", "delta", {5, 1, 9}, 2.5, 3},    {"b", "Alpha", {5, 7, 2}, -1.0, 9},
    {"c", "charlie", {-3, 7, 2}, 0.0, 1}, {"d", "BRAVO", {8, 0, 2}, 2.5, 9},
    {"e", "alpha", {8, 0, 1}, 10.0, 1},
};

class Orders : public EDataTable {
public:
    explicit Orders(ESchema& schema) : EDataTable(int(kOrders), &schema) {}

    void Put(const Sample& s) { Put(*this, s); }
    // Into any table object of this layout, also a longer one.
    static void Put(EDataTable& t, const Sample& s) {
        t.InitBuffer();
        std::memcpy(t.GetBuffer(), s.code, std::strlen(s.code));
        std::memcpy(t.GetBuffer() + 10, s.name, std::strlen(s.name));
        std::memcpy(t.GetBuffer() + 30, s.qty, 12);
        std::memcpy(t.GetBuffer() + 42, &s.price, 8);
        unsigned char date[4] = {uint8_t(s.day), 1, 0xD0, 0x07};
        std::memcpy(t.GetBuffer() + 50, date, 4);
    }
    std::string Walk(int key) {
        SetCurKey(key);
        std::string codes;
        for (int32_t p = GetFirst(); p >= 0; p = GetNext())
            codes += reinterpret_cast<const char*>(GetBuffer());
        return codes;
    }
};

struct Segment {
    uint32_t variable;
    int element;
    bool descending;
    bool noCase;
};

EIxIndex MakeIndex(const DRubricTable& table, const std::vector<Segment>& segments) {
    EIxIndex index;
    for (const Segment& s : segments) {
        EIxSegment segment = EIxSegment::Build(table, s.variable, s.element, 40);
        segment.descending = s.descending;
        segment.noCase = s.noCase;
        index.Add(segment);
    }
    return index;
}

// Takes the indexer's answers; may stop a build after some progress reports.
class Answers : public EIxINotify {
public:
    void OnDone(const EIxIndex& built) override { done = built; }
    void OnError(const EIxIndex&, int status) override { error = status; }
    bool OnIndexProgress(int64_t done, int64_t total) override {
        progress.push_back({done, total});
        return !stop;
    }

    std::optional<EIxIndex> done;
    int error = kOk;
    bool stop = false;
    std::vector<std::pair<int64_t, int64_t>> progress;
};

class ExtraKeysTest : public ::testing::TestWithParam<Store> {
protected:
    Fixture fx{kExtraKeysDictionary, std::string(), GetParam()};

    void Fill(Orders& t) {
        for (const Sample& s : kSamples) {
            t.Put(s);
            ASSERT_GE(t.Insert(), 0) << t.IsError();
        }
    }
    // The key number of a new index for `segments`, -1 when the indexer refused.
    int Build(Orders& t, const std::vector<Segment>& segments, Answers& answers) {
        EIxIndexer indexer(&answers, t);
        indexer.Get(MakeIndex(*t.GetRubric(), segments));
        EXPECT_FALSE(answers.done.has_value()) << "answers come through Deliver only";
        EXPECT_TRUE(indexer.Deliver());
        return answers.done ? answers.done->KeyNumber() : -1;
    }
};

} // namespace

TEST_P(ExtraKeysTest, EachOrderIsWalkedAsItsSegmentsSay) {
    struct Case {
        const char* what;
        std::vector<Segment> segments;
        const char* order;
    };
    const Case cases[] = {
        {"text as stored", {{kNameId, 0, false, false}}, "bdeca"},
        {"text ignoring case, ties by insertion", {{kNameId, 0, false, true}}, "bedca"},
        {"text ignoring case, descending", {{kNameId, 0, true, true}}, "acdbe"},
        {"second element of an array", {{kQtyId, 1, false, false}}, "deabc"},
        {"third element descending, then name",
         {{kQtyId, 2, true, false}, {kNameId, 0, false, true}},
         "abdce"},
        {"amount, then date descending",
         {{kPriceId, 0, false, false}, {kDayId, 0, true, false}},
         "bcdae"},
        {"date, then signed number descending",
         {{kDayId, 0, false, false}, {kQtyId, 0, true, false}},
         "ecadb"},
    };
    Orders t(fx.Schema());
    ASSERT_TRUE(t.IsOpen()) << t.IsError();
    Fill(t);
    for (const Case& c : cases) {
        Answers answers;
        const int key = Build(t, c.segments, answers);
        ASSERT_GE(key, 1) << c.what << ": " << answers.error;
        EXPECT_EQ(t.Walk(key), c.order) << c.what;
        t.SetOrder(false);
        const std::string order(c.order);
        EXPECT_EQ(t.Walk(key), std::string(order.rbegin(), order.rend())) << c.what;
        t.SetOrder(true);
    }
}

TEST_P(ExtraKeysTest, ABuiltIndexIsFoundAgainAfterReopening) {
    const std::vector<Segment> byName = {{kNameId, 0, false, true}, {kDayId, 0, true, false}};
    int key = -1;
    {
        Orders t(fx.Schema());
        Fill(t);
        Answers answers;
        key = Build(t, byName, answers);
        ASSERT_GE(key, 1) << answers.error;
        ASSERT_FALSE(answers.progress.empty());
        EXPECT_EQ(answers.progress.back(), std::make_pair(int64_t(5), int64_t(5)));
    }
    Orders t(fx.Schema());
    ASSERT_TRUE(t.IsOpen()) << t.IsError();
    EIxIndexSet present;
    ASSERT_TRUE(EIxBtrvFile(t).Read(present));
    // The order by name alone is served by the one built (name, then date).
    const EIxIndex* found =
        present.ExistsStrongerThan(MakeIndex(*t.GetRubric(), {{kNameId, 0, false, true}}));
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->KeyNumber(), key);
    EXPECT_EQ(present.ExistsStrongerThan(MakeIndex(*t.GetRubric(), {{kNameId, 0, false, false}})),
              nullptr)
        << "a case rule of its own is another order";
    EXPECT_EQ(t.Walk(key), "bedca");
    // Asked again, the indexer answers with the index of the file, and builds nothing.
    Answers again;
    EXPECT_EQ(Build(t, {{kNameId, 0, false, true}}, again), key);
    EXPECT_TRUE(again.progress.empty());
    // Searched like a declared key: the search text is encoded with the key's case rule.
    char text[20] = "CHAR";
    EXPECT_GE(t.GetEqual(key, text, 4), 0);
    EXPECT_STREQ(reinterpret_cast<const char*>(t.GetBuffer()), "c");
}

TEST_P(ExtraKeysTest, WritesAfterTheBuildKeepTheOrder) {
    Orders t(fx.Schema());
    Fill(t);
    Orders before(fx.Schema()); // opened before the build, written through afterwards
    Answers answers;
    const int key = Build(t, {{kPriceId, 0, true, false}}, answers);
    ASSERT_GE(key, 1) << answers.error;
    EXPECT_EQ(t.Walk(key), "eadcb");
    before.Put({"f", "foxtrot", {0, 0, 0}, 5.0, 2});
    ASSERT_GE(before.Insert(), 0) << before.IsError();
    // "c" moves from 0 to the top; "e" to the bottom.
    char code[10] = "c";
    ASSERT_GE(t.GetEqual(0, code, 10), 0);
    const double top = 99.0;
    std::memcpy(t.GetBuffer() + 42, &top, 8);
    ASSERT_GE(t.Update(), 0) << t.IsError();
    std::strcpy(code, "e");
    ASSERT_GE(before.GetEqual(0, code, 10), 0);
    const double bottom = -5.0;
    std::memcpy(before.GetBuffer() + 42, &bottom, 8);
    ASSERT_GE(before.Update(), 0) << before.IsError();
    std::strcpy(code, "a");
    ASSERT_GE(t.GetEqual(0, code, 10), 0);
    ASSERT_TRUE(t.DeleteOne());
    EXPECT_EQ(t.Walk(key), "cfdbe");
    EXPECT_EQ(before.Walk(key), "cfdbe");
}

// Inside a transaction an update goes by the record as read, and still finds that its change
// moves the record in the order of an extra key.
TEST_P(ExtraKeysTest, AnUpdateByTheRecordAsReadMovesItsExtraKeys) {
    Orders t(fx.Schema());
    Fill(t);
    Answers answers;
    const int key = Build(t, {{kPriceId, 0, true, false}}, answers);
    ASSERT_GE(key, 1) << answers.error;
    ASSERT_TRUE(t.StartTransaction());
    char code[10] = "c";
    ASSERT_GE(t.GetEqual(0, code, 10), 0);
    const double top = 99.0;
    std::memcpy(t.GetBuffer() + 42, &top, 8);
    ASSERT_GE(t.Update(), 0) << t.IsError();
    ASSERT_TRUE(t.CloseTransaction());
    EXPECT_EQ(t.Walk(key), "ceadb");
}

TEST_P(ExtraKeysTest, AStoppedBuildLeavesNothing) {
    Orders t(fx.Schema());
    Fill(t);
    Answers answers;
    answers.stop = true;
    EXPECT_EQ(Build(t, {{kDayId, 0, false, false}}, answers), -1);
    EXPECT_EQ(answers.error, kStopped);
    EIxIndexSet present;
    ASSERT_TRUE(EIxBtrvFile(t).Read(present));
    EXPECT_EQ(present.Count(), 1);
    // The next build starts clean and gets the first number after the declared keys.
    Answers next;
    EXPECT_EQ(Build(t, {{kDayId, 0, false, false}}, next), 1) << next.error;
    EXPECT_EQ(t.Walk(1), "ceabd");
}

// A key whose values are left to the records' next writes (a table about to be rewritten
// whole) makes none at its build; each record written takes its value in that write, and the
// values still missing are made when asked (a rewrite cut short), the order then whole.
TEST_P(ExtraKeysTest, AKeyLeftToTheNextWritesIsMadeByThemAndTheRestWhenAsked) {
    Orders t(fx.Schema());
    Fill(t);
    Answers answers;
    EIxIndexer indexer(&answers, t);
    indexer.Get(MakeIndex(*t.GetRubric(), {{kNameId, 0, false, true}}),
                tx::engine::KeyValues::ByNextWrites);
    ASSERT_TRUE(indexer.Deliver());
    ASSERT_TRUE(answers.done.has_value()) << answers.error;
    const int key = answers.done->KeyNumber();
    EXPECT_TRUE(answers.progress.empty()) << "no value made at the build";
    // Whether the record of name `name` (upper case) has its value of the key.
    const auto valued = [&](const char* name) {
        char text[20] = {};
        std::strcpy(text, name);
        return t.GetEqual(key, text, int(std::strlen(text))) >= 0;
    };
    EXPECT_FALSE(valued("CHARLIE"));
    // Each written back unchanged: one inside a transaction that keeps other writers out, where
    // the update goes by the record as read, the other outside any.
    for (const bool inTransaction : {true, false}) {
        char wanted[10] = {};
        std::strcpy(wanted, inTransaction ? "c" : "a");
        ASSERT_TRUE(!inTransaction || t.StartTransaction());
        ASSERT_GE(t.GetEqual(0, wanted, 10), 0);
        ASSERT_GE(t.Update(), 0) << t.IsError();
        ASSERT_TRUE(!inTransaction || t.CloseTransaction());
    }
    EXPECT_TRUE(valued("CHARLIE"));
    EXPECT_TRUE(valued("DELTA"));
    EXPECT_FALSE(valued("BRAVO"));
    ASSERT_TRUE(t.MakeMissingKeyValues()) << t.IsError();
    EXPECT_TRUE(valued("BRAVO"));
    EXPECT_EQ(t.Walk(key), "bedca");
    ASSERT_TRUE(t.MakeMissingKeyValues()) << "nothing left to make";
    EXPECT_EQ(t.Walk(key), "bedca");
}

TEST_P(ExtraKeysTest, AReadOnlyTableGetsNoIndex) {
    {
        Orders t(fx.Schema());
        Fill(t);
    }
    EDataTable t(int(kOrders), nullptr, 0, 254, false, &fx.Schema());
    ASSERT_TRUE(t.IsOpen()) << t.IsError();
    Answers answers;
    EIxIndexer indexer(&answers, t);
    indexer.Get(MakeIndex(*t.GetRubric(), {{kDayId, 0, false, false}}));
    indexer.Deliver();
    EXPECT_FALSE(answers.done.has_value());
    EXPECT_EQ(answers.error, kAccessDenied);
}

// A key the program declares after the table was stored is made as the table opens, from the
// records already there; the records written after have it too. A table that has extra keys
// (numbered after the declared ones) is left as it was.
TEST_P(ExtraKeysTest, AKeyDeclaredAfterTheTableWasStoredIsMadeAtOpening) {
    Answers answers;
    {
        Orders t(fx.Schema());
        Fill(t);
    }
    Fixture later(kLaterDictionary);
    const auto openLater = [&](EDataTable& t) {
        return t.Open(later.Schema().GetDico()->GetTable(kOrders), fx.DatabasePath().c_str(), 0,
                      false, nullptr);
    };
    {
        EDataTable t(int(kOrders), nullptr, 0, 0, false, &later.Schema());
        ASSERT_TRUE(openLater(t)) << t.IsError();
        const auto walk = [&t] {
            std::string codes;
            t.SetCurKey(1);
            for (int32_t p = t.GetFirst(); p >= 0; p = t.GetNext())
                codes += reinterpret_cast<const char*>(t.GetBuffer());
            return codes;
        };
        EXPECT_EQ(walk(), "bdeca");
        t.InitBuffer();
        std::memcpy(t.GetBuffer(), "f", 1);
        std::memcpy(t.GetBuffer() + 10, "Aaron", 5);
        ASSERT_GE(t.Insert(), 0) << t.IsError();
        EXPECT_EQ(walk(), "fbdeca");
    }
    Fixture withIndex{kExtraKeysDictionary, std::string(), GetParam()};
    {
        Orders t(withIndex.Schema());
        Fill(t);
        ASSERT_GE(Build(t, {{kNameId, 0, false, false}}, answers), 1);
    }
    EDataTable t(int(kOrders), nullptr, 0, 0, false, &later.Schema());
    EXPECT_FALSE(t.Open(later.Schema().GetDico()->GetTable(kOrders),
                        withIndex.DatabasePath().c_str(), 0, false, nullptr));
    EXPECT_EQ(t.IsError(), kBadRecordLength);
}

// The table opened in the layout its catalogue gives (as a rewrite reads its stored rows) before
// the program opens it with a key more: the program's opening still makes the key.
TEST_P(ExtraKeysTest, AKeyDeclaredLaterIsMadeThoughTheStoredLayoutWasOpenedFirst) {
    {
        Orders t(fx.Schema());
        Fill(t);
    }
    std::shared_ptr<Database> database;
    ASSERT_EQ(Session::Get().OpenDatabase(fx.DatabasePath(), OpenMode::Create, database), kOk);
    auto* db = dynamic_cast<SqlDatabase*>(&database->Backend());
    ASSERT_NE(db, nullptr);
    std::vector<TableSpec> specs;
    ASSERT_EQ(db->ListTables(specs), kOk);
    const auto spec = std::find_if(specs.begin(), specs.end(),
                                   [](const TableSpec& s) { return s.number == kOrders; });
    ASSERT_NE(spec, specs.end());
    std::shared_ptr<BackendTable> stored;
    ASSERT_EQ(db->OpenTable(*spec, false, stored), kOk);
    Fixture later(kLaterDictionary);
    EDataTable t(int(kOrders), nullptr, 0, 0, false, &later.Schema());
    ASSERT_TRUE(t.Open(later.Schema().GetDico()->GetTable(kOrders), fx.DatabasePath().c_str(), 0,
                       false, nullptr))
        << t.IsError();
    char code[10] = "c";
    ASSERT_GE(t.GetEqual(0, code, 10), 0);
    std::memcpy(t.GetBuffer() + 10, "Aaron", 6);
    ASSERT_GE(t.Update(), 0) << t.IsError();
    std::string codes;
    t.SetCurKey(1);
    for (int32_t p = t.GetFirst(); p >= 0; p = t.GetNext())
        codes += reinterpret_cast<const char*>(t.GetBuffer());
    EXPECT_EQ(codes, "cbdea");
}

// A record that grows and gains a key over its new bytes in one step: the catalogue is told the
// new length before the table opens, so the rows stored before keep their shorter length while
// the key is made. They get the key of zeros in the new bytes, and a rewrite gives them theirs.
TEST_P(ExtraKeysTest, AKeyOverTheBytesARecordGainedIsMadeFromTheShorterRows) {
    std::vector<std::pair<int32_t, Sample>> stored;
    {
        Orders t(fx.Schema());
        for (const Sample& s : kSamples) {
            t.Put(s);
            stored.emplace_back(t.Insert(), s);
            ASSERT_GE(stored.back().first, 0) << t.IsError();
        }
    }
    {
        std::shared_ptr<Database> database;
        ASSERT_EQ(Session::Get().OpenDatabase(fx.DatabasePath(), OpenMode::Create, database), kOk);
        auto* db = dynamic_cast<SqlDatabase*>(&database->Backend());
        ASSERT_NE(db, nullptr);
        ASSERT_EQ(db->SetRecordLength(kOrders, 58), kOk);
    }
    Fixture grown(kGrownDictionary);
    EDataTable t(int(kOrders), nullptr, 0, 0, false, &grown.Schema());
    ASSERT_TRUE(t.Open(grown.Schema().GetDico()->GetTable(kOrders), fx.DatabasePath().c_str(), 0,
                       false, nullptr))
        << t.IsError();
    ASSERT_EQ(t.GetKeyCount(), 2);
    // Each row rewritten at its place in the new length, "b" and "d" given a zone.
    for (const auto& [pos, s] : stored) {
        Orders::Put(t, s);
        if (*s.code == 'b' || *s.code == 'd')
            std::memcpy(t.GetBuffer() + 54, "Z1", 2);
        ASSERT_GE(t.EDataTable::Update(pos), 0) << s.code << " " << t.IsError();
    }
    std::string codes;
    t.SetCurKey(1);
    for (int32_t p = t.GetFirst(); p >= 0; p = t.GetNext())
        codes += reinterpret_cast<const char*>(t.GetBuffer());
    EXPECT_EQ(codes, "acebd");
}

INSTANTIATE_TEST_SUITE_P(Stores, ExtraKeysTest, ::testing::Values(Store::Sqlite, Store::Postgres),
                         StoreName);

// A program that does not know the extra keys inserts with the declared keys only; the next
// opening for writing makes the missing values, so the record is walked in its place.
TEST(ExtraKeysRepair, RecordsInsertedWithoutTheKeyAreMendedAtOpening) {
    Fixture fx(kExtraKeysDictionary);
    int key = -1;
    {
        Orders t(fx.Schema());
        for (const Sample& s : kSamples) {
            t.Put(s);
            ASSERT_GE(t.Insert(), 0);
        }
        Answers answers;
        EIxIndexer indexer(&answers, t);
        indexer.Get(MakeIndex(*t.GetRubric(), {{kNameId, 0, false, true}}));
        indexer.Deliver();
        ASSERT_TRUE(answers.done.has_value()) << answers.error;
        key = answers.done->KeyNumber();
    }
    {
        Orders t(fx.Schema());
        t.Put({"f", "Bob", {0, 0, 0}, 0, 1});
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(t.GetPathFileName().c_str(), &db), SQLITE_OK);
        sqlite3_stmt* insert = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(db, "INSERT INTO t920(rec, k0) VALUES(?1, ?2)", -1, &insert,
                                     nullptr),
                  SQLITE_OK);
        sqlite3_bind_blob(insert, 1, t.GetBuffer(), 54, SQLITE_TRANSIENT);
        sqlite3_bind_blob(insert, 2, "f\0\0\0\0\0\0\0\0\0", 10, SQLITE_TRANSIENT);
        EXPECT_EQ(sqlite3_step(insert), SQLITE_DONE);
        sqlite3_finalize(insert);
        sqlite3_close(db);
    }
    Orders t(fx.Schema());
    ASSERT_TRUE(t.IsOpen()) << t.IsError();
    EXPECT_EQ(t.Walk(key), "befdca");
}

// Another connection adds a key on the name (text, type 1, at 10 over 20 bytes: its key value
// is the bytes) to the table of `t`, its values made or left to the records' next writes.
void AddNameKeyThroughAnotherConnection(const Orders& t, KeyValues values) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(t.GetPathFileName().c_str(), &db), SQLITE_OK);
    sqlite3_busy_timeout(db, 5000);
    const std::string made =
        values == KeyValues::Now ? "UPDATE t920 SET k1 = substr(rec, 11, 20); " : "";
    EXPECT_EQ(sqlite3_exec(db,
                           ("BEGIN IMMEDIATE; ALTER TABLE t920 ADD COLUMN k1 BLOB; " + made +
                            "CREATE INDEX t920_k1 ON t920(k1); "
                            "CREATE TABLE tx_keys(number INTEGER NOT NULL, key INTEGER NOT NULL, "
                            "name TEXT NOT NULL, spec TEXT NOT NULL, PRIMARY KEY(number, key)); "
                            "INSERT INTO tx_keys VALUES(920, 1, '922.0.20', '10,20,1,0'); COMMIT")
                               .c_str(),
                           nullptr, nullptr, nullptr),
              SQLITE_OK)
        << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// Another workstation builds a key while this one has the table open: this one's next writes
// make the new key's values too.
TEST(ExtraKeysFollow, WritesKeepAKeyBuiltThroughAnotherConnection) {
    Fixture fx(kExtraKeysDictionary);
    Orders t(fx.Schema());
    for (const Sample& s : kSamples) {
        t.Put(s);
        ASSERT_GE(t.Insert(), 0);
    }
    ASSERT_EQ(t.GetKeyCount(), 1);
    AddNameKeyThroughAnotherConnection(t, KeyValues::Now);
    t.Put({"f", "Bob", {0, 0, 0}, 0, 1});
    ASSERT_GE(t.Insert(), 0) << t.IsError();
    char code[10] = "c";
    ASSERT_GE(t.GetEqual(0, code, 10), 0);
    std::memset(t.GetBuffer() + 10, 0, 20);
    std::memcpy(t.GetBuffer() + 10, "Aaron", 5);
    ASSERT_GE(t.Update(), 0) << t.IsError();
    ASSERT_EQ(t.GetKeyCount(), 2);
    EXPECT_EQ(t.Walk(1), "cbdfea");
}

// A key another connection left to the records' next writes: a record this one writes back
// unchanged, inside a transaction that keeps other writers out, takes its value all the same.
TEST(ExtraKeysFollow, AnUnchangedRecordTakesAKeyAnotherConnectionLeftToTheNextWrites) {
    Fixture fx(kExtraKeysDictionary);
    Orders t(fx.Schema());
    for (const Sample& s : kSamples) {
        t.Put(s);
        ASSERT_GE(t.Insert(), 0);
    }
    AddNameKeyThroughAnotherConnection(t, KeyValues::ByNextWrites);
    ASSERT_TRUE(t.StartTransaction());
    char code[10] = "c";
    ASSERT_GE(t.GetEqual(0, code, 10), 0);
    ASSERT_GE(t.Update(), 0) << t.IsError();
    ASSERT_TRUE(t.CloseTransaction());
    ASSERT_EQ(t.GetKeyCount(), 2);
    char name[20] = "charlie";
    EXPECT_GE(t.GetEqual(1, name, 7), 0);
}
