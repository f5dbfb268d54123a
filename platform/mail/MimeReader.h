// Reading a received message: its sender, recipients, subject, plain text and attached files.
// A message is outside input: attached files are written under their bare name only, inside the
// folder given, and a message that does not parse is refused.
#pragma once

#include "platform/mail/MailMessage.h"

#include <ctime>
#include <string>
#include <vector>

namespace tx::mail {

struct ReceivedFile {
    std::string name; // as the message names it (no folder part)
    std::string path; // where it was written
};

struct ReceivedMail {
    std::string id; // the mailbox's identifier of the message
    MailAddress from;
    std::vector<MailAddress> to;
    std::string subject;
    std::time_t date = 0; // the "Date" header as a point in time; 0 when absent or unreadable
    std::string body;
    std::vector<ReceivedFile> attachments;
};

// Parses the whole message `raw` into `mail`; its attached files go into `folder` (created).
// False for a message that is not MIME.
bool ReadMime(const std::string& raw, ReceivedMail& mail, const std::string& folder);

} // namespace tx::mail
