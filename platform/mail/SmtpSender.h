// Sending one message over SMTP. The message leaves from the sender of the settings only (a
// message naming another sender is refused before any connection), every address is checked,
// the connection is encrypted as the settings say (never a password in clear unless the user
// chose no encryption), and a failure comes back as a text for the user.
#pragma once

#include "core/Chaine.h"
#include "platform/mail/MailMessage.h"
#include "platform/mail/MailSettings.h"

namespace tx::mail {

struct SendResult {
    bool sent = false;
    Chaine problem; // why it was not sent, for a message box
};

// `message.from` is filled from the settings when empty.
SendResult SendMail(const MailSettings& settings, MailMessage message);

} // namespace tx::mail
