// The test run's PostgreSQL cluster, shared by every case of a test program and started at the
// first case that needs it; stopped and removed when the run ends, whatever the results.
#pragma once

#include "tools/pgcluster/ThrowawayCluster.h"

#include <gtest/gtest.h>

#include <string>

namespace tx::test {

constexpr const char* kPgService = tx::tools::ThrowawayCluster::kService;

// Empty when the cluster runs, else why it could not start.
const std::string& StartPgCluster();
// Restarts it: every connection to it is cut. False when it does not come back.
bool RestartPgCluster();
// Stops its server, keeping the data (a server gone down), and starts it again.
bool HaltPgCluster();
bool ResumePgCluster();

// Where a test's dossier lies: the embedded database, or the run's cluster.
enum class Store { Sqlite, Postgres };
std::string StoreName(const ::testing::TestParamInfo<Store>& info);
// For a test on `store`: `location` left empty for the embedded database, else a new server
// location on the cluster, started first (a fatal failure when it cannot start).
void UseStore(Store store, std::string& location);

// A new server location on the cluster, "pgsql:<service>/<schema>", with a schema name that no
// other location of the run has had (the schema itself is not made).
std::string NewPgLocation();

} // namespace tx::test
