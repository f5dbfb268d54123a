// A local SMTP server for the mail tests: Debian's aiosmtpd on 127.0.0.1 and a free port,
// storing every message it receives in a maildir of the test's folder; plain, TLS from the first
// byte, or offering (and then requiring) STARTTLS, with a certificate the test makes. Started by
// the constructor (which waits until it accepts connections) and stopped by the destructor.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace tx::test {

// A self-signed certificate for 127.0.0.1 and its key, written into `folder` by openssl.
struct ThrowawayCertificate {
    std::filesystem::path certificate, key;
    explicit ThrowawayCertificate(const std::filesystem::path& folder)
        : certificate(folder / "sink.crt"), key(folder / "sink.key") {
        const std::string command =
            "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=127.0.0.1 "
            "-addext subjectAltName=IP:127.0.0.1 -keyout '" +
            key.string() + "' -out '" + certificate.string() + "' 2>/dev/null";
        made = std::system(command.c_str()) == 0;
    }
    bool made = false;
};

class SmtpSink {
public:
    enum class Tls { None, FromTheStart, StartTls };

    explicit SmtpSink(const std::filesystem::path& maildir, Tls tls = Tls::None,
                      const ThrowawayCertificate* certificate = nullptr)
        : m_maildir(maildir) {
        m_port = FreePort();
        std::vector<std::string> arguments = {
            "python3", "-m", "aiosmtpd", "-n", "-l", "127.0.0.1:" + std::to_string(m_port)};
        if (tls != Tls::None && certificate != nullptr) {
            const bool first = tls == Tls::FromTheStart;
            arguments.insert(arguments.end(),
                             {first ? "--smtpscert" : "--tlscert", certificate->certificate,
                              first ? "--smtpskey" : "--tlskey", certificate->key});
        }
        arguments.insert(arguments.end(), {"-c", "aiosmtpd.handlers.Mailbox", maildir});
        std::vector<char*> argv;
        for (std::string& argument : arguments)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        m_pid = ::fork();
        if (m_pid == 0) {
            ::execv("/usr/bin/python3", argv.data());
            ::_exit(127);
        }
        for (int i = 0; i < 200 && !Accepts(m_port); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    ~SmtpSink() {
        if (m_pid > 0) {
            ::kill(m_pid, SIGTERM);
            ::waitpid(m_pid, nullptr, 0);
        }
    }
    SmtpSink(const SmtpSink&) = delete;
    SmtpSink& operator=(const SmtpSink&) = delete;

    int Port() const { return m_port; }
    bool Running() const { return m_pid > 0 && Accepts(m_port); }
    // The messages received so far, whole, in no particular order.
    std::vector<std::string> Messages() const {
        std::vector<std::string> messages;
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(m_maildir / "new", error)) {
            std::ostringstream text;
            text << std::ifstream(entry.path(), std::ios::binary).rdbuf();
            messages.push_back(text.str());
        }
        return messages;
    }
    // A port nothing listens on (taken and released at once).
    static int FreePort() {
        const int s = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address);
        socklen_t length = sizeof address;
        ::getsockname(s, reinterpret_cast<sockaddr*>(&address), &length);
        ::close(s);
        return ntohs(address.sin_port);
    }

    // True when a server accepts connections on `port` of 127.0.0.1.
    static bool Accepts(int port) {
        const int s = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(uint16_t(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        const bool ok = ::connect(s, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
        ::close(s);
        return ok;
    }

private:
    std::filesystem::path m_maildir;
    int m_port = 0;
    pid_t m_pid = -1;
};

} // namespace tx::test
