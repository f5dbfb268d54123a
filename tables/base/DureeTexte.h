// A duration in minutes as the history and the agenda show it: days, hours and minutes.
#pragma once

#include "core/Chaine.h"

#include <cstdint>

// "2 Jours 1 Heure 30 Minutes": each part left out when zero, the plural word above 1, the
// parts joined by single blanks; zero gives an empty text.
Chaine FormatDureeMinutes(int64_t minutes);
