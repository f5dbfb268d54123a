// The program killed at random points while it upgrades a larger old dossier, with steps that
// commit in small batches, then opened again until the upgrade is through: the records equal
// those of an upgrade that was never interrupted (a step cut between its batches is taken up
// where it stood, never done twice), and the database file is sound. The data recalculation
// cut between its batches runs again whole at the next opening and leaves every row as a run
// never cut does.
#include "tests/upgrade/UpgradeSupport.h"

#include "dictionary/rec/Contacts.h"
#include "dictionary/rec/HistUser.h"
#include "dictionary/rec/Piece.h"
#include "dictionary/rec/Societe.h"
#include "dossier/AppContext.h"
#include "tests/support/ChildProcess.h"
#include "upgrade/StepSupport.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <random>
#include <sqlite3.h>
#include <sstream>
#include <thread>
#include <vector>

namespace fs = std::filesystem;
using tx::test::FirstDifference;
using tx::test::UpgradeFixture;

namespace {

constexpr int kScale = 400;
constexpr int kKills = 8;

// The first column of every row `sql` gives on the database `file`, a line each; "cannot open"
// when it does not open.
std::string QueryLines(const std::string& file, const char* sql, int flags) {
    sqlite3* db = nullptr;
    std::string result;
    if (sqlite3_open_v2(file.c_str(), &db, flags, nullptr) != SQLITE_OK)
        result = file + ": cannot open\n";
    else
        sqlite3_exec(
            db, sql,
            [](void* out, int, char** values, char**) {
                *static_cast<std::string*>(out) += std::string(values[0]) + "\n";
                return 0;
            },
            &result, nullptr);
    sqlite3_close(db);
    return result;
}

std::string IntegrityCheck(const std::string& dataFolder) {
    std::string result;
    for (const auto& entry : fs::directory_iterator(dataFolder))
        if (entry.path().extension() == ".db")
            result +=
                QueryLines(entry.path().string(), "PRAGMA integrity_check", SQLITE_OPEN_READONLY);
    return result;
}

// The stamps of the time a record was written, left out of the comparison of two dossiers:
// another opening or a rerun writes them again.
struct Stamp {
    uint32_t table, offset, width;
};
constexpr Stamp kStamps[] = {
    {tx::rec::Piece::kTable, tx::rec::Piece::kHeureEcritureOffset,
     tx::rec::Piece::kHeureEcritureWidth},
    {tx::rec::Contacts::kTable, tx::rec::Contacts::kDateModifOffset, 8},
};

// The users' history of connections, left out too: each opening, the one cut short as well,
// adds its events there at the time it ran.
constexpr uint32_t kHistoriqueConnexions = tx::rec::HistUser::kTable;

// Every row of every record table of the dossier's database as hex, sorted, without its
// position (a table cleared and filled again gives its rows new ones), the write stamps and the
// connections' history: two dossiers whose records are the same give the same text.
std::string EveryRow(const std::string& dataFolder) {
    sqlite3* db = nullptr;
    std::string out;
    if (sqlite3_open_v2((dataFolder + "/tarlen.db").c_str(), &db, SQLITE_OPEN_READONLY, nullptr) !=
        SQLITE_OK) {
        sqlite3_close(db);
        return "cannot open";
    }
    std::vector<std::string> tables;
    sqlite3_exec(
        db,
        "SELECT name FROM sqlite_master WHERE type = 'table' AND name GLOB 't[0-9]*' ORDER BY name",
        [](void* names, int, char** values, char**) {
            static_cast<std::vector<std::string>*>(names)->emplace_back(values[0]);
            return 0;
        },
        &tables, nullptr);
    for (const std::string& table : tables) {
        if (table == "t" + std::to_string(kHistoriqueConnexions))
            continue;
        sqlite3_stmt* rows = nullptr;
        sqlite3_prepare_v2(db, ("SELECT * FROM " + table).c_str(), -1, &rows, nullptr);
        std::vector<std::string> lines;
        while (sqlite3_step(rows) == SQLITE_ROW) {
            std::string line = table + ' ';
            for (int c = 1; c < sqlite3_column_count(rows); ++c) {
                const auto* bytes = static_cast<const unsigned char*>(sqlite3_column_blob(rows, c));
                std::string value(reinterpret_cast<const char*>(bytes),
                                  size_t(sqlite3_column_bytes(rows, c)));
                for (const Stamp& stamp : kStamps)
                    if (table == "t" + std::to_string(stamp.table) &&
                        std::string(sqlite3_column_name(rows, c)) == "rec" &&
                        value.size() >= stamp.offset + stamp.width)
                        value.replace(stamp.offset, stamp.width, stamp.width, '\0');
                static constexpr char kHex[] = "0123456789abcdef";
                for (const unsigned char byte : value)
                    line += {kHex[byte >> 4], kHex[byte & 15]};
                line += ' ';
            }
            lines.push_back(line + '\n');
        }
        sqlite3_finalize(rows);
        std::sort(lines.begin(), lines.end());
        for (const std::string& line : lines)
            out += line;
    }
    sqlite3_close(db);
    return out;
}

// The markers of steps cut between two batches, as the database holds them (none: no table).
int MarkersLeft(const std::string& dataFolder) {
    return std::atoi(QueryLines(dataFolder + "/tarlen.db", "SELECT count(*) FROM tx_markers",
                                SQLITE_OPEN_READWRITE)
                         .c_str());
}

// A progress window that ends the process, as a crash would, at its `at`-th step.
class CrashAtStep final : public IProgressDlg {
public:
    static constexpr int kExit = 77;
    explicit CrashAtStep(int at) : m_left(at) {}
    bool IsCancelled() override { return false; }
    void SetRange(int, int) override {}
    void SetStep(int) override {}
    void SetPos(int) override {}
    void StepIt() override {
        if (--m_left == 0)
            _exit(kExit);
    }
    void ShowProgressBar(bool, int) override {}

private:
    int m_left;
};

class UpgradeCrashTest : public UpgradeFixture {
protected:
    // Opened by a user, as the program opens a dossier: each opening leaves its connection in
    // the users' history.
    void SetUp() override {
        UpgradeFixture::SetUp();
        m_user = AppContext::Get().currentUser;
        AppContext::Get().currentUser = "ADMIN";
    }
    void TearDown() override {
        AppContext::Get().currentUser = m_user;
        tx::upgrade::Reprise::SetBatchSize(m_batchSize);
        UpgradeFixture::TearDown();
    }
    // The same old dossier at `scale` in a folder of its own, upgraded in one go: what the
    // upgraded fields must be, and how long that opening took.
    std::string UpgradedReference(int scale, std::chrono::steady_clock::duration& took) {
        const std::string referenceData = OpenedReference(scale, {}, took);
        return tx::test::DumpUpgradedFields(referenceData);
    }
    // The same old dossier at `scale` in a folder of its own, opened once, then once more by
    // each shell of `openings` (the run mode and command-line words of each); its data folder.
    std::string OpenedReference(int scale, const std::vector<tx::test::RecordingShell>& openings,
                                std::chrono::steady_clock::duration& took) {
        const std::string referenceRoot = root + "/reference";
        fs::create_directories(referenceRoot);
        CFolder reference;
        EXPECT_EQ(reference.CreerDossier(Chaine(referenceRoot.c_str()), ".tdf", 1, 0, "Essai"), 1);
        const std::string referenceData = referenceRoot + "/KRWZ.0";
        tx::test::FillOldDossier(referenceData, scale, 0);
        const std::string dossierPath = path;
        path = reference.GetIniPath().c_str();
        const auto start = std::chrono::steady_clock::now();
        EXPECT_TRUE(OpenOnce());
        took = std::chrono::steady_clock::now() - start;
        for (const tx::test::RecordingShell& opening : openings) {
            shell = opening;
            EXPECT_TRUE(OpenOnce());
        }
        shell = tx::test::RecordingShell();
        path = dossierPath;
        // The reference's opening honoured the machine's request; this dossier's openings ask
        // again.
        settings.WriteBool(tx::dossier::SettingsRoot::Machine, "Settings", "TypeTiers Fourn", true);
        return referenceData;
    }

