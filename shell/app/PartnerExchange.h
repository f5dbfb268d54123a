// The partner file exchange on the application: started with a dossier opened for a user,
// polled in the idle rotation's turn, shown in the status bar, opened by command 7293, and
// stopped with the dossier (never while it works).
#pragma once

#include "platform/ui/UiTypes.h"

class CWnd;
class DossierApp;

namespace tx::shell {

// The engine of the dossier `dossier` has just opened for a user.
void StartPartnerExchange(const DossierApp& dossier);
// The engine is handling a request: the dossier may not close.
bool PartnerExchangeBusy();
void StopPartnerExchange();
// One polling step; true when the engine wants more idle time.
bool PollPartnerExchange();
// Whether the status bar shows the indicator, and its background.
bool PartnerExchangeShown();
COLORREF PartnerExchangeColour(COLORREF defaultColour);
// Command 7293: the exchange's window when the engine is absent or idle, else a beep.
void OpenPartnerExchange(CWnd* parent);

} // namespace tx::shell
