/*
 * Turns each mailbox operation into one or two libcurl requests, all made by Perform on a fresh
 * handle, so that only the settings last between calls. Listing parses the server's search reply,
 * reading fetches one message and hands its bytes to ReadMime, and deleting sends two commands in
 * a row. An identifier has to pass IsUid before it is placed in a URL or a command.
 */
#include "platform/mail/ImapMailbox.h"

#include "platform/mail/MailConnection.h"

#include <curl/curl.h>

#include <cctype>
#include <mutex>
#include <sstream>

namespace tx::mail {

namespace {

// Handed to KeepReceived through libcurl's write pointer; `text` points to the caller's string,
// which must outlive the transfer.
struct Received {
    std::string* text;
    bool tooLong = false;
};

// Libcurl calls this for each block received. The size is checked before appending, so the text
// does not grow past the limit; returning fewer bytes than were offered makes libcurl abort with
// an error.
size_t KeepReceived(char* data, size_t size, size_t count, void* target) {
    auto& received = *static_cast<Received*>(target);
    if (received.text->size() + size * count > ImapMailbox::kMaxMessageBytes) {
        received.tooLong = true;
        return 0; // ends the transfer
    }
    received.text->append(data, size * count);
    return size * count;
}

// A message identifier is digits only: it goes into the request as it stands.
bool IsUid(const std::string& id) {
    // IMAP identifiers are 32-bit numbers, and the largest, 4294967295, has ten digits.
    if (id.empty() || id.size() > 10)
        return false;
    for (const char c : id)
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return false;
    return true;
}

} // namespace

ImapMailbox::ImapMailbox(MailSettings settings) : m_settings(std::move(settings)) {}

bool ImapMailbox::Perform(const std::string& command, const std::string& uid, std::string& answer) {
    if (m_settings.imapServer.empty())
        return false;
    // The global initialisation must happen once before handles are used, even when several
    // threads make their first request together.
    static std::once_flag started;
    std::call_once(started, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    CURL* curl = curl_easy_init();
    if (curl == nullptr)
        return false;
    std::string url = SecureConnection(curl, m_settings, "imap", m_settings.imapPort, 993) +
                      m_settings.imapServer + ":" + std::to_string(m_settings.imapPort) + "/INBOX";
    if (command.empty())
        url += "/;UID=" + uid;
    Received received{&answer};
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    if (!command.empty())
        curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, command.c_str());
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, KeepReceived);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &received);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, 15L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, 120L);
    // Keeps libcurl from using signals for its timeouts, which matters in a program with several
    // threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    if (!m_settings.user.empty()) {
        curl_easy_setopt(curl, CURLOPT_USERNAME, m_settings.user.c_str());
        curl_easy_setopt(curl, CURLOPT_PASSWORD, m_settings.password.c_str());
    }
    const CURLcode code = curl_easy_perform(curl);
    curl_easy_cleanup(curl);
    return code == CURLE_OK && !received.tooLong;
}

bool ImapMailbox::List(std::vector<std::string>& ids) {
    std::string answer;
    if (!Perform("UID SEARCH ALL", {}, answer))
        return false;
    // Cleared only once the request has succeeded, so a failure leaves the caller's list as it
    // was.
    ids.clear();
    std::istringstream lines(answer);
    for (std::string line; std::getline(lines, line);) {
        // From "* SEARCH 3 7 12" the words 3, 7 and 12 are kept; other reply lines are skipped. An
        // empty inbox gives an empty list and still returns true.
        std::istringstream words(line);
        std::string star, search;
        words >> star >> search;
        if (star != "*" || search != "SEARCH")
            continue;
        for (std::string id; words >> id;)
            if (IsUid(id))
                ids.push_back(id);
    }
    return true;
}

bool ImapMailbox::Read(const std::string& id, ReceivedMail& mail, const std::string& folder) {
    std::string raw;
    if (!IsUid(id) || !Perform({}, id, raw) || raw.empty())
        return false;
    mail = ReceivedMail();
    mail.id = id;
    return ReadMime(raw, mail, folder);
}

bool ImapMailbox::Delete(const std::string& id) {
    std::string answer;
    // The flag is stored on the server, so the second request finds it although it uses another
    // handle. If flagging fails, EXPUNGE is not sent.
    return IsUid(id) && Perform("UID STORE " + id + " +FLAGS (\\Deleted)", {}, answer) &&
           Perform("EXPUNGE", {}, answer);
}

} // namespace tx::mail
