// The main window of the cartography program, for a test's life: published under the title
// "Cartable - cartes" in a runtime folder of the test's own (XDG_RUNTIME_DIR is pointed there and
// put back at the end), it keeps every request it receives and answers each with the matching
// answer message and the flag and text that `answer` gives (success and no text by default).
// As the program does once started, it tells every other window published there that it is
// ready ("WMU_KARVONQVX_READY"), once per window, as soon as the window shows.
#pragma once

#include "platform/os/PeerWindows.h"

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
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
        m_window = std::make_unique<tx::os::PeerWindowPublication>(
            "cartable", "Cartable - cartes",
            [this](const tx::os::PeerMessage& request) { return Take(request); });
        m_announcer = std::thread([this] { AnnounceReadiness(); });
    }
    ~FakeCartographyWindow() {
        m_stop = true;
        m_announcer.join();
        m_window.reset();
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

    // Sends the notice `name` to every other window published; the number reached.
    size_t Announce(const std::string& name) const {
        size_t reached = 0;
        for (const tx::os::PeerWindow& window : tx::os::PublishedPeerWindows(Own()))
            reached += tx::os::SendPeerMessage(window, {name, "1", ""}, 0) ? 1 : 0;
        return reached;
    }

private:
    std::optional<tx::os::PeerMessage> Take(const tx::os::PeerMessage& request) {
        {
            std::lock_guard lock(m_mutex);
            m_requests.push_back(request.name + " " + request.first + "|" + request.second);
        }
        if (request.name.rfind("WMU_QVXKARVON_", 0) != 0)
            return std::nullopt;
        const auto [flag, text] = m_answer ? m_answer(request) : std::pair<int, std::string>{1, ""};
        return tx::os::PeerMessage{"WMU_KARVONQVX_" + request.name.substr(14), std::to_string(flag),
                                   text};
    }
    void AnnounceReadiness() {
        std::set<std::string> told;
        while (!m_stop) {
            for (const tx::os::PeerWindow& window : tx::os::PublishedPeerWindows(Own()))
                if (!told.count(window.socket) &&
                    tx::os::SendPeerMessage(window, {"WMU_KARVONQVX_READY", "1", ""}, 0))
                    told.insert(window.socket);
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    }
    std::string Own() const { return m_window->Window().socket; }

    Answer m_answer;
    std::optional<std::string> m_previousRuntime;
    std::unique_ptr<tx::os::PeerWindowPublication> m_window;
    std::atomic<bool> m_stop{false};
    std::thread m_announcer;
    mutable std::mutex m_mutex;
    std::vector<std::string> m_requests;
};

} // namespace tx::test
