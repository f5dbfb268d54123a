// The four radios that say how the level of a dunning is found (automatic increment, the
// customer card's level, an indicated level, by days overdue) and the controls each way uses:
// the dunning letters' options page and the advanced dunning window share them.
#pragma once

#include <cstdint>
#include <initializer_list>

class CButton;
class CWnd;

namespace tx::windows {

struct NiveauRelanceRadios {
    CButton& increment;
    CButton& ficheClient;
    CButton& indique;
    CButton& joursDepasse;
    // The indicated level's edit and spin; the three thresholds' edits and spins; the minimal
    // days' edit and spin.
    std::initializer_list<CWnd*> niveau, seuils, joursMin;
};

// The mode the radios give, the first checked winning: 1 indicated, 3 the card's, 4 by days,
// else 2 (its radio checked then); the controls of the mode enabled, the others disabled.
int32_t AppliqueModeRelance(const NiveauRelanceRadios& radios);

} // namespace tx::windows
