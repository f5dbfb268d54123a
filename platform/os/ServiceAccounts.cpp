/*
 * Loads and stores one sign-in account per service in a shared private file. Both directions check
 * the file's privacy before opening it and pick the section by service. Server and user go through
 * the document directly, while the password takes the secret helpers' path.
 */
#include "platform/os/ServiceAccounts.h"

#include "platform/os/IniDocument.h"
#include "platform/os/PrivateFile.h"
#include "platform/os/PrivateSecret.h"

namespace tx::os {

namespace {

const char* ServiceSection(InternetService service) {
    // Every value but OnlineBackup lands in the second section, so a new service needs its own
    // case here.
    return service == InternetService::OnlineBackup ? "SauvegardeEnLigne" : "Kestrova";
}

constexpr const char* kServiceServer = "Serveur";
constexpr const char* kServiceUser = "Identifiant";
constexpr const char* kServicePassword = "MotDePasse";

} // namespace

ServiceAccount ReadServiceAccount(InternetService service) {
    ServiceAccount account;
    const Chaine path = PrivateFilePath(kServicesFile);
    if (!IsPrivateFile(path))
        return account;
    const IniDocument file(path);
    const char* section = ServiceSection(service);
    account.server = file.GetText(section, kServiceServer);
    account.user = file.GetText(section, kServiceUser);
    account.password = ReadSecret({kServicesFile, section, kServicePassword});
    return account;
}

bool WriteServiceAccount(InternetService service, const ServiceAccount& account) {
    const Chaine path = PrivateFilePath(kServicesFile);
    if (!MakePrivateFile(path))
        return false;
    IniDocument file(path);
    const char* section = ServiceSection(service);
    file.SetText(section, kServiceServer, account.server);
    file.SetText(section, kServiceUser, account.user);
    // Must come before Save: without a keyring the password goes into this same document.
    KeepSecret(file, {kServicesFile, section, kServicePassword}, account.password);
    return file.Save();
}

} // namespace tx::os
