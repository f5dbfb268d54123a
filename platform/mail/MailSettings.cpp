/*
 * Loads and saves the user's mail settings, converting between the UTF-8 used by the mail code and
 * the Windows-1252 texts of the settings key. The password takes a separate path: both directions
 * try the desktop keyring first and fall back on a private file. It is tied to the user name:
 * without one it is not looked up when loading, and saving removes the kept one.
 */
#include "platform/mail/MailSettings.h"

#include "core/Cp1252.h"
#include "core/NativePath.h"
#include "platform/os/DesktopKeyring.h"
#include "platform/os/PrivateFile.h"
#include "platform/os/ProgramFolders.h"
#include "platform/os/RegKey.h"
#include "resources/StringIds.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace tx::mail {

namespace {

std::string SettingText(const ERegKey& key, const char* name) {
    return tx::core::Cp1252ToUtf8(ERegValue(key, name).Get("").c_str());
}

// The password file's first line, when only its owner may read or change it.
std::string ReadPasswordFile(Chaine* problem) {
    const Chaine folder = tx::os::GetProgramRoot(tx::os::kAppFolder);
    if (folder.IsEmpty())
        return {};
    Chaine file = folder;
    file.AppendPath(kMailPasswordFile);
    const std::string path = tx::core::NativePath(file);
    // A missing folder or file simply means no password and reports no problem; only a file with
    // the wrong rights or owner does.
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0)
        return {};
    // The mask 077 covers the rights of the group and of others: mode 0600 passes, while 0640
    // leaves 040 and is refused.
    if ((status.st_mode & 077) != 0 || status.st_uid != ::getuid()) {
        if (problem)
            problem->FormatRes(tx::res::ids::kMailPasswordFileOpen, file.c_str());
        return {};
    }
    std::string line;
    std::getline(std::ifstream(path), line);
    // getline removes only the line feed, so a file saved with CRLF line ends would otherwise add
    // a carriage return to the password.
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return line;
}

// An empty secret counts as none, so the file is still tried.
std::string KeptPassword(Chaine* problem) {
    const std::optional<Chaine> kept = tx::os::keyring::Lookup(kMailPasswordFile);
    if (kept && !kept->IsEmpty())
        return tx::core::Cp1252ToUtf8(kept->c_str());
    return ReadPasswordFile(problem);
}

// Compares with the texts SecurityText gives, so reading and writing share one spelling. The match
// is exact: "tls" gives Unset.
MailSecurity SecurityOf(const std::string& text) {
    for (MailSecurity security : {MailSecurity::Tls, MailSecurity::StartTls, MailSecurity::None})
        if (text == SecurityText(security))
            return security;
    return MailSecurity::Unset;
}

void SetSettingText(const ERegKey& key, const char* name, const std::string& text) {
    ERegValue(key, name).Set(Chaine(tx::core::Utf8ToCp1252Lossy(text).c_str()));
}

// A password kept by the keyring leaves no copy in the file; without a keyring the file holds it,
// made private before it is written.
bool KeepPassword(const std::string& password) {
    const Chaine file = tx::os::PrivateFilePath(kMailPasswordFile);
    std::error_code ignored;
    // Both places are emptied, otherwise KeptPassword would find the old password again in the one
    // left.
    if (password.empty()) {
        tx::os::keyring::Clear(kMailPasswordFile);
        if (!file.IsEmpty())
            std::filesystem::remove(tx::core::NativePath(file), ignored);
        return true;
    }
    if (tx::os::keyring::Store(kMailPasswordFile,
                               Chaine(tx::core::Utf8ToCp1252Lossy(password).c_str()))) {
        // An older file left here would be read again as soon as the keyring had nothing to give.
        if (!file.IsEmpty())
            std::filesystem::remove(tx::core::NativePath(file), ignored);
        return true;
    }
    // The file must be private before the password goes in, and is checked once more after the
    // write. It holds UTF-8, which ReadPasswordFile returns unconverted, whereas the keyring's
    // text is Windows-1252. The line feed ends the one line read back.
    if (file.IsEmpty() || !tx::os::MakePrivateFile(file))
        return false;
    return Chaine((password + "\n").c_str()).WriteToFile(file) && tx::os::IsPrivateFile(file);
}

} // namespace

const char* SecurityText(MailSecurity security) {
    switch (security) {
    case MailSecurity::Tls:
        return "TLS";
    case MailSecurity::StartTls:
        return "STARTTLS";
    case MailSecurity::None:
        // This is the stored value, not a display text: changing it would make settings already
        // saved read as Unset.
        return "Aucun";
    default:
        return "";
    }
}

MailSettings LoadMailSettings(Chaine* problem) {
    const ERegKey key(kRegAppUser, kMailSettingsKey);
    MailSettings settings;
    settings.server = SettingText(key, kMailServerValue);
    // The port defaults to 25 when the key holds none, as the IMAP port below defaults to 143.
    settings.port = ERegValue(key, kMailPortValue).Get(25);
    settings.security = SecurityOf(SettingText(key, kMailSecurityValue));
    settings.imapServer = SettingText(key, kMailImapServerValue);
    settings.imapPort = ERegValue(key, kMailImapPortValue).Get(143);
    settings.user = SettingText(key, kMailUserValue);
    settings.sender.address = SettingText(key, kMailSenderValue);
    settings.sender.name = SettingText(key, kMailSenderNameValue);
    if (!settings.user.empty())
        settings.password = KeptPassword(problem);
    return settings;
}

bool SaveMailSettings(const MailSettings& settings) {
    const ERegKey key(kRegAppUser, kMailSettingsKey);
    SetSettingText(key, kMailServerValue, settings.server);
    ERegValue(key, kMailPortValue).Set(settings.port);
    SetSettingText(key, kMailSecurityValue, SecurityText(settings.security));
    SetSettingText(key, kMailImapServerValue, settings.imapServer);
    ERegValue(key, kMailImapPortValue).Set(settings.imapPort);
    SetSettingText(key, kMailUserValue, settings.user);
    SetSettingText(key, kMailSenderValue, settings.sender.address);
    SetSettingText(key, kMailSenderNameValue, settings.sender.name);
    // The result speaks for the password alone. Without a user name an empty one is passed, which
    // removes whatever was kept.
    return KeepPassword(settings.user.empty() ? std::string() : settings.password);
}

} // namespace tx::mail
