// The table base, the dossier's schema placements and run-time key ranges, over the compiled
// dictionary and a sample table class written on its generated record view.
#include "dossier/AppContext.h"
#include "dossier/CDynKeyRange.h"
#include "dossier/EEventLog.h"
#include "dossier/GDataTable.h"
#include "dossier/TarlenLoader.h"
#include "dossier/TarlenSchema.h"

#include "core/AppServices.h"
#include "core/NativePath.h"
#include "dictionary/rec/EventLog.h"
#include "dictionary/rec/Filtres.h"
#include "dictionary/rec/NumTemp.h"
#include "platform/dictionary/DDico.h"
#include "platform/engine/PgLocation.h"
#include "platform/engine/Status.h"
#include "tests/support/RecordingMessageBoxes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Sample table class: the temporary counter, whose new records hold key 1.
class CNumTemp : public GDataTable {
public:
    // By default the file goes to the temporary folder under its fixed name, so two instances
    // built without arguments work on the same records. A test that needs a separate file passes a
    // name, as in "b.tmp".
    CNumTemp(const char* name = nullptr, int placement = -1)
        : GDataTable(2838, name, placement, 0, false) {}
    tx::rec::NumTemp Rec() { return tx::rec::NumTemp(GetBuffer()); }
    // The base call resets the whole record, so the key has to be set after it; set before, it
    // would be wiped. AttachBuffer also reaches this override, which is how an attached record
    // receives key 1.
    void InitBuffer() override {
        GDataTable::InitBuffer();
        Rec().SetCle(1);
    }
    // Filter kind 1 keeps records with an even Numero; under another kind every record passes.
    bool IsInFilter() override { return GetFilterKind() != 1 || Rec().Numero() % 2 == 0; }
    // Returns what Insert returns: a position of 0 or more on success, which callers can hand to
    // Lock, or a negative value on failure. The key 1 left by InitBuffer is overwritten with cle.
    int32_t Add(int32_t cle, int32_t numero) {
        InitBuffer();
        Rec().SetCle(cle);
        Rec().SetNumero(numero);
        return Insert();
    }
    int LongMode() const { return LongOperationMode; }
    void SetLongMode(int mode) { LongOperationMode = mode; }
    bool Showing() const { return StatusText != nullptr; }
};

// Stands in for the user interface. shown and cleared only go up, while waits is a balance of wait
// cursors begun and ended, so 0 means that none is left open. stop and cancellable are answers
// that a test sets beforehand.
class FakeUi : public LongOperationUi {
public:
    void ShowStatus(const Chaine& t) override { text = t.c_str(), ++shown; }
    void ClearStatus() override { ++cleared; }
    void BeginWaitCursor() override { ++waits; }
    void EndWaitCursor() override { --waits; }
    bool StopRequested() override { return stop; }
    bool InCancellableOperation() override { return cancellable; }
    std::string text;
    int shown = 0, cleared = 0, waits = 0;
    bool stop = false, cancellable = false;
};

class DossierTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the X characters in place, so the pattern must be a writable string.
        // Each test then gets a folder of its own.
        std::string pattern = fs::temp_directory_path().string() + "/txdossier-XXXXXX";
        folder = mkdtemp(pattern.data());
        fs::create_directories(folder + "/data");
        fs::create_directories(folder + "/tmp");
        Chaine dic((folder + "/tarlen.dic").c_str());
        // The compiled dictionary is written to a file and loaded back, so the tests run on a
        // dictionary that has a file behind it. The loader test depends on this when it reloads
        // tarlen.dic.
        ASSERT_TRUE(DDicoHandler::Create(dic, tx::dico::CompiledDictionary()));
        dico = DDicoHandler::Load(dic, 1);
        ASSERT_NE(dico, nullptr);
        schema = std::make_unique<TempSchema>(dico.get(), folder + "/tmp");
        schema->InsertPath(0, (folder + "/data").c_str());
        schema->InsertPath(3, (folder + "/data").c_str());
        // Tables are built without being given a schema and find their files through the current
        // one, so this must come before a test constructs its first table.
        ESchema::SetCurrent(schema.get());
        AppContext::Get().longOperationUi = &ui;
    }
    void TearDown() override {
        // ui belongs to the fixture and dies with it, so the application-wide pointer to it is
        // cleared before the next test starts.
        AppContext::Get().longOperationUi = nullptr;
        AppContext::Get().modeClientServeur = false;
        // The schema is closed while its folders still exist, and only then is the whole tree
        // deleted. Some tests have already reset it, in which case this does nothing.
        schema.reset();
        fs::remove_all(folder);
    }

    // The application's temporary folder is the fixture's own.
    class TempSchema : public TarlenSchema {
    public:
        TempSchema(DDicoHandler* d, std::string tmp) : TarlenSchema(d), m_tmp(std::move(tmp)) {}
        // Outside client/server mode the fixture's folder is returned for whatever placement is
        // asked. In client/server mode the base class decides, so that its folders per station and
        // process can be tested.
        Chaine GetTempFolder(int placement) override {
            return AppContext::Get().modeClientServeur ? TarlenSchema::GetTempFolder(placement)
                                                       : Chaine(m_tmp.c_str());
        }

    private:
        std::string m_tmp;
    };

    // The result of GetTable is dereferenced directly, so the number must be one that the
    // dictionary knows.
    const DRubricTable& Table(uint32_t number) { return *dico->GetDico().GetTable(number); }

    std::string folder;
    // Declared before schema, which is built on its raw pointer. Members are destroyed in reverse
    // order, so the dictionary outlives the schema.
    std::unique_ptr<DDicoHandler> dico;
    std::unique_ptr<TarlenSchema> schema;
    FakeUi ui;
};

} // namespace

TEST_F(DossierTest, CountsByWalkingThroughRangeAndFilter) {
    CNumTemp t;
    ASSERT_TRUE(t.IsOpen()) << t.IsError();
    EXPECT_EQ(t.GetNbDatas(true), 0);
    // The keys 1 to 5 get the numbers 11, 20, 31, 40 and 51, so the even-number filter keeps keys
    // 2 and 4. GetNbDatas(false) still counts all five.
    for (int i = 1; i <= 5; ++i)
        ASSERT_GE(t.Add(i, i * 10 + i % 2), 0);
    t.SetFilter(nullptr, 1);
    EXPECT_EQ(t.GetNbDatas(true), 2) << "records 2 and 4 pass the filter";
    EXPECT_EQ(t.GetNbDatas(false), 5);
    int32_t low = 4;
    int32_t high = 5;
    // The bounds are inclusive and the two 4s are key lengths in bytes. Keys 4 and 5 hold 40 and
    // 51; the filter then drops 51, which leaves one record.
    t.SetKeyRange(0, &low, 4, &high, 4);
    EXPECT_EQ(t.GetNbDatas(true), 1);
    int32_t none = 9;
    t.SetKeyRange(0, &none, 4, nullptr, 0);
    EXPECT_EQ(t.GetNbDatas(true), 0);
}

TEST_F(DossierTest, AttachBufferInitialisesUnlessTold) {
    CNumTemp t;
    // Two little-endian 32-bit fields, Cle = 7 and Numero = 9. With the option at 0, attaching
    // leaves them alone; with 1, the class's InitBuffer runs on the caller's memory.
    unsigned char record[8] = {7, 0, 0, 0, 9, 0, 0, 0};
    t.SetInitBufferOnAttach(0);
    t.AttachBuffer(record, sizeof record);
    EXPECT_EQ(tx::rec::NumTemp(record).Cle(), 7);
    t.SetInitBufferOnAttach(1);
    t.AttachBuffer(record, sizeof record);
    EXPECT_EQ(tx::rec::NumTemp(record).Cle(), 1) << "the class's own defaults";
    EXPECT_EQ(tx::rec::NumTemp(record).Numero(), 0);
    EXPECT_GE(t.Insert(), 0) << "writes go through the attached buffer";
    // The first buffer is released before the refusal is tried, so the table is back on its own
    // memory when it is offered 4 bytes for an 8-byte record.
    t.DetachBuffer();
    unsigned char small[4] = {};
    t.AttachBuffer(small, sizeof small);
    EXPECT_NE(t.GetBuffer(), small) << "a buffer too small for the record is refused";
}

