// A password of the current user, kept apart from the settings it goes with: in the desktop
// keyring when the session has one, else under its key in the user's private file that holds
// those settings (see PrivateFile.h). A password an earlier run left in the file moves to the
// keyring the first time it is read with a keyring at hand.
#pragma once

#include "core/Chaine.h"

class IniDocument;

namespace tx::os {

// Where a password goes in the private file: file name, section and key. Its name in the
// keyring is made of the three.
struct SecretPlace {
    const char* file;
    Chaine section;
    const char* key;
};

// The password: from the keyring, else from the private file while it stays private; empty when
// neither keeps one.
Chaine ReadSecret(const SecretPlace& place);
// Keeps `secret` (an empty one removes it): in the keyring, and then out of `file`, the place's
// private file opened by the caller, who saves it; in `file` when no keyring takes it.
void KeepSecret(IniDocument& file, const SecretPlace& place, const Chaine& secret);

} // namespace tx::os
