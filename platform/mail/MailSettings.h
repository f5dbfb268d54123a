// Where the program sends its e-mails from and reads them: the SMTP server, its port and how
// the connection to it is encrypted, the IMAP server and its port, the account and the sender,
// kept per user under the settings key "Messagerie". The password is never kept in the
// settings: it is the desktop keyring's secret "MotDePasseMessagerie" when the session has a
// keyring that keeps one, else the first line of the file "MotDePasseMessagerie" of the
// program's own folder, used only while no one but its owner may read it.
#pragma once

#include "core/Chaine.h"
#include "platform/mail/MailMessage.h"

#include <string>

namespace tx::mail {

// How the connections to the SMTP and IMAP servers are encrypted: TLS from the first byte (the
// ports 465 and 993), STARTTLS which the server must offer, or none (a local server). Unset, it
// is TLS on ports 465 and 993, required STARTTLS elsewhere as soon as a password is sent, and
// otherwise STARTTLS when the server offers it.
enum class MailSecurity { Unset, Tls, StartTls, None };

struct MailSettings {
    std::string server; // host name or address; empty: no server set
    int port = 25;
    MailSecurity security = MailSecurity::Unset;
    // The mailbox read over IMAP, with the same account.
    std::string imapServer;
    int imapPort = 143;
    std::string user; // empty: the server asks for no login
    std::string password;
    MailAddress sender;
};

// The settings key and its values.
inline constexpr const char* kMailSettingsKey = "Messagerie";
inline constexpr const char* kMailServerValue = "Serveur SMTP";
inline constexpr const char* kMailPortValue = "Port";
// "TLS", "STARTTLS" or "Aucun"; any other text leaves the choice unset.
inline constexpr const char* kMailSecurityValue = "Chiffrement";
inline constexpr const char* kMailImapServerValue = "Serveur IMAP";
inline constexpr const char* kMailImapPortValue = "Port IMAP";
inline constexpr const char* kMailUserValue = "Utilisateur";
inline constexpr const char* kMailSenderValue = "Adresse";
inline constexpr const char* kMailSenderNameValue = "Nom";
inline constexpr const char* kMailPasswordFile = "MotDePasseMessagerie";

// The current user's settings; `problem` (when given) receives why the password file was left
// aside.
MailSettings LoadMailSettings(Chaine* problem = nullptr);
// Keeps `settings` as the current user's. The password goes to the desktop keyring, else to the
// password file made readable by its owner only; an empty password removes the kept one. False
// when the password could not be kept privately (the other settings are kept all the same).
bool SaveMailSettings(const MailSettings& settings);

// The text "Chiffrement" keeps for a choice (empty for unset).
const char* SecurityText(MailSecurity security);

} // namespace tx::mail
