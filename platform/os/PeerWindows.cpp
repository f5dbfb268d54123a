/*
 * Publishes a window as a listening Unix socket with a title file beside it, and finds and calls
 * such windows from the other side. The constructor binds the socket, writes the title and starts
 * a thread on Serve, which takes one connection at a time: it checks the caller's user, reads
 * three fields, hands them to the callback and writes back what that gives. SendPeerMessage
 * mirrors this: it connects, writes a frame and reads one. Both sides share the frame functions
 * and LocalSocketAddress. The destructor stops and joins the thread before it closes the listener.
 */
#include "platform/os/PeerWindows.h"

#include "core/PrivateTempFolder.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace tx::os {

namespace {

// No field of a request or an answer comes near this; a longer one is refused unread.
constexpr size_t kMaxPeerField = 1 << 20;
// Used below in whole seconds (2000 / 1000 = 2); a value under 1000 would become 0, which
// SO_SNDTIMEO takes as no limit.
constexpr int kConnectMs = 2000;

// A file descriptor closed with its scope.
class Fd {
public:
    // Takes ownership of `fd`. A negative one is accepted and never closed, so the result of a
    // failed call can be wrapped before it is tested.
    explicit Fd(int fd) : m_fd(fd) {}
    ~Fd() {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    // A copy would close the same descriptor twice, perhaps after its number had gone to another
    // file.
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return m_fd; }

private:
    int m_fd;
};

using Clock = std::chrono::steady_clock;

int MsLeft(Clock::time_point deadline) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    // A deadline already past gives 0; a negative number would make poll wait without end.
    return int(std::max<long long>(left, 0));
}

// Reads exactly `size` bytes before `deadline`.
bool ReadFully(int fd, char* data, size_t size, Clock::time_point deadline) {
    // An empty field asks for 0 bytes and succeeds at once, without waiting for more data.
    while (size > 0) {
        // Each wait gets only what is left until the deadline, so a sender that trickles single
        // bytes cannot stretch the total time.
        pollfd wanted{fd, POLLIN, 0};
        if (::poll(&wanted, 1, MsLeft(deadline)) <= 0)
            return false;
        const ssize_t got = ::recv(fd, data, size, 0);
        if (got < 0 && errno == EINTR)
            continue;
        // 0 means the other end closed before all the bytes came.
        if (got <= 0)
            return false;
        data += got;
        size -= size_t(got);
    }
    return true;
}

bool WriteFully(int fd, const std::string& bytes) {
    for (size_t sent = 0; sent < bytes.size();) {
        // send may take only part of the bytes, hence the loop. MSG_NOSIGNAL turns a connection
        // closed by the reader into an error here instead of a SIGPIPE, which by default ends the
        // program.
        const ssize_t put = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0)
            return false;
        sent += size_t(put);
    }
    return true;
}

// Whether the program at the other end of `fd` runs as this user.
bool SameUser(int fd) {
    ucred peer{};
    socklen_t length = sizeof peer;
    // The kernel supplies these credentials; they are not something the other program states about
    // itself.
    return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &length) == 0 && peer.uid == ::getuid();
}

