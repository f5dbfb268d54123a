// What the dossier data copy needs from the running program: the open dossier and the
// installation's other dossiers, the exclusive use of the open dossier and the data
// recalculation after a copy.
#pragma once

#include "core/Chaine.h"

#include <vector>

class CopieHost {
public:
    virtual ~CopieHost() = default;
    // The open dossier's file.
    virtual Chaine DossierPath() = 0;
    // The dossier files the installation knows (the open one may be among them).
    virtual std::vector<Chaine> Dossiers() = 0;
    // Taken (true) or given back (false); false when refused.
    virtual bool SetExclusive(bool on) = 0;
    // Stocks, statistics and balances recalculated from the documents.
    virtual void RecalculDonnees() = 0;
};
