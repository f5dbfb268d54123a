// The command "&Préparation / Mise à jour des Tarifs...": after a warning, and unless a result
// window is open already (it is brought forward instead), it takes exclusive access to the
// dossier, runs the wizard and then the update behind a progress window that can stop it, says
// how a stopped or failed run ended, and hands the lines to a new result window.
#pragma once

#include "stock/prices/CMAJTarifsTraitement.h"

#include <memory>

namespace tx::stock {

// What the command needs from the application.
class PriceUpdateHost {
public:
    virtual ~PriceUpdateHost() = default;
    // Brings the open result window forward; false when none is open.
    virtual bool ActivateOpenResults() = 0;
    // False when the dossier cannot be had alone (the command then ends without a word).
    virtual bool SetDBExclusive(bool on) = 0;
    // Opens a result window over the run, which it takes over; false (the run dropped) when
    // no window opened.
    virtual bool OpenResults(std::unique_ptr<CMAJTarifsTraitement> run) = 0;
};

void OnMajTarifs(PriceUpdateHost& host);

} // namespace tx::stock
