// The master-data steps of the dossier copy: for each, its step label, when it runs, and the
// tables it copies with what it changes in a copied record and the records that go with it.
#pragma once

#include "maintenance/copy/CopieDossier.h"

#include <vector>

struct EtapeCopieBase {
    uint32_t label;
    int32_t CopieOptions::*condition;
    std::vector<CopieDossier::RegleTable> tables;
    // The step also runs when this option is set.
    int32_t CopieOptions::*orCondition = nullptr;
    // What the step does after its tables; false stops the copy.
    bool (CopieDossier::*then)() = nullptr;
};

// Steps "Clients" to "Textes Standards", which run before the documents.
std::vector<EtapeCopieBase> EtapesCopieAvantPieces();
// Steps "Tables Paramètres de la D.E.B." to "Dépôts", which run after them.
std::vector<EtapeCopieBase> EtapesCopieApresPieces();
