// The test run's PostgreSQL cluster, shared by every case of a test program and started at the
// first case that needs it; stopped and removed when the run ends, whatever the results.
#pragma once

#include "tools/pgcluster/ThrowawayCluster.h"

#include <string>

namespace tx::test {

constexpr const char* kPgService = tx::tools::ThrowawayCluster::kService;

// Empty when the cluster runs, else why it could not start.
const std::string& StartPgCluster();
// Restarts it: every connection to it is cut. False when it does not come back.
bool RestartPgCluster();

// A new server location on the cluster, "pgsql:<service>/<schema>", with a schema name that no
// other location of the run has had (the schema itself is not made).
std::string NewPgLocation();

} // namespace tx::test
