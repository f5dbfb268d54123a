// The refusals of the users' dialogs: a text of the string table, with the error icon.
#pragma once

#include "core/Chaine.h"

#include <cstdint>

namespace tx::users {

void SayRefusal(uint32_t id, const Chaine& argument = Chaine());

} // namespace tx::users