    // Opens the dossier in a child process where `step` runs as `run` does under a progress
    // window that ends the process at its `at`-th step: the child's exit code (-1 when it did
    // not start).
    int OpenCutAt(tx::dossier::UpgradeStep step, int at,
                  const std::function<bool(IProgressDlg*)>& run) {
        ChildProcess child([&](const std::function<void()>& ready) {
            steps.Register(step, [&] {
                CrashAtStep dialog(at);
                return run(&dialog);
            });
            StartApp();
            ready();
            return app->OpenDossier(path.c_str()) == 1 ? 0 : 1;
        });
        return child.WaitReady() ? child.Wait() : -1;
    }

private:
    int m_batchSize = tx::upgrade::Reprise::BatchSize();
    Chaine m_user;
};

} // namespace

// A step that commits in batches, cut in its third batch (batches of 40) after two were
// committed, and the markers it leaves.
struct StepCut {
    const char* name;
    tx::dossier::UpgradeStep step;
    bool (*run)(IProgressDlg*);
    int markers;
};

class StepCutTest : public UpgradeCrashTest, public ::testing::WithParamInterface<StepCut> {};

TEST_P(StepCutTest, IsTakenUpWhereItStood) {
    const StepCut& c = GetParam();
    std::chrono::steady_clock::duration took{};
    const std::string expected = EveryRow(OpenedReference(300, {}, took));
    tx::test::FillOldDossier(DataFolder(), 300, 0);
    tx::upgrade::Reprise::SetBatchSize(40);
    ASSERT_EQ(OpenCutAt(c.step, 95, c.run), CrashAtStep::kExit);
    EXPECT_EQ(MarkersLeft(DataFolder()), c.markers);

    ASSERT_TRUE(OpenOnce());
    EXPECT_EQ(FirstDifference(EveryRow(DataFolder()), expected), "");
    EXPECT_EQ(MarkersLeft(DataFolder()), 0);
}

