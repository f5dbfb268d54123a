// The program killed at random points while it upgrades a larger old dossier, with steps that
// commit in small batches, then opened again until the upgrade is through: the records equal
// those of an upgrade that was never interrupted (a step cut between its batches is taken up
// where it stood, never done twice), and the database file is sound.
#include "tests/upgrade/UpgradeSupport.h"

#include "tests/support/ChildProcess.h"
#include "upgrade/StepSupport.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <sqlite3.h>
#include <thread>

namespace fs = std::filesystem;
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
    void TearDown() override {
        tx::upgrade::Reprise::SetBatchSize(m_batchSize);
        UpgradeFixture::TearDown();
    }
    // The same old dossier at `scale` in a folder of its own, upgraded in one go: what the
    // upgraded fields must be, and how long that opening took.
    std::string UpgradedReference(int scale, std::chrono::steady_clock::duration& took) {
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
        path = dossierPath;
        // The reference's opening honoured the machine's request; this dossier's openings ask
        // again.
        settings.WriteBool(tx::dossier::SettingsRoot::Machine, "Settings", "TypeTiers Fourn", true);
        return tx::test::DumpUpgradedFields(referenceData);
    }

private:
    int m_batchSize = tx::upgrade::Reprise::BatchSize();
};

} // namespace

TEST_F(UpgradeCrashTest, AStepCutBetweenItsBatchesIsTakenUpWhereItStood) {
    std::chrono::steady_clock::duration took{};
    const std::string expected = UpgradedReference(300, took);
    tx::test::FillOldDossier(DataFolder(), 300, 0);
    // The folding of the item statistics must never run twice on a record: cut in its third
    // batch, after two were committed.
    tx::upgrade::Reprise::SetBatchSize(40);
    ChildProcess child([this](const std::function<void()>& ready) {
        steps.Register(tx::dossier::UpgradeStep::UpgradeStatArticles, [] {
            CrashAtStep dialog(95);
            return tx::upgrade::UpgradeStatArticles(&dialog);
        });
        StartApp();
        ready();
        return app->OpenDossier(path.c_str()) == 1 ? 0 : 1;
    });
    ASSERT_TRUE(child.WaitReady());
    ASSERT_EQ(child.Wait(), CrashAtStep::kExit);
    EXPECT_EQ(MarkersLeft(DataFolder()), 1);

    ASSERT_TRUE(OpenOnce());
    EXPECT_EQ(tx::test::DumpUpgradedFields(DataFolder()), expected);
    EXPECT_EQ(MarkersLeft(DataFolder()), 0);
}

TEST_F(UpgradeCrashTest, AKilledUpgradeEndsAsAnUninterruptedOne) {
    // The data recalculation that ends the payments' upgrade is one transaction (its own tests
    // cancel and fail it): left out here, it would take most of the upgrade's time and the
    // random kills would rarely reach the steps that commit in batches.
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
