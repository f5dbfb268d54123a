// The test run's cluster, as a test environment so that it goes at the end of the run.
#include "tests/support/PgCluster.h"

#include "platform/engine/PgLocation.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace tx::test {

namespace {

// Holds one throwaway cluster for the whole program and forwards start, restart, halt and resume
// to it. Only a Postgres case makes UseStore start it and take a new location.
class ClusterEnvironment : public ::testing::Environment {
public:
    void TearDown() override { cluster.Stop(); }
    tx::tools::ThrowawayCluster cluster;
};

// Registered before main runs; googletest owns the environment and deletes it, so this pointer
// must not be.
ClusterEnvironment* const g_environment =
    static_cast<ClusterEnvironment*>(::testing::AddGlobalTestEnvironment(new ClusterEnvironment));

} // namespace

const std::string& StartPgCluster() {
    return g_environment->cluster.Start();
}

bool RestartPgCluster() {
    return g_environment->cluster.Restart();
}

bool HaltPgCluster() {
    return g_environment->cluster.Halt();
}

bool ResumePgCluster() {
    return g_environment->cluster.Resume();
}

void UseStore(Store store, std::string& location) {
    // Cleared first, so it is also empty when the cluster fails to start.
    location.clear();
    if (store != Store::Postgres)
        return;
    if (const std::string& error = StartPgCluster(); !error.empty())
        GTEST_FAIL() << "no PostgreSQL cluster for the test: " << error;
    location = NewPgLocation();
}

std::string StoreName(const ::testing::TestParamInfo<Store>& info) {
    return info.param == Store::Sqlite ? "Sqlite" : "Postgres";
}

// In process 4321 the schemas are "t4321_1", then "t4321_2".
std::string NewPgLocation() {
    static int serial = 0;
    return tx::engine::PgLocationText(
        {kPgService, "t" + std::to_string(getpid()) + "_" + std::to_string(++serial)});
}

} // namespace tx::test
