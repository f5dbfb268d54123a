// The main window of the cartography program, for a test's life: published under the title
// "Cartable - cartes" in a runtime folder of the test's own (XDG_RUNTIME_DIR is pointed there and
// put back at the end), it keeps every request it receives and answers each with the matching
// answer message and the flag and text that `answer` gives (success and no text by default).
#pragma once

#include "platform/os/PeerWindows.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <optional>
#include <poll.h>
#include <string>
#include <thread>
#include <vector>

namespace tx::test {

class FakeCartographyWindow {
public:
    // The flag and the text of the answer to a request.
    using Answer = std::function<std::pair<int, std::string>(const tx::os::PeerMessage&)>;

    explicit FakeCartographyWindow(const std::filesystem::path& runtime, Answer answer = {})
        : m_answer(std::move(answer)) {
        if (const char* previous = std::getenv("XDG_RUNTIME_DIR"))
            m_previousRuntime = previous;
        ::setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
        const std::filesystem::path folder = tx::os::PeerWindowsFolder();
        std::filesystem::create_directories(folder);
        m_socket = folder / "cartable.sock";
        m_title = folder / "cartable.title";
        std::filesystem::remove(m_socket);
        sockaddr_un address{};
        int folderFd = -1;
        m_listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (tx::os::LocalSocketAddress(m_socket.string(), address, folderFd) &&
            ::bind(m_listener, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0)
            ::listen(m_listener, 8);
        if (folderFd >= 0)
            ::close(folderFd);
        std::ofstream(m_title) << "Cartable - cartes";
        m_thread = std::thread([this] { Serve(); });
    }
    ~FakeCartographyWindow() {
        m_stop = true;
        m_thread.join();
        ::close(m_listener);
        std::filesystem::remove(m_socket);
        std::filesystem::remove(m_title);
        if (m_previousRuntime)
            ::setenv("XDG_RUNTIME_DIR", m_previousRuntime->c_str(), 1);
        else
            ::unsetenv("XDG_RUNTIME_DIR");
    }
    FakeCartographyWindow(const FakeCartographyWindow&) = delete;
    FakeCartographyWindow& operator=(const FakeCartographyWindow&) = delete;

    // The requests received as "name wParam|lParam", once `expected` came or after ten seconds;
    // only those whose message's name starts with `name`.
    std::vector<std::string> Requests(size_t expected, const std::string& name = "") const {
        std::vector<std::string> taken;
        for (int i = 0; i < 200 && taken.size() < expected; ++i) {
            if (i > 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            std::lock_guard lock(m_mutex);
            taken.clear();
            for (const std::string& request : m_requests)
                if (request.rfind(name, 0) == 0)
                    taken.push_back(request);
        }
        return taken;
    }

private:
    void Serve() {
        while (!m_stop) {
            pollfd waiting{m_listener, POLLIN, 0};
            if (::poll(&waiting, 1, 50) <= 0)
                continue;
            const int fd = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
            if (fd < 0)
                continue;
            // A probe of the window sends nothing.
            if (const auto fields = tx::os::ReadPeerFrame(fd, 3, 1000))
                Take({(*fields)[0], (*fields)[1], (*fields)[2]}, fd);
            ::close(fd);
        }
    }
    void Take(const tx::os::PeerMessage& request, int fd) {
        {
            std::lock_guard lock(m_mutex);
            m_requests.push_back(request.name + " " + request.first + "|" + request.second);
        }
        if (request.name.rfind("WMU_QVXKARVON_", 0) != 0)
            return;
        const auto [flag, text] = m_answer ? m_answer(request) : std::pair<int, std::string>{1, ""};
        const std::string reply = "WMU_KARVONQVX_" + request.name.substr(14);
        const std::string frame = tx::os::EncodePeerFrame({reply, std::to_string(flag), text});
        (void)!::write(fd, frame.data(), frame.size());
    }

    Answer m_answer;
    std::optional<std::string> m_previousRuntime;
    std::filesystem::path m_socket, m_title;
    int m_listener = -1;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
    mutable std::mutex m_mutex;
    std::vector<std::string> m_requests;
};

} // namespace tx::test