TEST_F(DossierTest, TransactionFlagIsApplicationWide) {
    CNumTemp a;
    // A file of its own shows that the transaction does not belong to one table: b commits what a
    // opened, and a aborts what b opened. Of the two records added to a, only the first remains.
    CNumTemp b("b.tmp");
    ASSERT_TRUE(a.StartTransaction());
    EXPECT_EQ(AppContext::Get().transactionOpen, 1);
    a.Add(1, 1);
    ASSERT_TRUE(b.CloseTransaction());
    EXPECT_EQ(AppContext::Get().transactionOpen, 0);
    ASSERT_TRUE(b.StartTransaction());
    a.Add(2, 2);
    ASSERT_TRUE(a.AbortTransaction());
    EXPECT_EQ(AppContext::Get().transactionOpen, 0);
    EXPECT_EQ(a.GetNbDatas(false), 1);
}

TEST_F(DossierTest, UnlockWithoutCurrentRecordDoesNothing) {
    CNumTemp t;
    // No record has been read or inserted yet, so there is no position to unlock. The call must
    // leave the error state at kOk instead of reporting a failure.
    t.Unlock();
    EXPECT_EQ(t.IsError(), tx::engine::kOk);
    int32_t pos = t.Add(1, 1);
    ASSERT_TRUE(t.Lock(pos, false));
    t.Unlock();
    EXPECT_TRUE(t.Lock(pos, false));
}

TEST_F(DossierTest, LongOperationsShowTextAndStop) {
    CNumTemp t;
    t.OnLongOperationEnded();
    EXPECT_EQ(ui.waits, 0) << "nothing shown, nothing to end";
    // A return of true means that the operation may go on. Mode 0 lets it continue silently, and
    // so does mode 1 when the work is already inside a cancellable operation.
    t.SetLongMode(0);
    EXPECT_TRUE(t.OnLongOperationDetected(0));
    EXPECT_FALSE(t.Showing());
    t.SetLongMode(1);
    ui.cancellable = true;
    EXPECT_TRUE(t.OnLongOperationDetected(0));
    EXPECT_FALSE(t.Showing());
    ui.cancellable = false;
    EXPECT_TRUE(t.OnLongOperationDetected(0));
    EXPECT_TRUE(t.OnLongOperationDetected(0));
    EXPECT_EQ(ui.shown, 1) << "nested calls reuse one status text";
    EXPECT_EQ(ui.waits, 1);
    // rfind with position 0 tests for a prefix, so the rest of the message may vary. \xE9 is the
    // single-byte form of the accented e.
    EXPECT_EQ(ui.text.rfind("Une op\xE9ration longue est en cours", 0), 0u);
    ui.stop = true;
    // A stop request only changes the answer to false. The status text and wait cursor stay until
    // OnLongOperationEnded, which the caller must still call.
    EXPECT_FALSE(t.OnLongOperationDetected(0));
    t.OnLongOperationEnded();
    EXPECT_EQ(ui.waits, 0);
    EXPECT_EQ(ui.cleared, 1);
    EXPECT_FALSE(t.Showing());
}