// A connection to the socket at `path`; -1 when it takes none.
int Connect(const std::string& path) {
    sockaddr_un address{};
    int folder = -1;
    if (!LocalSocketAddress(path, address, folder))
        return -1;
    // Must stay open until connect has run, since the address of a long path leads through this
    // descriptor.
    const Fd folderFd(folder);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    // A listener too busy to take the connection is not waited for beyond a moment.
    const timeval patience{kConnectMs / 1000, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
    // Only a program of the same user is spoken to: the folder of windows may lie in a shared
    // place, where another user could have put a socket of their own.
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        !SameUser(fd)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

std::string FileText(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// The first bounds how long an idle Serve takes to notice m_stop, the second how long a silent
// caller can hold the thread.
constexpr int kServePollMs = 50, kServeFrameMs = 1000;

} // namespace

std::string PeerWindowsFolder() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    // A relative path counts as unset.
    if (runtime != nullptr && runtime[0] == '/')
        return std::string(runtime) + "/tarlenix-windows";
    // Never a folder of the shared temporary folder that another user may have made first, and
    // whose titles and sockets they would then read and replace.
    const std::string own = tx::core::UserTempFolder();
    return own.empty() ? own : own + "/windows";
}

bool LocalSocketAddress(const std::string& path, sockaddr_un& address, int& folderFd) {
    address = {};
    address.sun_family = AF_UNIX;
    folderFd = -1;
    std::string reached = path;
    // The terminating zero needs room too: where sun_path has 108 bytes, a path of 107 characters
    // is used directly and one of 108 goes through its folder. With the folder open as descriptor
    // 5, "w.sock" is reached as "/proc/self/fd/5/w.sock".
    if (reached.size() >= sizeof address.sun_path) {
        const std::filesystem::path native(path);
        folderFd = ::open(native.parent_path().c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        if (folderFd < 0)
            return false;
        reached = "/proc/self/fd/" + std::to_string(folderFd) + "/" + native.filename().string();
        if (reached.size() >= sizeof address.sun_path)
            return false;
    }
    std::memcpy(address.sun_path, reached.c_str(), reached.size() + 1);
    return true;
}

PeerWindowPublication::PeerWindowPublication(const std::string& name, const std::string& title,
                                             Take take)
    : m_take(std::move(take)), m_folder(PeerWindowsFolder()) {
    std::error_code ec;
    // The comma drops the result of create_directories, which is false for a folder that already
    // exists; only the error code decides.
    if (m_folder.empty() || (std::filesystem::create_directories(m_folder, ec), ec))
        return;
    // The folder holds nothing for the other users of the machine.
    std::filesystem::permissions(m_folder, std::filesystem::perms::owner_all, ec);
    m_window.socket = m_folder + "/" + name + ".sock";
    m_title = m_folder + "/" + name + ".title";
    // bind fails on a path that exists, so a socket file left by an earlier run has to go first.
    std::filesystem::remove(m_window.socket, ec);
    sockaddr_un address{};
    int folder = -1;
    if (!LocalSocketAddress(m_window.socket, address, folder))
        return;
    const Fd folderFd(folder);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return;
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(fd, 8) != 0) {
        ::close(fd);
        return;
    }
    // Set only once the socket listens, because IsPublished and the destructor go by it, and
    // before the thread starts, because Serve polls it.
    m_listener = fd;
    // Written after listen, so a window found by its title already has a socket that takes
    // connections.
    std::ofstream(m_title, std::ios::binary) << title;
    m_thread = std::thread([this] { Serve(); });
}

PeerWindowPublication::~PeerWindowPublication() {
    // Without a listener no thread was started, so there is nothing to join.
    if (m_listener < 0)
        return;
    // The join comes before the close, so Serve never polls a descriptor number that is closed or
    // used again for something else.
    m_stop = true;
    m_thread.join();
    ::close(m_listener);
    std::error_code ec;
    std::filesystem::remove(m_window.socket, ec);
    std::filesystem::remove(m_title, ec);
}

void PeerWindowPublication::Serve() {
    while (!m_stop) {
        pollfd waiting{m_listener, POLLIN, 0};
        // A wait that ends with no caller leads back to the test of m_stop.
        if (::poll(&waiting, 1, kServePollMs) <= 0)
            continue;
        const Fd fd(::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC));
        // A probe of the window sends nothing; another user's program is not listened to.
        if (fd.get() < 0 || !SameUser(fd.get()))
            continue;
        const auto fields = ReadPeerFrame(fd.get(), 3, kServeFrameMs);
        if (!fields)
            continue;
        // The callback runs on this thread, and later callers queue until it returns. With no
        // callback, or no answer from it, the connection closes without a reply.
        if (const std::optional<PeerMessage> answer =
                m_take ? m_take({(*fields)[0], (*fields)[1], (*fields)[2]}) : std::nullopt)
            WriteFully(fd.get(), EncodePeerFrame({answer->name, answer->first, answer->second}));
    }
}

