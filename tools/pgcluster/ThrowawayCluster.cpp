// A throwaway PostgreSQL cluster.
#include "tools/pgcluster/ThrowawayCluster.h"

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace tx::tools {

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

// Runs a program (no shell) as the server's user, its output appended to `log`; true when it
// exits with 0.
bool RunAsServerUser(const std::vector<std::string>& args, const std::string& log) {
    // Output still buffered would be written twice: by this process and by the child.
    std::fflush(nullptr);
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

} // namespace

const std::string& ThrowawayCluster::Start() {
    if (!m_tried) {
        m_tried = true;
        m_error = Launch();
    }
    return m_error;
}

void ThrowawayCluster::TakeDown() {
    if (m_running)
        RunAsServerUser(
            {m_bin + "/pg_ctl", "-D", m_folder + "/data", "-m", "immediate", "-w", "stop"},
            m_folder + "/server.log");
    if (!m_folder.empty())
        std::filesystem::remove_all(m_folder);
}

void ThrowawayCluster::Stop() {
    TakeDown();
    m_running = false;
    m_folder.clear();
    if (m_tried)
        m_error = "the cluster was stopped";
    if (m_watchdogPipe >= 0) {
        close(m_watchdogPipe);
        m_watchdogPipe = -1;
        waitpid(m_watchdogPid, nullptr, 0);
    }
}

// No TCP at all, the socket in the cluster's own folder, no flush to disk: a client killed
// mid-transaction is what the tests provoke, never a server crash.
bool ThrowawayCluster::RunServer(const std::string& action) {
    const std::string log = m_folder + "/server.log";
    return RunAsServerUser({m_bin + "/pg_ctl", "-D", m_folder + "/data", "-l", log, "-w", "-m",
                            "fast", "-o", "-c listen_addresses= -k " + m_folder + " -F", action},
                           log);
}

bool ThrowawayCluster::Restart() {
    return m_running && !m_halted && RunServer("restart");
}

bool ThrowawayCluster::Halt() {
    m_halted = m_halted || (m_running && RunServer("stop"));
    return m_halted;
}

bool ThrowawayCluster::Resume() {
    if (m_halted && RunServer("start"))
        m_halted = false;
    return m_running && !m_halted;
}

void ThrowawayCluster::StartWatchdog() {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0)
        return;
    std::fflush(nullptr);
    pid_t pid = fork();
    if (pid == 0) {
        close(ends[1]);
        char byte;
        while (read(ends[0], &byte, 1) > 0) {
        }
        TakeDown();
        _exit(0);
    }
    close(ends[0]);
    m_watchdogPipe = ends[1];
    m_watchdogPid = pid;
}

std::string ThrowawayCluster::Launch() {
    m_bin = ServerBinaries();
    if (m_bin.empty())
        return "PostgreSQL server programs (initdb, pg_ctl) not found under /usr/lib/postgresql: "
               "install them with `make deps`";
    // Under root the server's user must reach the folder: the system's temporary folder, not a
    // TMPDIR that may lie below a folder closed to others.
    std::string pattern =
        (geteuid() == 0 ? std::string("/tmp") : std::filesystem::temp_directory_path().string()) +
        "/txpg-XXXXXX";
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
    if (!RunServer("start"))
        return "the server did not start; see " + log;
    m_running = true;
    StartWatchdog();
    const std::string services = m_folder + "/pg_service.conf";
    std::ofstream(services) << "[" << kService << "]\nhost=" << m_folder
                            << "\nuser=tarlenix\ndbname=postgres\n";
    setenv("PGSERVICEFILE", services.c_str(), 1);
    return std::string();
}

} // namespace tx::tools