TEST_F(DossierTest, ConstructorsCountAndSwitchLinksOff) {
    // The counters are static and also grow in the other tests, so only the difference from a
    // value read beforehand is meaningful.
    long before = GDataTable::NbGDataConstruct;
    CNumTemp t;
    EXPECT_EQ(GDataTable::NbGDataConstruct, before + 1);
    EXPECT_FALSE(t.MustReadLinks());
    EXPECT_EQ(t.GetFilterKind(), 0);
    EXPECT_EQ(t.LongMode(), 1);
    long reads = GDataTable::NbGDataReadLinks;
    t.ReadLinks();
    EXPECT_EQ(GDataTable::NbGDataReadLinks, reads + 1);
}

TEST_F(DossierTest, TemporaryPlacements) {
    const std::string tmp = folder + "/tmp/";
    std::ofstream(tmp + "mine.tmp") << "keep";
    EXPECT_EQ(std::string(schema->PlaceTableFile(Table(2838), "mine.tmp", -1)), tmp + "mine.tmp");
    EXPECT_TRUE(fs::exists(tmp + "mine.tmp")) << "an explicit name deletes nothing";
    // Without an explicit name, placement -1 uses the table's fixed name and removes a leftover
    // file first, so the table starts empty.
    std::ofstream(tmp + "NumTemp.tmp") << "stale";
    EXPECT_EQ(std::string(schema->PlaceTableFile(Table(2838), "", -1)), tmp + "NumTemp.tmp");
    EXPECT_FALSE(fs::exists(tmp + "NumTemp.tmp")) << "a stale copy is replaced";
    // Placement -2 gives a new file name at each call, even for the same table, so such copies do
    // not share records.
    std::string a = schema->PlaceTableFile(Table(2838), "", -2).c_str();
    std::string b = schema->PlaceTableFile(Table(2838), "", -2).c_str();
    EXPECT_NE(a, b);
    EXPECT_EQ(fs::path(a).filename().string().rfind("KR5", 0), 0u);
    EXPECT_EQ(fs::path(a).extension(), ".tmp");
    EXPECT_EQ(std::string(schema->PlaceTableFile(Table(25317), "", -1)).rfind(tmp + "KR5", 0), 0u)
        << "a table without a fixed name gets a new file";
    // A name that climbs out of the temporary folder is refused with an empty path, so callers
    // must test for an empty result before opening the file.
    EXPECT_TRUE(schema->PlaceTableFile(Table(2838), "../escape.tmp", -1).IsEmpty());
    EXPECT_EQ(std::string(schema->PlaceTableFile(Table(7001), "", 3)),
              folder + "/data/FilterAc.btr");
    EXPECT_TRUE(schema->PlaceTableFile(Table(1540), "", 0).IsEmpty());
}

TEST_F(DossierTest, TemporaryCopiesOpenedTwiceShareRecords) {
    CNumTemp first;
    first.Add(1, 10);
    // The fixed-name file is still open in first, so placing second must not delete it as a
    // leftover. The record count of 1 shows that both work on the same file.
    CNumTemp second;
    EXPECT_EQ(second.GetNbDatas(false), 1);
    EXPECT_EQ(first.GetPathFileName(), second.GetPathFileName());
}

TEST_F(DossierTest, LockTableFileIsRecreatedOnlyWhenUnused) {
    const std::string path = folder + "/data/Verrous.btr";
    // This text is not a valid table. Placing the lock table deletes it because nobody has it
    // open, and the table opened below then creates a new file.
    std::ofstream(path) << "leftover";
    EXPECT_EQ(std::string(schema->PlaceTableFile(Table(9852), "", 0)), path);
    EXPECT_FALSE(fs::exists(path));
    EDataTable lock(9852, nullptr, 0, 0, false);
    ASSERT_TRUE(lock.IsOpen()) << lock.IsError();
    lock.InitBuffer();
    ASSERT_GE(lock.Insert(), 0);
    // The same call as before, now with the file open in lock: it returns the same path but must
    // leave the file and its record in place.
    EXPECT_EQ(std::string(schema->PlaceTableFile(Table(9852), "", 0)), path);
    EXPECT_TRUE(fs::exists(path)) << "a lock file in use stays";
    EXPECT_EQ(lock.GetNbDatas(false), 1);
}