INSTANTIATE_TEST_SUITE_P(
    UpgradeCrashTest, StepCutTest,
    ::testing::Values(
        // The folding of the item statistics must never run twice on a record. The next
        // opening leaves the rest to the recalculation that the payments' upgrade asks for,
        // which makes them again from the documents, and drops the fold's marker.
        StepCut{"StatArticles", tx::dossier::UpgradeStep::UpgradeStatArticles,
                [](IProgressDlg* dialog) { return tx::upgrade::UpgradeStatArticles(dialog); }, 1},
        // The rewrite of every item that gives them their first VAT code: the items of the two
        // batches committed have it, the next opening gives it to the others; its marker and
        // the VAT codes' go with its end.
        StepCut{"RecalcArticles", tx::dossier::UpgradeStep::RecalcArticles,
                [](IProgressDlg* dialog) { return tx::upgrade::RecalcArticles(dialog); }, 2},
        // The same rewrite moving the items' replenishment settings to the default warehouse in
        // its walk, as the opening runs it while that move is still to come: the next opening
        // goes on from the place with the move, the items before it keeping theirs.
        StepCut{
            "RecalcArticlesWithReplenishment", tx::dossier::UpgradeStep::RecalcArticles,
            [](IProgressDlg* dialog) {
                EDataTable record{int(tx::rec::Societe::kTable)};
                if (record.GetFirst() < 0)
                    return false;
                const Chaine depot(
                    std::string(tx::rec::Societe(record.GetBuffer()).CodeDepotDefaut()).c_str());
                return tx::upgrade::RecalcArticles(dialog, &depot);
            },
            2},
        // The payments' currency conversion, cut among its documents: it runs in one
        // transaction, so the next opening converts every payment and due date from what the
        // older version left, none of them twice. The one marker left is the recalculation
        // that the payments' relinking asked for, still to come after the conversion.
        StepCut{"PaiementsEcheances", tx::dossier::UpgradeStep::UpgradePaiementsEcheances,
                [](IProgressDlg* dialog) {
                    return tx::upgrade::ConvertirPaiementsEcheances(Chaine(), dialog);
                },
                1}),
    [](const ::testing::TestParamInfo<StepCut>& info) { return info.param.name; });