// Goes by file names alone and connects to none, so a socket left by a program that ended can be
// in the list.
std::vector<PeerWindow> PublishedPeerWindows(const std::string& except) {
    std::vector<std::filesystem::path> sockets;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(PeerWindowsFolder(), ec), end; !ec && it != end;
         it.increment(ec))
        if (it->path().extension() == ".sock" && it->path().string() != except)
            sockets.push_back(it->path());
    std::sort(sockets.begin(), sockets.end());
    std::vector<PeerWindow> windows;
    for (const std::filesystem::path& socket : sockets)
        windows.push_back({socket.string()});
    return windows;
}

std::optional<PeerWindow> FindPeerWindow(const std::string& titlePart) {
    // An empty text is found in every title, so without this test it would match the first window.
    if (titlePart.empty())
        return std::nullopt;
    std::vector<std::filesystem::path> titles;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(PeerWindowsFolder(), ec), end; !ec && it != end;
         it.increment(ec))
        if (it->path().extension() == ".title")
            titles.push_back(it->path());
    std::sort(titles.begin(), titles.end());
    for (const std::filesystem::path& title : titles) {
        if (FileText(title).find(titlePart) == std::string::npos)
            continue;
        // The two files differ only in extension: "main.title" leads to "main.sock".
        PeerWindow window{std::filesystem::path(title).replace_extension(".sock").string()};
        // A window left behind by a program that ended takes no connection.
        if (const Fd probe(Connect(window.socket)); probe.get() >= 0)
            return window;
    }
    return std::nullopt;
}

std::optional<PeerMessage> SendPeerMessage(const PeerWindow& window, const PeerMessage& request,
                                           int answerMs) {
    const Fd fd(Connect(window.socket));
    if (fd.get() < 0 ||
        !WriteFully(fd.get(), EncodePeerFrame({request.name, request.first, request.second})))
        return std::nullopt;
    // The empty message says only that the request was written, not that it was read or acted on.
    if (answerMs <= 0)
        return PeerMessage{};
    const auto fields = ReadPeerFrame(fd.get(), 3, answerMs);
    if (!fields)
        return std::nullopt;
    return PeerMessage{(*fields)[0], (*fields)[1], (*fields)[2]};
}

bool RaisePeerWindow(const PeerWindow& window) {
    return SendPeerMessage(window, {"RAISE", "", ""}, 0).has_value();
}

// The fields "RAISE", "" and "" give "5\nRAISE0\n0\n". The number of fields is not written, so the
// reader has to know it.
std::string EncodePeerFrame(const std::vector<std::string>& fields) {
    std::string frame;
    for (const std::string& field : fields)
        frame += std::to_string(field.size()) + "\n" + field;
    return frame;
}

std::optional<std::vector<std::string>> ReadPeerFrame(int fd, size_t count, int timeoutMs) {
    // One deadline covers the whole frame, not each field.
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    std::vector<std::string> fields;
    while (fields.size() < count) {
        size_t size = 0;
        for (char digit = 0;;) {
            // The length is read one byte at a time so that no byte of the field behind it is
            // consumed.
            if (!ReadFully(fd, &digit, 1, deadline))
                return std::nullopt;
            if (digit == '\n')
                break;
            // Tested before the multiplication, which keeps `size` from overflowing however many
            // digits come. A line feed with no digits before it reads as length 0.
            if (digit < '0' || digit > '9' || size > kMaxPeerField / 10)
                return std::nullopt;
            size = size * 10 + size_t(digit - '0');
        }
        // The test in the loop lets a length run slightly over: 104857 followed by 9 gives
        // 1048579, above the limit of 1048576. It is refused here, before memory is taken for it.
        if (size > kMaxPeerField)
            return std::nullopt;
        std::string field(size, '\0');
        if (!ReadFully(fd, field.data(), size, deadline))
            return std::nullopt;
        fields.push_back(std::move(field));
    }
    return fields;
}

} // namespace tx::os
