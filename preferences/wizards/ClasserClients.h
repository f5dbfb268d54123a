// The classification of many customers: each chosen customer (the whole file or a range of
// codes, customer families or representatives) gets its computed status from the dossier's
// strategy, a prospect or inactive one by the dates given, and, with the real classification,
// that status as its status too. Every customer visited is rewritten under its lock, in batches
// of transactions; the user may stop the run between two customers.
#pragma once

#include "platform/engine/EDate.h"
#include "preferences/wizards/LotsAssistant.h"
#include "preferences/wizards/ParcoursClassement.h"

#include <cstdint>

class IProgressDlg;

namespace tx::preferences {

struct ChoixClassementClients {
    SelectionClassement selection;
    bool classementReel = false;
    bool optionProspect = false, optionInactif = false;
    EDate prospect, inactif;
};

// The customers visited (none in the advanced mode without a strategy).
BilanLots ClasserClients(const ChoixClassementClients& choix, IProgressDlg* progress);

} // namespace tx::preferences
