// The MIME text of a message: headers (addresses and subject encoded as the standard asks), the
// plain text in UTF-8 and each attached file in base64 under its own name, its type and, for a
// text, its character set; 7-bit throughout, so that any server carries it.
#pragma once

#include "platform/mail/MailMessage.h"

#include <string>

namespace tx::mail {

// The whole message as it goes to the server; false with `error` naming the file that could
// not be read.
bool WriteMime(const MailMessage& message, std::string& out, std::string& error);

} // namespace tx::mail
