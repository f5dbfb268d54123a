// The commands of the exchange of sales documents between installations: "Depuis des
// e-&mails..." (20182) checks the mailbox for exchange mails, whose popup leads to the waiting
// mails' import; "Depuis un &fichier XML..." (20183) imports a chosen exchanged documents file.
// Both list the documents they made.
#pragma once

#include "core/Chaine.h"
#include "platform/os/RegKey.h"

class CWnd;

namespace tx::exchange {

inline constexpr unsigned kCommandeReceptionMails = 20182;
inline constexpr unsigned kCommandeReceptionFichierXML = 20183;

// Runs command `id`; false for a command the exchange does not handle.
bool RunExchangeCommand(unsigned id, CWnd* parent);

// The settings key of the exchange ("EToE" under the application's key).
ERegKey CleEchange();

// What a mail check that found exchange mails shows: the alert, then the popup under the
// program's `title` whose text opens the waiting mails over `parent`.
void SignaleMailsEnAttente(const Chaine& title, CWnd* parent);

// The waiting exchange mails taken, those the user checks imported (a mail imported without a
// rejection is deleted from the mailbox) and the documents made listed.
void ImporteMailsEnAttente(CWnd* parent);

} // namespace tx::exchange
