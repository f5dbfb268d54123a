// Whether a payment method typed in a tab is one of the dossier's, and what the tab says when
// it is not.
#pragma once

#include "core/Chaine.h"

namespace tx::entry {

bool ModeReglExiste(const Chaine& code);
// The message for a method that is not one: "Mode de règlement incorrect...".
inline constexpr unsigned kModeReglIncorrect = 5645;

} // namespace tx::entry