// In folders named with accents, held in the program's form: a stale fixed-name temporary copy
// and a lock file nobody holds are removed all the same, so that each starts from nothing.
TEST_F(DossierTest, StaleCopiesInFoldersWithAccentsAreReplaced) {
    // The native name is UTF-8, with two bytes for each accented letter. The files are created
    // under this form while the schema gets the converted one, so a deletion that forgot to
    // convert back would miss them.
    const std::string native = folder + "/Atelier B\xC3\xA9r\xC3\xA9nice";
    fs::create_directories(native + "/tmp");
    fs::create_directories(native + "/data");
    const Chaine program = tx::core::NativeToProgramPath(native);
    // Assigning directly would build the new schema before destroying the old one. Resetting first
    // makes sure the old one has closed before its successor exists.
    schema.reset();
    schema = std::make_unique<TempSchema>(dico.get(), (program + "\\tmp").c_str());
    schema->InsertPath(0, program + "\\data");
    std::ofstream(native + "/tmp/NumTemp.tmp") << "stale";
    std::ofstream(native + "/data/Verrous.btr") << "leftover";
    EXPECT_FALSE(schema->PlaceTableFile(Table(2838), "", -1).IsEmpty());
    EXPECT_FALSE(schema->PlaceTableFile(Table(9852), "", 0).IsEmpty());
    EXPECT_FALSE(fs::exists(native + "/tmp/NumTemp.tmp"));
    EXPECT_FALSE(fs::exists(native + "/data/Verrous.btr"));
}

// Each process has its own folder in its station's: two programs of one station never share
// a fixed-name temporary table. The folder of a process that has ended goes when another
// process of the station makes its own; closing removes only the process's own.
TEST_F(DossierTest, ClientServerTempFolderIsPerStationAndProcess) {
    AppContext::Get().modeClientServeur = true;
    const std::string shared = folder + "/data/temp";
    const std::string station = shared + "/" + AppContext::Get().StationId().c_str();
    // The parent process is certainly alive during the test, so its number stands for another
    // running program of the same station.
    const std::string running = station + "/" + std::to_string(getppid());
    // Linux process numbers stay below 4194304, so no running process can have this one and its
    // folder counts as abandoned.
    const std::string ended = station + "/99999999";
    for (const std::string& made : {shared + "/other-station", running, ended})
        fs::create_directories(made);
    // The first temporary placement creates the process's folder and also sweeps the station's
    // abandoned ones, so the folders above have to exist before it.
    std::string placed = schema->PlaceTableFile(Table(2838), "", -1).c_str();
    EXPECT_EQ(placed, station + "/" + std::to_string(getpid()) + "/NumTemp.tmp");
    EXPECT_FALSE(fs::exists(ended));
    EXPECT_TRUE(fs::exists(running)) << "a running process keeps its folder";
    schema.reset();
    EXPECT_FALSE(fs::exists(station + "/" + std::to_string(getpid())));
    EXPECT_TRUE(fs::exists(running));
    EXPECT_TRUE(fs::exists(shared + "/other-station")) << "other stations' files stay";

    // With the other program's folder gone, the process's own is the last one in the station.
    // Closing the schema must then remove the station's folder as well.
    fs::remove_all(running);
    schema = std::make_unique<TempSchema>(dico.get(), folder + "/tmp");
    schema->InsertPath(0, Chaine((folder + "/data").c_str()));
    schema->PlaceTableFile(Table(2838), "", -1);
    schema.reset();
    EXPECT_FALSE(fs::exists(station)) << "the station's folder goes with its last process";
}

