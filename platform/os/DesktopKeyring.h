// The desktop keyring: the Secret Service of the user's session, reached through libsecret. It is
// asked only when the session has a message bus; without one nothing is started to find a
// keyring, and every call answers "no keyring" at once.
#pragma once

#include "core/Chaine.h"

#include <optional>

namespace tx::os::keyring {

// Whether the session has a message bus to look for the keyring on.
bool SessionHasBus();

// The secret kept under `name`; an empty text when the keyring keeps none; nullopt when no
// keyring answered.
std::optional<Chaine> Lookup(const Chaine& name);
// Keeps `secret` under `name` (replacing what was kept); false when no keyring took it.
bool Store(const Chaine& name, const Chaine& secret);
// Removes what is kept under `name`; false when no keyring answered.
bool Clear(const Chaine& name);

} // namespace tx::os::keyring
