// The test run's PostgreSQL cluster, shared by every case and started at the first case that
// needs it; stopped and removed when the run ends, whatever the results.
#pragma once

#include "tools/pgcluster/ThrowawayCluster.h"

#include <string>

namespace enginetest {

constexpr const char* kPgService = tx::tools::ThrowawayCluster::kService;

// Empty when the cluster runs, else why it could not start.
const std::string& StartPgCluster();

} // namespace enginetest