TEST_F(DossierTest, EveryTableOfAServerDossierIsPlacedOnTheServer) {
    const Chaine server = "pgsql:office/compta";
    for (int placement : {0, 1, 3})
        schema->InsertPath(placement, server);
    AppContext::Get().modeClientServeur = true;
    struct Case {
        uint32_t table;
        int placement;
        std::string place;
    };
    // A server place is the dossier's place, two underscores and the file name in lower case with
    // its dot replaced: Verrous.btr gives compta__verrous_btr. Table 1190 gets such a place in
    // placement 1, but in placement 0 it is the bare dossier place.
    const std::string linked = ServerPlace({"office", "compta"}, Table(1190).GetFileName()).c_str();
    for (const Case& c : {Case{9852, 0, "pgsql:office/compta__verrous_btr"},
                          Case{7001, 3, "pgsql:office/compta__filterac_btr"}, Case{1190, 1, linked},
                          Case{1190, 0, "pgsql:office/compta"}}) {
        SCOPED_TRACE(c.table);
        EXPECT_EQ(std::string(schema->GetPathFile(Table(c.table), c.placement, nullptr)), c.place);
    }
    EXPECT_EQ(linked.rfind("pgsql:office/compta__", 0), 0u);
    // The temporary tables are the workstation's own, in a folder of the file system.
    const std::string temp = schema->GetTempFolder(-1).c_str();
    EXPECT_TRUE(fs::is_directory(temp)) << temp;
    EXPECT_EQ(temp.find("pgsql:"), std::string::npos);
}

TEST_F(DossierTest, ClosingOutsideClientServerDeletesNoFolder) {
    std::ofstream(folder + "/tmp/x.tmp") << "x";
    // The client/server flag is off, so the temporary folder is not the schema's to delete and
    // must survive the closing with its contents.
    schema.reset();
    EXPECT_TRUE(fs::exists(folder + "/tmp/x.tmp"));
}

TEST_F(DossierTest, DynamicKeyRangeExportsSegmentsBackToBack) {
    const DRubricTable& filters = Table(7001);
    EFieldSet fields;
    unsigned char record[tx::rec::Filtres::kBufferLength] = {};
    fields.Attach(&filters, record);
    CDynKeyRange range(*filters.GetKey(1), filters, fields);
    EXPECT_EQ(std::string(range.GetSegmentName(2)), "ChaineCle");
    EXPECT_EQ(range.GetSegmentAccelerator(1), 30033u);
    // The key is two 4-byte numbers followed by a text, at offsets 0, 4 and 8. The text takes the
    // remaining 64 of the 72 bytes.
    range.Min().At(0).SetValue(EVariant(5));
    range.Min().At(1).SetValue(EVariant(6));
    range.Min().At(2).SetValue(EVariant("abc"));
    range.Max().At(0).SetValue(EVariant(5));
    // The third upper segment is deliberately left unset: the exported upper key still has the
    // full length of 72.
    range.Max().At(1).SetValue(EVariant(9));
    sKeyRange r;
    range.GetKeyRange(r);
    int32_t lowLength, highLength;
    // The lengths lie at offsets 259 and 518, neither a multiple of 4, so they are copied out
    // bytewise instead of being read through an int32_t pointer.
    std::memcpy(&lowLength, reinterpret_cast<unsigned char*>(&r) + 259, 4);
    std::memcpy(&highLength, reinterpret_cast<unsigned char*>(&r) + 518, 4);
    EXPECT_EQ(r.key, 1);
    EXPECT_EQ(lowLength, 72);
    EXPECT_EQ(highLength, 72);
    EXPECT_EQ(r.low[0], 5);
    EXPECT_EQ(r.low[4], 6);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(r.low + 8)), "abc");
    EXPECT_EQ(r.high[4], 9);
}

