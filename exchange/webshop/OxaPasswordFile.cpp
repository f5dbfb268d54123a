// The web-shop account's password, kept in the desktop keyring or the user's private password
// file.
#include "exchange/webshop/OxaPasswordFile.h"

#include "platform/os/IniDocument.h"
#include "platform/os/PrivateFile.h"
#include "platform/os/PrivateSecret.h"

namespace tx::webshop {

namespace {

constexpr const char* kOxaPasswordKey = "Password";

tx::os::SecretPlace OxaPasswordPlace(const Chaine& dossierFolder) {
    return {kOxaPasswordFile, dossierFolder, kOxaPasswordKey};
}

} // namespace

Chaine ReadOxaPassword(const Chaine& dossierFolder) {
    return tx::os::ReadSecret(OxaPasswordPlace(dossierFolder));
}

bool WriteOxaPassword(const Chaine& dossierFolder, const Chaine& password) {
    const Chaine path = tx::os::PrivateFilePath(kOxaPasswordFile);
    if (!tx::os::MakePrivateFile(path))
        return false;
    IniDocument file(path);
    tx::os::KeepSecret(file, OxaPasswordPlace(dossierFolder), password);
    return file.Save();
}

} // namespace tx::webshop
