// The program killed at random points while it upgrades a larger old dossier, then opened
// again until the upgrade is through: the records equal those of an upgrade that was never
// interrupted, and the database file is sound.
#include "tests/upgrade/UpgradeSupport.h"

#include "tests/support/ChildProcess.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <sqlite3.h>
#include <thread>

namespace fs = std::filesystem;
using tx::test::UpgradeFixture;

namespace {

constexpr int kScale = 800;
constexpr int kKills = 8;

std::string IntegrityCheck(const std::string& dataFolder) {
    std::string result;
    for (const auto& entry : fs::directory_iterator(dataFolder)) {
        if (entry.path().extension() != ".db")
            continue;
        sqlite3* db = nullptr;
        if (sqlite3_open_v2(entry.path().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) !=
            SQLITE_OK) {
            result += entry.path().string() + ": cannot open\n";
        } else {
            sqlite3_exec(
                db, "PRAGMA integrity_check",
                [](void* out, int, char** values, char**) {
                    *static_cast<std::string*>(out) += std::string(values[0]) + "\n";
                    return 0;
                },
                &result, nullptr);
        }
        sqlite3_close(db);
    }
    return result;
}

class UpgradeCrashTest : public UpgradeFixture {};

} // namespace

TEST_F(UpgradeCrashTest, AKilledUpgradeEndsAsAnUninterruptedOne) {
    // The reference: the same old dossier in a folder of its own, upgraded in one go.
    const std::string referenceRoot = root + "/reference";
    fs::create_directories(referenceRoot);
    CFolder reference;
    ASSERT_EQ(reference.CreerDossier(Chaine(referenceRoot.c_str()), ".tdf", 1, 0, "Essai"), 1);
    const std::string referenceData = referenceRoot + "/KRWZ.0";
    tx::test::FillOldDossier(referenceData, kScale, 0);
    const std::string dossierPath = path;
    path = reference.GetIniPath().c_str();
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(OpenOnce());
    const auto upgrade = std::chrono::steady_clock::now() - start;
    const std::string expected = tx::test::DumpUpgradedFields(referenceData);
    path = dossierPath;

    // The reference's opening honoured the machine's request; this dossier's openings ask again.
    settings.WriteBool(tx::dossier::SettingsRoot::Machine, "Settings", "TypeTiers Fourn", true);
    tx::test::FillOldDossier(DataFolder(), kScale, 0);
    const unsigned seed = std::random_device()();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<long> delay(
        0, std::chrono::duration_cast<std::chrono::microseconds>(upgrade).count());
    int killed = 0;
    for (int i = 0; i < kKills; ++i) {
        ChildProcess child([this](const std::function<void()>& ready) {
            StartApp();
            ready();
            return app->OpenDossier(path.c_str()) == 1 ? 0 : 1;
        });
        ASSERT_TRUE(child.WaitReady());
        std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
        child.Kill();
        killed += child.Wait() == -1;
    }
    // Some of the kills must have cut an upgrade short for the test to mean anything.
    EXPECT_GT(killed, 0);

    ASSERT_TRUE(OpenOnce());
    EXPECT_EQ(tx::test::DumpUpgradedFields(DataFolder()), expected);
    EXPECT_EQ(IntegrityCheck(DataFolder()), "ok\n");
}
