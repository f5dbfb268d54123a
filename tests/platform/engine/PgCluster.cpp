// The test run's cluster, as a test environment so that it goes at the end of the run.
#include "PgCluster.h"

#include <gtest/gtest.h>

namespace enginetest {

namespace {

class ClusterEnvironment : public ::testing::Environment {
public:
    void TearDown() override { cluster.Stop(); }
    tx::tools::ThrowawayCluster cluster;
};

ClusterEnvironment* const g_environment =
    static_cast<ClusterEnvironment*>(::testing::AddGlobalTestEnvironment(new ClusterEnvironment));

} // namespace

const std::string& StartPgCluster() {
    return g_environment->cluster.Start();
}

} // namespace enginetest
