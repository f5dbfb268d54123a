// The program's start, as a user waits for it: a new tarlenix process, off-screen, from exec to
// its main frame shown, pictured and closed. The first benchmark starts with a fresh settings
// folder each time (a first start, which creates the demonstration dossier); the second starts
// again and again on the same folders, so each run reopens the demonstration dossier, and opens
// the customers' list window before the picture.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

constexpr const char* kCustomersList = "5579";

std::filesystem::path BenchFolder(const char* kind) {
    return std::filesystem::temp_directory_path() /
           ("tarlenix-" + std::string(kind) + "-" + std::to_string(::getpid()));
}

// Runs tarlenix once in `folder` (settings, data, picture); false when it did not end cleanly.
bool RunProgram(const std::filesystem::path& folder, const char* command) {
    std::vector<std::string> env = {
        "QT_QPA_PLATFORM=offscreen",
        "XDG_CONFIG_HOME=" + (folder / "config").string(),
        "XDG_DATA_HOME=" + (folder / "data").string(),
        "TARLENIX_PICTURE=" + (folder / "main.png").string(),
        "TARLENIX_MACHINE_SETTINGS=" + (folder / "machine.ini").string(),
        std::string("HOME=") + (std::getenv("HOME") ? std::getenv("HOME") : "/tmp")};
    if (command)
        env.push_back(std::string("TARLENIX_COMMAND=") + command);
    std::vector<char*> envp;
    for (std::string& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string program = TARLENIX_EXECUTABLE;
    char* argv[] = {program.data(), nullptr};
    pid_t pid = 0;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    return spawned == 0 && ::waitpid(pid, &status, 0) == pid && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
}

void BM_ProcessStartToMainFrame(benchmark::State& state) {
    const std::filesystem::path folder = BenchFolder("start");
    for (auto _ : state) {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        if (!RunProgram(folder, nullptr)) {
            state.SkipWithError("tarlenix did not start and end cleanly");
            break;
        }
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_ProcessStartToMainFrame)->Iterations(10)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ProcessStartWithDemoDossierAndList(benchmark::State& state) {
    const std::filesystem::path folder = BenchFolder("demo");
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    // The first start creates the demonstration dossier; it is not measured.
    if (!RunProgram(folder, nullptr)) {
        state.SkipWithError("tarlenix could not create its demonstration dossier");
        return;
    }
    for (auto _ : state) {
        if (!RunProgram(folder, kCustomersList)) {
            state.SkipWithError("tarlenix did not start and end cleanly");
            break;
        }
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_ProcessStartWithDemoDossierAndList)
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
