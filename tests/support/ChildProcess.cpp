// Forked children of the tests.
#include "tests/support/ChildProcess.h"

#include <chrono>
#include <csignal>
#include <poll.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

// Forks a child to run a function and lets the parent wait for its ready byte, wait for its exit
// or kill it. A positive m_pid means a child not yet reaped; Wait and Kill reset it to -1 so that
// no later call signals a process number the system may have reused.
ChildProcess::ChildProcess(const std::function<int(const std::function<void()>& ready)>& body) {
    int fds[2];
    if (pipe(fds) != 0)
        return;
    m_pid = fork();
    if (m_pid == 0) {
        close(fds[0]);
        const int fd = fds[1];
        int code = body([fd] {
            char c = 1;
            (void)!write(fd, &c, 1);
        });
        // Skips the exit handlers and static destructors copied from the test program.
        _exit(code);
    }
    // Otherwise the pipe would never report its end when the child dies.
    close(fds[1]);
    m_fd = fds[0];
}

ChildProcess::~ChildProcess() {
    if (m_pid > 0) {
        kill(m_pid, SIGKILL);
        waitpid(m_pid, nullptr, 0);
    }
    if (m_fd >= 0)
        close(m_fd);
}

bool ChildProcess::WaitReady(int seconds) {
    pollfd p = {m_fd, POLLIN, 0};
    char c = 0;
    return poll(&p, 1, seconds * 1000) == 1 && read(m_fd, &c, 1) == 1;
}

int ChildProcess::Wait(int seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    int status = 0;
    while (m_pid > 0) {
        pid_t r = waitpid(m_pid, &status, WNOHANG);
        if (r == m_pid) {
            m_pid = -1;
            return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }
        if (std::chrono::steady_clock::now() > end) {
            Kill();
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return -1;
}

void ChildProcess::Kill() {
    if (m_pid <= 0)
        return;
    kill(m_pid, SIGKILL);
    waitpid(m_pid, nullptr, 0);
    m_pid = -1;
}

void WaitToBeKilled() {
    for (;;)
        pause();
}
