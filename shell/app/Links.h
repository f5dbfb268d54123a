// The e-mail and web links the cards build from record text (an address typed by a user or
// imported): the scheme is always the one the button stands for, and the text is
// percent-encoded so that it can neither add mail headers or recipients nor leave the link.
#pragma once

#include "core/Chaine.h"

#include <string>

namespace tx::shell {

// "mailto:" and the address, every character but letters, digits, "@", ".", "-", "_", "~"
// percent-encoded (Windows-1252 text is encoded as UTF-8).
std::string MailToLink(const Chaine& address);
// "http://" and the address (an address already given with "http://" or "https://" keeps
// it); the characters a link may hold stay, the others are percent-encoded.
std::string WebSiteLink(const Chaine& address);

} // namespace tx::shell
