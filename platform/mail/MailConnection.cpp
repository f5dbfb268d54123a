// The encryption of the mail account's connections (see MailConnection.h).
#include "platform/mail/MailConnection.h"

#include <cstdlib>

namespace tx::mail {

// With 993 as `tlsPort` and no choice made, port 993 gives Tls; port 143 gives StartTls with a
// user name and Unset without one.
MailSecurity EffectiveSecurity(const MailSettings& settings, int port, int tlsPort) {
    if (settings.security != MailSecurity::Unset)
        return settings.security;
    if (port == tlsPort)
        return MailSecurity::Tls;
    return settings.user.empty() ? MailSecurity::Unset : MailSecurity::StartTls;
}

std::string SecureConnection(CURL* curl, const MailSettings& settings, const std::string& protocol,
                             int port, int tlsPort) {
    const MailSecurity security = EffectiveSecurity(settings, port, tlsPort);
    // Only the TRY case may carry on in clear when the server offers no encryption. Tls and
    // StartTls both demand it, so the transfer fails otherwise; they differ in the scheme returned
    // below.
    const long useSsl = security == MailSecurity::Unset  ? CURLUSESSL_TRY
                        : security == MailSecurity::None ? CURLUSESSL_NONE
                                                         : CURLUSESSL_ALL;
    curl_easy_setopt(curl, CURLOPT_USE_SSL, useSsl);
    // A variable that is set but empty is ignored, which leaves libcurl's own authorities in
    // place.
    if (const char* authorities = std::getenv("SSL_CERT_FILE"); authorities && *authorities)
        curl_easy_setopt(curl, CURLOPT_CAINFO, authorities);
    return protocol + (security == MailSecurity::Tls ? "s://" : "://");
}

} // namespace tx::mail
