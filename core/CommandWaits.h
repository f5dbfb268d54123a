// The message of a command whose work belongs to a part of the program still to come:
// "Cette commande n'est pas encore disponible : <part> n'en fait pas encore partie.", the verb
// agreeing with the part ("les ..." takes the plural). A command that needs one of the maker's
// own online services (its web pages, the online help, the online reports...) says instead
// that the service is not part of this installation, promising nothing.
#pragma once

#include "core/Chaine.h"

#include <cstdint>

namespace tx::core {

// The message for the part named by string `part`.
Chaine CommandWaitsText(uint32_t part);
// Whether the part named by string `part` is a service this installation never has.
bool IsAbsentService(uint32_t part);

} // namespace tx::core
