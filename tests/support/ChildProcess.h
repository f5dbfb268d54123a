// A forked child process for tests of what several workstations share: the child runs a
// function, reports once through a pipe that it is ready (or its exit code when it returns),
// then waits to be killed or returns.
#pragma once

#include <functional>
#include <sys/types.h>

class ChildProcess {
public:
    // `body` runs in the child; it calls `ready()` when the state the test looks at is in place.
    // Its return value is the child's exit code.
    explicit ChildProcess(const std::function<int(const std::function<void()>& ready)>& body);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // Waits (at most `seconds`) for the child to say it is ready; false when it ended first.
    bool WaitReady(int seconds = 60);
    // Waits (at most `seconds`) for the end; the exit code, or -1 when killed or overdue.
    int Wait(int seconds = 120);
    void Kill();

private:
    pid_t m_pid = -1;
    int m_fd = -1;
};

// In the child: stops until killed.
[[noreturn]] void WaitToBeKilled();
