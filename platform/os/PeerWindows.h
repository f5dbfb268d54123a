// The windows of other programs of the user's desktop that take requests from this one. Such a
// program publishes its main window in the user's runtime folder as a local socket
// ("<name>.sock") with the window's title beside it ("<name>.title"); the windows are
// enumerated in the order of their names. A request is one frame sent on a new connection,
// and the program answers on that connection with one frame of its own.
//
// A frame is a list of fields, each written as its length in decimal, a line feed and its
// bytes, so that any text (line breaks, separators) travels as it is. A request holds the
// message's name, the text of its first parameter (wParam) and that of its second (lParam); an
// answer holds the message's name, its flag as a decimal number and its text.
#pragma once

#include <atomic>
#include <functional>
#include <optional>
#include <string>
#include <sys/un.h>
#include <thread>
#include <vector>

namespace tx::os {

// "$XDG_RUNTIME_DIR/tarlenix-windows", else "windows" in the user's own temporary folder
// (tx::core::UserTempFolder); empty when neither can be had.
std::string PeerWindowsFolder();

// The socket of a published window.
struct PeerWindow {
    std::string socket;
};

// The first published window whose title contains `titlePart` (case-sensitive) and that takes
// connections; none when `titlePart` is empty or no window fits.
std::optional<PeerWindow> FindPeerWindow(const std::string& titlePart);

struct PeerMessage {
    std::string name;
    std::string first;  // wParam's text (a request) or flag in decimal (an answer)
    std::string second; // lParam's text
};

// Sends `request` to `window`, then waits at most `answerMs` for the answer (none when it is 0).
// Nothing when the window cannot be reached or gave no answer in time.
std::optional<PeerMessage> SendPeerMessage(const PeerWindow& window, const PeerMessage& request,
                                           int answerMs);

// Asks `window` to come to the top of the desktop's windows, without moving or sizing it (the
// request "RAISE", no answer); false when the window cannot be reached.
bool RaisePeerWindow(const PeerWindow& window);

// A window of this program published for the others: its socket "<name>.sock" and its title in
// the folder of windows, and a listener that hands each message a program of the same user sends
// it to `take`, on the listener's own thread; what `take` gives is sent back on that connection
// as the answer. The window is withdrawn (socket and title removed) with the object.
class PeerWindowPublication {
public:
    using Take = std::function<std::optional<PeerMessage>(const PeerMessage&)>;
    PeerWindowPublication(const std::string& name, const std::string& title, Take take);
    ~PeerWindowPublication();
    PeerWindowPublication(const PeerWindowPublication&) = delete;
    PeerWindowPublication& operator=(const PeerWindowPublication&) = delete;

    // The folder it was published in, its socket, and whether the socket could be made.
    const std::string& Folder() const { return m_folder; }
    const PeerWindow& Window() const { return m_window; }
    bool IsPublished() const { return m_listener >= 0; }

private:
    void Serve();

    Take m_take;
    std::string m_folder, m_title;
    PeerWindow m_window;
    int m_listener = -1;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

// The sockets of every published window but `except`, in the order of their names.
std::vector<PeerWindow> PublishedPeerWindows(const std::string& except);

// The frame of `fields`; and the fields of one frame read from `fd` within `timeoutMs`
// (nothing when the frame is cut, malformed or late).
std::string EncodePeerFrame(const std::vector<std::string>& fields);
std::optional<std::vector<std::string>> ReadPeerFrame(int fd, size_t count, int timeoutMs);

// A local socket's address, usable whatever the length of its folder's path: long paths are
// reached through the folder opened first (`folderFd`, to be closed by the caller, -1 when not
// needed). False when the folder cannot be opened.
bool LocalSocketAddress(const std::string& path, sockaddr_un& address, int& folderFd);

} // namespace tx::os
