// Whether a payment method typed in a tab is one of the dossier's.
#pragma once

#include "core/Chaine.h"

namespace tx::entry {

bool ModeReglExiste(const Chaine& code);
inline constexpr unsigned kTEMPModeIncorrect = 5645;

} // namespace tx::entry
