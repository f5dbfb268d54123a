/*
 * Checks a message against the settings, turns it into MIME text held in memory, and gives that
 * text to one blocking libcurl transfer. SendMail runs its checks in order and leaves through
 * Refused at the first that fails, so a curl handle is made after the whole text is ready. During
 * the transfer libcurl pulls the text through ReadUpload. Afterwards Reason turns the result code
 * and the server's last reply into the explanation placed inside the user's message. Addresses and
 * names stay in UTF-8 for the transfer and pass through Cp1252 when they go into a Chaine.
 */
#include "platform/mail/SmtpSender.h"

#include "core/Cp1252.h"
#include "platform/mail/MailConnection.h"
#include "platform/mail/MimeWriter.h"
#include "resources/StringIds.h"

#include <curl/curl.h>

#include <algorithm>
#include <cstring>
#include <mutex>

namespace tx::mail {

namespace {

namespace ids = tx::res::ids;

Chaine Cp1252(const std::string& utf8) {
    return Chaine(tx::core::Utf8ToCp1252Lossy(utf8).c_str());
}

// `sent` keeps its default of false. `subject` is UTF-8 and is left empty where there is nothing
// to name, as for a message without recipients.
SendResult Refused(uint32_t message, const std::string& subject) {
    SendResult result;
    result.problem.FormatRes(message, Cp1252(subject).c_str());
    return result;
}

struct Upload {
    const std::string* text;
    size_t sent = 0;
};

// libcurl calls this until it returns 0, which ends the message. With a text of 40000 bytes and a
// buffer of 16384, the calls return 16384, 16384, 7232 and then 0.
size_t ReadUpload(char* buffer, size_t size, size_t count, void* data) {
    auto* upload = static_cast<Upload*>(data);
    const size_t n = std::min(size * count, upload->text->size() - upload->sent);
    std::memcpy(buffer, upload->text->data() + upload->sent, n);
    upload->sent += n;
    return n;
}

// Why the server did not take the message, in the user's words: `reply` is the server's last
// reply code (0 when it never answered), `detail` the transfer's own account, which names the
// command refused.
Chaine Reason(CURLcode code, long reply, const char* detail, long port) {
    Chaine text;
    // These codes are tested before the reply: a refused login also leaves a reply above 400, and
    // would otherwise be shown as a plain refusal by the server.
    switch (code) {
    case CURLE_COULDNT_RESOLVE_HOST:
        return text.FormatRes(ids::kMailServeurInconnu);
    case CURLE_COULDNT_CONNECT:
        return text.FormatRes(ids::kMailServeurMuet, port);
    case CURLE_OPERATION_TIMEDOUT:
        return text.FormatRes(ids::kMailDelaiDepasse);
    case CURLE_LOGIN_DENIED:
        return text.FormatRes(ids::kMailIdentificationRefusee);
    case CURLE_PEER_FAILED_VERIFICATION:
        return text.FormatRes(ids::kMailCertificatInconnu);
    case CURLE_SSL_CONNECT_ERROR:
        return text.FormatRes(ids::kMailChiffrementEchoue);
    default:
        break;
    }
    // SMTP refusals are 4xx (temporary) and 5xx (permanent). A reply of 550 with a detail starting
    // with "RCPT" blames the recipient; 550 with another detail blames the server. Either way the
    // code is shown.
    if (reply >= 400)
        return text.FormatRes(std::strncmp(detail, "RCPT", 4) == 0 ? ids::kMailDestinataireRefuse
                                                                   : ids::kMailRefusServeur,
                              reply);
    if (code == CURLE_SEND_ERROR || code == CURLE_RECV_ERROR || code == CURLE_GOT_NOTHING)
        return text.FormatRes(ids::kMailConnexionCoupee);
    return text.FormatRes(ids::kMailErreurCommunication, long(code));
}

} // namespace

// The message is taken by value, so filling in its sender leaves the caller's copy as it was.
SendResult SendMail(const MailSettings& settings, MailMessage message) {
    if (settings.server.empty())
        return Refused(ids::kMailNoServer, {});
    if (message.from.address.empty())
        message.from = settings.sender;
    if (!IsValidAddress(settings.sender.address) || message.from.address != settings.sender.address)
        return Refused(ids::kMailBadSender, message.from.address);
    for (const MailAddress& to : message.to)
        if (!IsValidAddress(to.address))
            return Refused(ids::kMailBadRecipient, to.address);
    // An empty list goes through the loop above without a refusal, so it needs its own test.
    if (message.to.empty())
        return Refused(ids::kMailBadRecipient, {});
    std::string mime, unreadable;
    if (!WriteMime(message, mime, unreadable))
        return Refused(ids::kMailUnreadableFile, unreadable);

    static std::once_flag started;
    // libcurl's global set-up has to come before the first handle; call_once makes a second thread
    // wait until it is finished.
    std::call_once(started, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    CURL* curl = curl_easy_init();
    if (curl == nullptr)
        return Refused(ids::kMailNotSent, settings.server);
    const std::string url = SecureConnection(curl, settings, "smtp", settings.port, 465) +
                            settings.server + ":" + std::to_string(settings.port);
    const std::string from = "<" + message.from.address + ">";
    // libcurl copies each string into the list, so the temporaries may go, but it does not copy
    // the list: it must live until the transfer is over.
    curl_slist* recipients = nullptr;
    for (const MailAddress& to : message.to)
        recipients = curl_slist_append(recipients, ("<" + to.address + ">").c_str());
    // libcurl keeps plain pointers to `upload` and `error`, so both must outlive the transfer.
    Upload upload{&mime};
    char error[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_MAIL_FROM, from.c_str());
    curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, recipients);
    curl_easy_setopt(curl, CURLOPT_READFUNCTION, ReadUpload);
    curl_easy_setopt(curl, CURLOPT_READDATA, &upload);
    curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
    // In seconds: 15 to connect, and 120 for the whole exchange, connection and attachments
    // included.
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, 15L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, 120L);
    // Keeps libcurl from using signals for its timeouts, which would disturb a program with
    // several threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, error);
    if (!settings.user.empty()) {
        curl_easy_setopt(curl, CURLOPT_USERNAME, settings.user.c_str());
        curl_easy_setopt(curl, CURLOPT_PASSWORD, settings.password.c_str());
    }
    const CURLcode code = curl_easy_perform(curl);
    long reply = 0;
    // Read before the clean-up, since the reply code belongs to the handle.
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &reply);
    curl_slist_free_all(recipients);
    curl_easy_cleanup(curl);
    SendResult result;
    result.sent = code == CURLE_OK;
    if (code == CURLE_USE_SSL_FAILED)
        result.problem.FormatRes(ids::kMailNotEncrypted, Cp1252(settings.server).c_str());
    else if (!result.sent)
        result.problem.FormatRes(ids::kMailNotSent, Cp1252(settings.server).c_str(),
                                 Reason(code, reply, error, settings.port).c_str());
    return result;
}

} // namespace tx::mail