// The recalculation asked on the command line of a dossier already upgraded, and the one that
// ends the payments' upgrade of an old dossier: cut between two of their batches, the dossier
// keeps the mark that the recalculation is unfinished and half its figures; the next opening,
// asking for nothing, runs it again whole.
struct RecalculCut {
    const char* name;
    bool upgradedFirst;
    // The recalculation's own statistics rebuild (the opening rebuilds them after an upgrade's
    // recalculation).
    bool statistiques;
    // The record of the run it is cut at, batches of 40: among the 300 items whose figures are
    // cleared (those kept for the documents' posting are in no batch), or among the documents
    // posted (after the items, 77 customers and the lines repaired).
    int crashAt;
};

class RecalculCutTest : public UpgradeCrashTest,
                        public ::testing::WithParamInterface<RecalculCut> {};

TEST_P(RecalculCutTest, RunsAgainWholeAtTheNextOpening) {
    const RecalculCut& c = GetParam();
    tx::test::RecordingShell commandLine;
    commandLine.runMode = 1;
    commandLine.words = {"Recalcul"};
    std::vector<tx::test::RecordingShell> openings;
    if (c.upgradedFirst)
        openings.push_back(commandLine);
    std::chrono::steady_clock::duration took{};
    const std::string expected = EveryRow(OpenedReference(300, openings, took));

    tx::test::FillOldDossier(DataFolder(), 300, 0);
    if (c.upgradedFirst) {
        ASSERT_TRUE(OpenOnce());
        shell = commandLine;
    }
    tx::upgrade::Reprise::SetBatchSize(40);
    ASSERT_EQ(OpenCutAt(tx::dossier::UpgradeStep::RecalculerDonnees, c.crashAt,
                        [&c](IProgressDlg* dialog) {
                            return tx::upgrade::RecalculerDonnees(dialog, c.statistiques);
                        }),
              CrashAtStep::kExit);
    EXPECT_GE(MarkersLeft(DataFolder()), 1);
    EXPECT_NE(FirstDifference(EveryRow(DataFolder()), expected), "");

    // Opened as before, asking for nothing.
    const int runMode = shell.runMode;
    shell = tx::test::RecordingShell();
    shell.runMode = runMode;
    ASSERT_TRUE(OpenOnce());
    EXPECT_EQ(FirstDifference(EveryRow(DataFolder()), expected), "");
    EXPECT_EQ(MarkersLeft(DataFolder()), 0);
}

INSTANTIATE_TEST_SUITE_P(UpgradeCrashTest, RecalculCutTest,
                         ::testing::Values(RecalculCut{"CommandLine", true, true, 470},
                                           RecalculCut{"AmongTheItems", true, true, 130},
                                           RecalculCut{"PaymentsUpgrade", false, false, 440}),
                         [](const ::testing::TestParamInfo<RecalculCut>& info) {
                             return info.param.name;
                         });

// The recalculation that ends the payments' relinking posts the documents once the currency
// conversion has given them the dossier's currency: figures made while they had none (each
// counted as in a foreign currency at no rate) left customers' invoiced totals and documents'
// scheduled amounts that the next recalculation changed.
TEST_F(UpgradeCrashTest, AnUpgradedDossierKeepsItsFiguresThroughARecalculation) {
    tx::test::FillOldDossier(DataFolder(), 120, 0);
    ASSERT_TRUE(OpenOnce());
    const std::string upgraded = EveryRow(DataFolder());
    shell.runMode = 1;
    shell.words = {"Recalcul"};
    ASSERT_TRUE(OpenOnce());
    EXPECT_EQ(FirstDifference(EveryRow(DataFolder()), upgraded), "");
}