TEST_F(DossierTest, LoaderWritesTextsBackAndTakesTheRequestOnce) {
    TarlenLoader loader;
    loader.SetExclusive();
    // Taking the request also clears it, so the second call returns 0.
    EXPECT_EQ(loader.TakeExclusiveRequest(), 1);
    EXPECT_EQ(loader.TakeExclusiveRequest(), 0);
    loader.AddRubrique(7001, "Filtres", "Filtres des listes");
    // Saving empties the list of pending texts and writes the dictionary's file. The reload from
    // disk proves that the texts were not changed in memory only.
    ASSERT_TRUE(loader.SaveDicoUpdates(*dico));
    EXPECT_TRUE(loader.Numeros().empty());
    auto reloaded = loader.Load((folder + "/tarlen.dic").c_str());
    ASSERT_NE(reloaded, nullptr);
    EXPECT_EQ(std::string(reloaded->GetItem(7001)->GetHeader()), "Filtres");
    EXPECT_EQ(std::string(reloaded->GetItem(7001)->GetDescription()), "Filtres des listes");
}

TEST_F(DossierTest, PrecisionsComeFromTheDictionary) {
    // A local context is used, so the changed weight precision and the internal flag do not reach
    // the application-wide one.
    AppContext context;
    dico->GetDico().SetPrecision("Poids", 5);
    context.LoadPrecisions(dico->GetDico());
    EXPECT_EQ(context.precisions.poids, 5);
    EXPECT_EQ(context.precisions.montant, 2);
    EXPECT_EQ(context.precisions.coefficient, 4);
    EXPECT_EQ(context.GetDataFilesOwnerName(), Chaine()) << "only an internal installation";
    context.interne = true;
    EXPECT_EQ(context.GetDataFilesOwnerName(), Chaine("WZQN5820"));
}

TEST_F(DossierTest, FixedTemporaryNamesAreCutAsFlagged) {
    using namespace tx::dico;
    // The descriptors refer to each other by pointer, so they are static and stay valid as long as
    // the dictionary built on them.
    static constexpr FieldDesc fields[] = {
        {40001, "Cle", 0, 4, FieldType::Long, 1, 0, nullptr, nullptr, nullptr}};
    static constexpr TableDesc tables[] = {
        {2005, "PiecesCommerciales", nullptr, "P.btr", 4, 4, 0x200000, nullptr, nullptr, fields, 1,
         nullptr, 0, nullptr, 0, nullptr, 0},
        {1818, "LignesCommerciales", nullptr, "L.btr", 4, 4, 0x300000, nullptr, nullptr, fields, 1,
         nullptr, 0, nullptr, 0, nullptr, 0},
        {1765, "Echeances", nullptr, "E.btr", 4, 4, 0, nullptr, nullptr, fields, 1, nullptr, 0,
         nullptr, 0, nullptr, 0}};
    static constexpr DictionaryDesc desc = {1, tables, 3, nullptr, 0};
    // The flags decide how much of the table name is kept: 0x200000 cuts PiecesCommerciales to 8
    // characters, PiecesCo; 0x300000 cuts LignesCommerciales to 7, LignesC; 0 keeps Echeances
    // whole.
    DDico local(desc);
    const std::string tmp = folder + "/tmp/";
    EXPECT_EQ(std::string(schema->PlaceTableFile(*local.GetTable(2005), "", -1)),
              tmp + "PiecesCo.tmp");
    EXPECT_EQ(std::string(schema->PlaceTableFile(*local.GetTable(1818), "", -1)),
              tmp + "LignesC.tmp");
    EXPECT_EQ(std::string(schema->PlaceTableFile(*local.GetTable(1765), "", -1)),
              tmp + "Echeances.tmp");
}

namespace {

struct LoggedEvent {
    std::string code, text, extra;
    EDate date;
};

std::vector<LoggedEvent> ReadEventLog() {
    std::vector<LoggedEvent> events;
    GDataTable log(tx::rec::EventLog::kTable);
    // A negative position ends the walk. The record is a view on the table's buffer, which the
    // next read refills, so the texts are copied into strings.
    for (int32_t pos = log.GetFirst(); pos >= 0; pos = log.GetNext()) {
        tx::rec::EventLog rec(log.GetBuffer());
        events.push_back({std::string(rec.Code()), std::string(rec.Texte()),
                          std::string(rec.Extra()), rec.DateEvt()});
    }
    return events;
}

} // namespace

