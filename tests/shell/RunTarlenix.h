// The program itself run as a site runs it from a shell: its arguments, its working folder and
// its home (with the XDG data and configuration folders inside), its exit code and all it
// printed on its two output streams.
#pragma once

#include <fcntl.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace tx::test {

// A new private folder in the temporary folder, its name beginning with `name`.
inline std::string MakeFolder(const std::string& name) {
    std::string pattern = std::filesystem::temp_directory_path().string() + "/" + name + "-XXXXXX";
    return mkdtemp(pattern.data());
}

struct Outcome {
    int code = -1;
    std::string output;
};

inline Outcome RunTarlenix(const char* program, const std::vector<std::string>& args,
                           const std::string& cwd, const std::string& home) {
    const std::string out = home + "/output.txt";
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        const int fd = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (fd < 0 || dup2(fd, 1) < 0 || dup2(fd, 2) < 0 || chdir(cwd.c_str()) != 0)
            _exit(126);
        setenv("HOME", home.c_str(), 1);
        setenv("XDG_DATA_HOME", (home + "/data").c_str(), 1);
        setenv("XDG_CONFIG_HOME", (home + "/config").c_str(), 1);
        std::vector<char*> argv{const_cast<char*>(program)};
        for (const std::string& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(program, argv.data());
        _exit(127);
    }
    Outcome run;
    int status = 0;
    if (pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status))
        run.code = WEXITSTATUS(status);
    std::ifstream printed(out);
    std::stringstream text;
    text << printed.rdbuf();
    run.output = text.str();
    return run;
}

} // namespace tx::test
