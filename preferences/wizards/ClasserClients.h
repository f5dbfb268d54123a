// The classification of many customers: each chosen customer (the whole file or a range of
// codes, customer families or representatives) gets its computed status from the dossier's
// strategy, a prospect or inactive one by the dates given, and, with the real classification,
// that status as its status too. Every customer visited is rewritten under its lock.
#pragma once

#include "platform/engine/EDate.h"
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

// The customers visited; 0 without visiting any in the advanced mode without a strategy.
int32_t ClasserClients(const ChoixClassementClients& choix, IProgressDlg* progress);

} // namespace tx::preferences