TEST_F(DossierTest, EventLogEntriesAreWrittenInOrder) {
    // The date is taken before and after the writes, so the check still holds if midnight passes
    // in between.
    EDate before;
    before.Today();
    ASSERT_TRUE(AddEventLog("215", "/tmp/export.zip", "", false));
    ASSERT_TRUE(AddEventLog("TAR", "Prix de vente HT 14/12/2026\r\nTarif 1", "d\xE9tail", false));
    // A code longer than its field is cut, never spilled into the text.
    ASSERT_TRUE(AddEventLog("TOOLONGCODE", std::string(2000, 'x').c_str(), "", false));
    EDate after;
    after.Today();

    std::vector<LoggedEvent> events = ReadEventLog();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].code, "215");
    EXPECT_EQ(events[0].text, "/tmp/export.zip");
    EXPECT_EQ(events[0].extra, "");
    EXPECT_EQ(events[1].code, "TAR");
    EXPECT_EQ(events[1].text, "Prix de vente HT 14/12/2026\r\nTarif 1");
    EXPECT_EQ(events[1].extra, "d\xE9tail");
    EXPECT_EQ(events[2].code, "TOOLONGC");
    // Of the 2000 characters, 1023 are kept, and the code above is cut to 8. Neither excess makes
    // AddEventLog fail.
    EXPECT_EQ(events[2].text, std::string(1023, 'x'));
    for (const LoggedEvent& e : events) {
        EXPECT_TRUE(e.date >= before && e.date <= after);
    }

    EEventLog log(dico->GetDico().FindRubric("EventLog"));
    ASSERT_TRUE(log.IsOpen());
    EXPECT_FALSE(log.BtrPathName().IsEmpty());
    // Without a rubric the log stays closed, and AddEvent answers false instead of failing harder.
    EXPECT_FALSE(EEventLog(nullptr).IsOpen());
    EXPECT_FALSE(EEventLog(nullptr).AddEvent("X", "nothing", ""));
}

TEST_F(DossierTest, EventLogWithInterfaceShowsTheEntry) {
    tx::test::RecordingMessageBoxes boxes;
    IMessageBoxHandler* old = SetMessageBoxHandler(&boxes);
    EXPECT_TRUE(AddEventLog("DAC", "Acompte supprim\xE9", "", true));
    EXPECT_TRUE(AddEventLog("CPT", "Transfert", "", false));
    // The previous handler is restored before the first ASSERT, which would leave the function on
    // failure and keep a pointer to the local boxes installed.
    SetMessageBoxHandler(old);
    ASSERT_EQ(boxes.shown.size(), 1u) << "only the entry asked with the interface is shown";
    EXPECT_EQ(boxes.shown[0], "Acompte supprim\xE9");
    EXPECT_EQ(boxes.lastButtons, unsigned(kTaskOk));
    EXPECT_EQ(boxes.lastIcon, TaskIcon::Information);
    ASSERT_EQ(ReadEventLog().size(), 2u);
    EXPECT_EQ(ReadEventLog()[0].code, "DAC");
}

TEST_F(DossierTest, NoDossierNoEventLog) {
    tx::test::RecordingMessageBoxes boxes;
    IMessageBoxHandler* old = SetMessageBoxHandler(&boxes);
    // Without a current schema the log table has no place. AddEventLog must then return false and
    // show nothing, even when the interface is requested.
    ESchema::SetCurrent(nullptr);
    EXPECT_FALSE(AddEventLog("215", "/tmp/export.zip", "", false));
    EXPECT_FALSE(AddEventLog("215", "/tmp/export.zip", "", true));
    // The schema has to be current again before ReadEventLog below, which opens the log table
    // through it.
    ESchema::SetCurrent(schema.get());
    SetMessageBoxHandler(old);
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_TRUE(ReadEventLog().empty());
}
