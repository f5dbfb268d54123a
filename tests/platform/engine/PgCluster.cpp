// The test run's PostgreSQL cluster.
#include "PgCluster.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace enginetest {

namespace {

constexpr uid_t kNobody = 65534;

// The folder of the server programs of the newest installed version.
std::string ServerBinaries() {
    std::string best;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator("/usr/lib/postgresql", ec)) {
        std::string bin = entry.path().string() + "/bin";
        if (access((bin + "/initdb").c_str(), X_OK) == 0 &&
            access((bin + "/pg_ctl").c_str(), X_OK) == 0 && bin > best)
            best = bin;
    }
    return best;
}

// Runs a program (no shell) as the server's user; true when it exits with 0.
bool RunAsServerUser(const std::vector<std::string>& args, const std::string& log) {
    pid_t pid = fork();
    if (pid == 0) {
        if (geteuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0))
            _exit(126);
        FILE* out = std::freopen(log.c_str(), "a", stdout);
        if (out == nullptr || dup2(fileno(stdout), 2) < 0)
            _exit(126);
        std::vector<char*> argv;
        for (const std::string& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    return pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
}

class Cluster : public ::testing::Environment {
public:
    const std::string& Start() {
        if (m_tried)
            return m_error;
        m_tried = true;
        m_error = Launch();
        return m_error;
    }

    void TearDown() override {
        if (m_running)
            RunAsServerUser({m_bin + "/pg_ctl", "-D", m_folder + "/data", "-m", "immediate", "-w",
                             "stop"},
                            m_folder + "/server.log");
        m_running = false;
        if (!m_folder.empty())
            std::filesystem::remove_all(m_folder);
        m_folder.clear();
    }

private:
    std::string Launch() {
        m_bin = ServerBinaries();
        if (m_bin.empty())
            return "PostgreSQL server programs (initdb, pg_ctl) not found under "
                   "/usr/lib/postgresql: install them with `make deps`";
        std::string pattern = std::filesystem::temp_directory_path().string() + "/txpg-XXXXXX";
        if (mkdtemp(pattern.data()) == nullptr)
            return "no temporary folder for the cluster";
        m_folder = pattern;
        if (geteuid() == 0 && chown(m_folder.c_str(), kNobody, kNobody) != 0)
            return "cannot hand the cluster folder to the server's user";
        const std::string log = m_folder + "/server.log";
        if (!RunAsServerUser({m_bin + "/initdb", "-D", m_folder + "/data", "-U", "tarlenix",
                              "--auth=trust", "--no-sync", "-E", "UTF8", "--locale=C"},
                             log))
            return "initdb failed; see " + log;
        // No TCP at all; the socket in the cluster's own folder; no flush to disk (a client
        // killed mid-transaction is what the tests provoke, never a server crash).
        if (!RunAsServerUser({m_bin + "/pg_ctl", "-D", m_folder + "/data", "-l", log, "-w", "-o",
                              "-c listen_addresses= -k " + m_folder + " -F", "start"},
                             log))
            return "the server did not start; see " + log;
        m_running = true;
        const std::string services = m_folder + "/pg_service.conf";
        std::ofstream(services) << "[" << kPgService << "]\nhost=" << m_folder
                                << "\nuser=tarlenix\ndbname=postgres\n";
        setenv("PGSERVICEFILE", services.c_str(), 1);
        return std::string();
    }

    bool m_tried = false;
    bool m_running = false;
    std::string m_bin;
    std::string m_folder;
    std::string m_error;
};

Cluster* const g_cluster =
    static_cast<Cluster*>(::testing::AddGlobalTestEnvironment(new Cluster));

} // namespace

const std::string& StartPgCluster() {
    return g_cluster->Start();
}

} // namespace enginetest
