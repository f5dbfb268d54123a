// The user's mailbox read over IMAP (the inbox of the settings' IMAP server and account,
// encrypted as the settings say, never a password in clear unless chosen): the identifiers of its
// messages, one message read whole, one message deleted. A message is outside input: one over
// kMaxMessageBytes is not read.
#pragma once

#include "platform/mail/MailSettings.h"
#include "platform/mail/MimeReader.h"

#include <string>
#include <vector>

namespace tx::mail {

class ImapMailbox {
public:
    static constexpr size_t kMaxMessageBytes = 64u << 20;

    explicit ImapMailbox(MailSettings settings);

    // The identifiers (UIDs) of the inbox's messages, oldest first; false when the mailbox
    // cannot be reached (no IMAP server set, refused, unreachable).
    bool List(std::vector<std::string>& ids);
    // The message `id` read into `mail`, its attached files written into `folder`.
    bool Read(const std::string& id, ReceivedMail& mail, const std::string& folder);
    // The message `id` deleted from the inbox.
    bool Delete(const std::string& id);

private:
    // One request on the inbox (`command` empty: the message `uid` fetched); its answer.
    bool Perform(const std::string& command, const std::string& uid, std::string& answer);

    MailSettings m_settings;
};

} // namespace tx::mail
