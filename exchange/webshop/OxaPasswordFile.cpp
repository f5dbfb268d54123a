// The web-shop account's password, kept in the user's private password file.
#include "exchange/webshop/OxaPasswordFile.h"

#include "platform/os/IniDocument.h"
#include "platform/os/PrivateFile.h"

namespace tx::webshop {

namespace {

constexpr const char* kOxaPasswordKey = "Password";

} // namespace

Chaine ReadOxaPassword(const Chaine& dossierFolder) {
    const Chaine path = tx::os::PrivateFilePath(kOxaPasswordFile);
    if (!tx::os::IsPrivateFile(path))
        return Chaine();
    return IniDocument(path).GetText(dossierFolder.c_str(), kOxaPasswordKey);
}

bool WriteOxaPassword(const Chaine& dossierFolder, const Chaine& password) {
    const Chaine path = tx::os::PrivateFilePath(kOxaPasswordFile);
    if (!tx::os::MakePrivateFile(path))
        return false;
    IniDocument file(path);
    if (password.IsEmpty())
        file.RemoveKey(dossierFolder.c_str(), kOxaPasswordKey);
    else
        file.SetText(dossierFolder.c_str(), kOxaPasswordKey, password);
    return file.Save();
}

} // namespace tx::webshop
