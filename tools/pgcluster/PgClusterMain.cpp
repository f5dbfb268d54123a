// The throwaway cluster as a program, for what is not a C++ test (the journeys, a developer's
// own try): it starts the cluster, prints "PGSERVICEFILE=<path>" and "SERVICE=<name>" on a line
// each, then "ready", and does what each line of its input asks: "restart" (the server
// restarted, every connection cut), "halt" (the server stopped, its data kept) and "resume";
// each answers "done" or "failed". The end of its input stops and removes the cluster (so does
// its watchdog when the program is killed).
#include "tools/pgcluster/ThrowawayCluster.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

int main() {
    tx::tools::ThrowawayCluster cluster;
    if (const std::string& error = cluster.Start(); !error.empty()) {
        std::fprintf(stderr, "pgcluster: %s\n", error.c_str());
        return 1;
    }
    const char* services = std::getenv("PGSERVICEFILE");
    std::printf("PGSERVICEFILE=%s\nSERVICE=%s\nready\n", services != nullptr ? services : "",
                tx::tools::ThrowawayCluster::kService);
    std::fflush(stdout);
    std::string line;
    while (std::getline(std::cin, line)) {
        const bool done = line == "restart"  ? cluster.Restart()
                          : line == "halt"   ? cluster.Halt()
                          : line == "resume" ? cluster.Resume()
                                             : false;
        std::printf("%s\n", done ? "done" : "failed");
        std::fflush(stdout);
    }
    cluster.Stop();
    return 0;
}
