// The program itself run as a site runs it, from the command line: a new process of the built
// tarlenix (TX_TARLENIX) in a working folder, its home and data folders of its own.
#pragma once

#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdlib.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace tx::test {

inline std::string MakeFolder(const std::string& name) {
    std::string pattern = std::filesystem::temp_directory_path().string() + "/" + name + "-XXXXXX";
    return mkdtemp(pattern.data());
}

struct Outcome {
    int code = -1;
    std::string output;
};

// A variable of the program's environment; an empty value removes it.
struct Variable {
    std::string name, value;
};

// Runs the program with `args` in `cwd`, its home in `home`; its exit code and what it printed.
inline Outcome Tarlenix(const std::vector<std::string>& args, const std::string& cwd,
                        const std::string& home, const std::vector<Variable>& environment = {}) {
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
        for (const Variable& v : environment)
            v.value.empty() ? unsetenv(v.name.c_str()) : setenv(v.name.c_str(), v.value.c_str(), 1);
        std::vector<char*> argv{const_cast<char*>(TX_TARLENIX)};
        for (const std::string& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(TX_TARLENIX, argv.data());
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
