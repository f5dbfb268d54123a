// The cause of a failed file operation, in the words the messages name it with ("accès refusé",
// "disque plein"...), from the system's error code.
#pragma once

#include "core/Chaine.h"

namespace tx::core {

// The cause of error code `error` (an errno value); an unusual code is named by its number.
Chaine FileErrorCause(int error);

} // namespace tx::core
