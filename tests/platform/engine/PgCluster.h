// A throwaway PostgreSQL cluster shared by every case of the test run, started at the first
// case that needs it: initdb into a temporary folder, the server listening on a Unix socket in
// that folder only (no TCP), and a service file naming it (PGSERVICEFILE), as a site would name
// its server. Stopped and removed when the run ends, whatever the results. The server refuses
// to run as root: under root it runs as the unprivileged user "nobody".
#pragma once

#include <string>

namespace enginetest {

constexpr const char* kPgService = "tarlenix_test";

// Starts the cluster when needed; empty when it runs, else why it could not start.
const std::string& StartPgCluster();

} // namespace enginetest