// The opening rewrites every item once while several item steps are to come: their first VAT
// code, their replenishment settings moved to the default warehouse and their list order go
// with that one write. Every record is the same as when the steps run apart: the rewrite alone
// (no list order declared for it), then the move at a later opening.
TEST_F(UpgradeCrashTest, TheItemsOneRewriteGivesTheRecordsOfTheirSeparateSteps) {
    using tx::dossier::RecordFlag;
    using tx::dossier::UpgradeStep;
    tx::test::FillOldDossier(DataFolder(), 120, 0);
    ASSERT_TRUE(OpenOnce());
    ASSERT_TRUE(OpenOnce());
    const std::string folded = EveryRow(DataFolder());

    TearDown();
    SetUp();
    tx::test::FillOldDossier(DataFolder(), 120, 0);
    tx::test::SetRecordFlag(DataFolder(), RecordFlag::MajReapproDepots, 1);
    steps.Register(UpgradeStep::PrepareListOrders, [] { return true; });
    ASSERT_TRUE(OpenOnce());
    tx::test::SetRecordFlag(DataFolder(), RecordFlag::MajReapproDepots, 0);
    ASSERT_TRUE(OpenOnce());
    EXPECT_EQ(FirstDifference(EveryRow(DataFolder()), folded), "");
}

TEST_F(UpgradeCrashTest, AKilledUpgradeEndsAsAnUninterruptedOne) {
    // The data recalculation that ends the payments' upgrade is left out here (it is cut
    // between its batches above): it would take most of the upgrade's time and the random kills
    // would rarely reach the other steps that commit in batches.
    steps.Register(tx::dossier::UpgradeStep::RecalculerDonnees, [] { return true; });
    std::chrono::steady_clock::duration upgrade{};
    const std::string expected = UpgradedReference(kScale, upgrade);

    tx::test::FillOldDossier(DataFolder(), kScale, 0);
    // Batches small enough for most kills to fall inside a step that has committed some.
    tx::upgrade::Reprise::SetBatchSize(23);
    const unsigned seed = std::random_device()();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<long> delay(
        0, std::chrono::duration_cast<std::chrono::microseconds>(upgrade).count());
    int killed = 0;
    int cutMidStep = 0;
    // The first kill falls as soon as a step has committed a batch (random times alone may all
    // miss the batched steps when the machine is loaded and openings run slower than the
    // reference's); the others at random times.
    for (int i = 0; i <= kKills; ++i) {
        ChildProcess child([this](const std::function<void()>& ready) {
            StartApp();
            ready();
            return app->OpenDossier(path.c_str()) == 1 ? 0 : 1;
        });
        ASSERT_TRUE(child.WaitReady());
        if (i == 0) {
            const auto latest =
                std::chrono::steady_clock::now() + 20 * upgrade + std::chrono::seconds(60);
            while (MarkersLeft(DataFolder()) == 0 && std::chrono::steady_clock::now() < latest)
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
        } else {
            std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
        }
        child.Kill();
        killed += child.Wait() == -1;
        cutMidStep += MarkersLeft(DataFolder()) > 0;
    }
    // Some of the kills must have cut an upgrade short, some between two batches of a step, for
    // the test to mean anything.
    EXPECT_GT(killed, 0);
    EXPECT_GT(cutMidStep, 0);

    ASSERT_TRUE(OpenOnce());
    EXPECT_EQ(tx::test::DumpUpgradedFields(DataFolder()), expected);
    EXPECT_EQ(IntegrityCheck(DataFolder()), "ok\n");
}
