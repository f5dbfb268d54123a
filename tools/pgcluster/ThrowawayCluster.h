// A throwaway PostgreSQL cluster for tests and benchmarks: initdb into a temporary folder, the
// server listening on a Unix socket in that folder only (no TCP), and a service file naming it
// (PGSERVICEFILE is set for this process and its children), as a site names its server.
// Stopped and removed by Stop or with the object, and by a watchdog process when this process
// ends without either (a crash, a kill). The server refuses to run as root: under root it runs
// as the unprivileged user "nobody".
#pragma once

#include <string>

namespace tx::tools {

class ThrowawayCluster {
public:
    static constexpr const char* kService = "tarlenix_test";

    ThrowawayCluster() = default;
    ThrowawayCluster(const ThrowawayCluster&) = delete;
    ThrowawayCluster& operator=(const ThrowawayCluster&) = delete;
    ~ThrowawayCluster() { Stop(); }

    // Starts the cluster at the first call; empty when it runs, else why it could not start.
    const std::string& Start();
    void Stop();
    // Restarts the running server, as a site's server restarts: every connection is cut and
    // the data stay. False when it does not come back.
    bool Restart();
    // Stops the server and keeps its data, as a server that went down; Resume starts it again.
    // False when the server does not do as asked.
    bool Halt();
    bool Resume();

private:
    std::string Launch();
    // Runs pg_ctl's `action` on the cluster's server.
    bool RunServer(const std::string& action);
    // Stops the server and removes the folder.
    void TakeDown();
    // A child process that takes the cluster down once this process is gone: it waits for the
    // end of a pipe whose writing end only this process (and its forks) hold.
    void StartWatchdog();

    bool m_tried = false;
    bool m_running = false;
    bool m_halted = false;
    std::string m_bin;
    std::string m_folder;
    std::string m_error;
    int m_watchdogPipe = -1;
    int m_watchdogPid = -1;
};

} // namespace tx::tools
