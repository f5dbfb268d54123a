#include "platform/mail/MailSettings.h"

#include "core/Cp1252.h"
#include "platform/os/DesktopKeyring.h"
#include "platform/os/ProgramFolders.h"
#include "platform/os/RegKey.h"
#include "resources/StringIds.h"

#include <sys/stat.h>
#include <unistd.h>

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
    const std::string path = tx::core::Cp1252ToUtf8(file.c_str());
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0)
        return {};
    if ((status.st_mode & 077) != 0 || status.st_uid != ::getuid()) {
        if (problem)
            problem->FormatRes(tx::res::ids::kMailPasswordFileOpen, file.c_str());
        return {};
    }
    std::string line;
    std::getline(std::ifstream(path), line);
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return line;
}

std::string KeptPassword(Chaine* problem) {
    const std::optional<Chaine> kept = tx::os::keyring::Lookup(kMailPasswordFile);
    if (kept && !kept->IsEmpty())
        return tx::core::Cp1252ToUtf8(kept->c_str());
    return ReadPasswordFile(problem);
}

MailSecurity SecurityOf(const std::string& text) {
    if (text == "TLS")
        return MailSecurity::Tls;
    if (text == "STARTTLS")
        return MailSecurity::StartTls;
    if (text == "Aucun")
        return MailSecurity::None;
    return MailSecurity::Unset;
}

} // namespace

MailSettings LoadMailSettings(Chaine* problem) {
    const ERegKey key(kRegAppUser, kMailSettingsKey);
    MailSettings settings;
    settings.server = SettingText(key, kMailServerValue);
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

} // namespace tx::mail
