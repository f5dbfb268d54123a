// The kinds of dossier files the program knows, declared at start for the dossier choosers: the
// program's own set (its dossiers and the two earlier products' ones it opens) and the
// accounting set (the dossiers of the accounting program a dossier can be linked to).
#pragma once

#include "core/Chaine.h"

#include <string>
#include <vector>

namespace tx::shell {

struct DossierKind {
    Chaine name;
    Chaine extension; // ".tdf"
    Chaine displayName;
};

struct DossierKindSet {
    Chaine defaultName;
    std::vector<DossierKind> kinds;
    Chaine dictionary; // the dictionary file of its dossiers; empty for none
};

// The two sets, the program's own first; `shortName` names the program's own kind and set,
// `displayName` is the program's name as the user knows it.
std::vector<DossierKindSet> MakeDossierKinds(const Chaine& shortName, const Chaine& displayName);

// The file chooser's filter of a set: every kind together under `allTitle`, then each kind
// ("Marvelle (*.mvl)"), ";;" between them.
std::string ChooserFilter(const DossierKindSet& set, const Chaine& allTitle);

} // namespace tx::shell
