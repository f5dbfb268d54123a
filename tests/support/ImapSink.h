// A local IMAP server for the mail tests: a small Python server on 127.0.0.1 and a free port
// whose inbox is the files of a folder (a maildir's "new" folder, for instance), oldest name
// first, each file one message with a UID kept for the server's life. It answers what a mail
// client needs to read and delete: CAPABILITY, LOGIN, SELECT, UID SEARCH, UID FETCH, UID STORE
// of \Deleted, EXPUNGE (the file is removed), NOOP and LOGOUT. Started by the constructor
// (which waits until it accepts connections) and stopped by the destructor. While held, it
// keeps every UID SEARCH waiting (a reading caught in the middle).
#pragma once

#include "tests/support/SmtpSink.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

namespace tx::test {

class ImapSink {
public:
    explicit ImapSink(const std::filesystem::path& inbox) {
        std::filesystem::create_directories(inbox);
        m_port = SmtpSink::FreePort();
        m_script = inbox.parent_path() / "imap-sink.py";
        std::ofstream(m_script) << kScript;
        const std::string port = std::to_string(m_port);
        m_hold = inbox.parent_path() / ("imap-hold-" + port);
        m_pid = ::fork();
        if (m_pid == 0) {
            ::execl("/usr/bin/python3", "python3", m_script.c_str(), port.c_str(), inbox.c_str(),
                    m_hold.c_str(), nullptr);
            ::_exit(127);
        }
        for (int i = 0; i < 200 && !Running(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    ~ImapSink() {
        Hold(false);
        if (m_pid > 0) {
            ::kill(m_pid, SIGTERM);
            ::waitpid(m_pid, nullptr, 0);
        }
    }
    ImapSink(const ImapSink&) = delete;
    ImapSink& operator=(const ImapSink&) = delete;

    int Port() const { return m_port; }
    bool Running() const { return m_pid > 0 && SmtpSink::Accepts(m_port); }
    void Hold(bool held) {
        if (held)
            std::ofstream{m_hold};
        else
            std::filesystem::remove(m_hold, m_holdError);
    }

private:
    static constexpr const char* kScript = R"(
import os, re, socketserver, sys, time
port, inbox, hold = int(sys.argv[1]), sys.argv[2], sys.argv[3]
uids, deleted = {}, set()
def messages():
    # In the order they arrived, as a server numbers them: Maildir names do not sort by time.
    files = [n for n in os.listdir(inbox) if os.path.isfile(os.path.join(inbox, n))]
    names = sorted(files, key=lambda n: (os.stat(os.path.join(inbox, n)).st_mtime_ns, n))
    for n in names:
        if n not in uids:
            uids[n] = len(uids) + 1
    return [(uids[n], n) for n in names]
class Session(socketserver.StreamRequestHandler):
    def send(self, text):
        self.wfile.write(text if isinstance(text, bytes) else text.encode())
    def handle(self):
        self.send('* OK IMAP4rev1 test server ready\r\n')
        while True:
            line = self.rfile.readline()
            if not line:
                return
            words = line.decode(errors='replace').rstrip('\r\n').split(' ')
            tag, command = words[0], ' '.join(words[1:3]).upper()
            verb = words[1].upper() if len(words) > 1 else ''
            listed = messages()
            if verb == 'CAPABILITY':
                self.send('* CAPABILITY IMAP4rev1\r\n')
            elif verb in ('LOGIN', 'NOOP'):
                pass
            elif verb in ('SELECT', 'EXAMINE'):
                self.send('* %d EXISTS\r\n* OK [UIDVALIDITY 1] UIDs valid\r\n' % len(listed))
            elif command == 'UID SEARCH':
                while os.path.exists(hold):
                    time.sleep(0.02)
                listed = messages()
                self.send('* SEARCH' + ''.join(' %d' % u for u, _ in listed) + '\r\n')
            elif command == 'UID FETCH':
                uid = int(words[3])
                for seq, (u, name) in enumerate(listed, 1):
                    if u == uid:
                        data = open(os.path.join(inbox, name), 'rb').read()
                        self.send('* %d FETCH (UID %d BODY[] {%d}\r\n' % (seq, u, len(data)))
                        self.send(data + b')\r\n')
            elif command == 'UID STORE':
                deleted.add(int(words[3]))
            elif verb == 'EXPUNGE':
                for seq, (u, name) in reversed(list(enumerate(listed, 1))):
                    if u in deleted:
                        os.remove(os.path.join(inbox, name))
                        self.send('* %d EXPUNGE\r\n' % seq)
            elif verb == 'LOGOUT':
                self.send('* BYE\r\n%s OK LOGOUT done\r\n' % tag)
                return
            else:
                self.send('%s BAD unknown command\r\n' % tag)
                continue
            self.send('%s OK %s done\r\n' % (tag, verb))
class Server(socketserver.ThreadingTCPServer):
    allow_reuse_address = True
Server(('127.0.0.1', port), Session).serve_forever()
)";

    std::filesystem::path m_script;
    std::filesystem::path m_hold;
    std::error_code m_holdError;
    int m_port = 0;
    pid_t m_pid = -1;
};

} // namespace tx::test
