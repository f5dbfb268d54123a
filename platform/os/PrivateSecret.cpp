/*
 * Reads and keeps one password in either of two places, the keyring being tried first. Both
 * directions build the same keyring name from the place, so changing how it is made would lose the
 * passwords kept there.
 */
#include "platform/os/PrivateSecret.h"

#include "platform/os/DesktopKeyring.h"
#include "platform/os/IniDocument.h"
#include "platform/os/PrivateFile.h"

namespace tx::os {

namespace {

Chaine KeyringName(const SecretPlace& place) {
    Chaine name = place.file;
    name += "/";
    name += place.section;
    name += "/";
    name += place.key;
    return name;
}

bool KeepInKeyring(const SecretPlace& place, const Chaine& secret) {
    return secret.IsEmpty() ? keyring::Clear(KeyringName(place))
                            : keyring::Store(KeyringName(place), secret);
}

} // namespace

Chaine ReadSecret(const SecretPlace& place) {
    // No value and an empty value differ: only with a value, even an empty one, is the file's
    // password moved below.
    const std::optional<Chaine> kept = keyring::Lookup(KeyringName(place));
    if (kept && !kept->IsEmpty())
        return *kept;
    const Chaine path = PrivateFilePath(place.file);
    if (!IsPrivateFile(path))
        return Chaine();
    IniDocument file(path);
    const Chaine secret = file.GetText(place.section.c_str(), place.key);
    // A keyring now at hand takes the password an earlier run left in the file.
    if (kept && !secret.IsEmpty() && KeepInKeyring(place, secret)) {
        // Removed only after the keyring has taken the password, so a failed move leaves it in the
        // file.
        file.RemoveKey(place.section.c_str(), place.key);
        file.Save();
    }
    return secret;
}

void KeepSecret(IniDocument& file, const SecretPlace& place, const Chaine& secret) {
    // The keyring is tried first in either case; an empty secret leaves the file even when the
    // keyring call fails.
    if (KeepInKeyring(place, secret) || secret.IsEmpty())
        file.RemoveKey(place.section.c_str(), place.key);
    else
        file.SetText(place.section.c_str(), place.key, secret);
}

} // namespace tx::os
