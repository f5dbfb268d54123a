// Where a card's window comes back when it opens and is kept when it closes: under the key
// named by the card's title, in the value named by its dialog template number. The program's
// window-layout settings (kept by the lists library) install the store; without one a card
// opens where the frame puts it.
#pragma once

#include "core/Chaine.h"

class CWnd;

class ICardPlacementStore {
public:
    virtual ~ICardPlacementStore() = default;
    virtual void RestorePlacement(CWnd& frame, const Chaine& key, const char* valueName) = 0;
    virtual void SavePlacement(CWnd& frame, const Chaine& key, const char* valueName) = 0;
};

namespace tx::windows {
// The store stays the caller's; null removes it.
void SetCardPlacementStore(ICardPlacementStore* store);
ICardPlacementStore* GetCardPlacementStore();
} // namespace tx::windows
