// How a connection of the mail account to one of its servers is encrypted, as the settings'
// "Chiffrement" says (see MailSettings.h), told to libcurl: the URL's scheme, the encryption
// demanded, and the authorities the server's certificate is checked against (the system's, or
// those of the file OpenSSL's usual variable SSL_CERT_FILE names: a company's own authority).
#pragma once

#include "platform/mail/MailSettings.h"

#include <curl/curl.h>

#include <string>

namespace tx::mail {

// The security that applies to a connection to `port`: the user's choice, or without one TLS
// on `tlsPort` (the port that speaks nothing else), encryption required as soon as a password
// would go over the connection, and otherwise encryption when the server offers it.
MailSecurity EffectiveSecurity(const MailSettings& settings, int port, int tlsPort);

// Sets `curl` for that security and returns the URL's start: "<protocol>://" or, for TLS from
// the first byte, "<protocol>s://".
std::string SecureConnection(CURL* curl, const MailSettings& settings, const std::string& protocol,
                             int port, int tlsPort);

} // namespace tx::mail
