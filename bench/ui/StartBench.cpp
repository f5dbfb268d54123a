// The program's start, as a user waits for it: a new tarlenix process, off-screen, from exec to
// its main frame shown, pictured and closed. Each run has a fresh settings folder, so it is a
// first start (no last dossier).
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

void BM_ProcessStartToMainFrame(benchmark::State& state) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("tarlenix-start-" + std::to_string(::getpid()));
    std::vector<std::string> env = {"QT_QPA_PLATFORM=offscreen",
                                    "XDG_CONFIG_HOME=" + (folder / "config").string(),
                                    "TARLENIX_PICTURE=" + (folder / "main.png").string(),
                                    "TARLENIX_MACHINE_SETTINGS=" + (folder / "machine.ini").string(),
                                    std::string("HOME=") + (std::getenv("HOME") ? std::getenv("HOME") : "/tmp")};
    std::vector<char*> envp;
    for (std::string& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string program = TARLENIX_EXECUTABLE;
    char* argv[] = {program.data(), nullptr};
    for (auto _ : state) {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        pid_t pid = 0;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv, envp.data());
        posix_spawn_file_actions_destroy(&actions);
        int status = 0;
        if (spawned != 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status) ||
            WEXITSTATUS(status) != 0) {
            state.SkipWithError("tarlenix did not start and end cleanly");
            break;
        }
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_ProcessStartToMainFrame)->Iterations(10)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
