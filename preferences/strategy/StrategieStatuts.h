// The customer classification's settings apart from their windows: the order its periods and
// turnover minima must keep, the dossier's own statuses as the status page lists them, and the
// rewriting of the status table from that list.
#pragma once

#include "core/Chaine.h"
#include "dictionary/rec/Strat.h"
#include "tables/parties/CStatut.h"

#include <vector>

namespace tx::preferences {

inline constexpr int kMaxStatutsUtilisateur = 16;

// Why a strategy is refused: the message, and whether a period (else a turnover minimum) is
// at fault. An empty message: the strategy is in order.
struct RefusStrategie {
    Chaine message;
    bool periode = false;
};
// Periods 2 to 4 must each last longer than the one before, and the minima of columns 2 to 4
// each be above the one before; a zero is not checked and ends the chain.
RefusStrategie VerifieOrdreStrategie(tx::rec::Strat strat);

// The labels of the dossier's own statuses (all but the fixed ones), in code order, at most
// sixteen.
std::vector<Chaine> LibellesStatutsUtilisateur();
// Empties the status table (the fixed statuses come back) and writes one status per non-empty
// label, numbered 1, 2, 3... in the list's order, at most sixteen; false when a write fails.
bool ReecritStatuts(const std::vector<Chaine>& libelles);
// Every status as it stands, to put back later.
std::vector<CStatut::Entree> TousLesStatuts();
// Empties the status table and inserts `statuts` in order, stopping at the first insertion that
// fails (the fixed statuses, already back, stop it).
void RestaureStatuts(const std::vector<CStatut::Entree>& statuts);

} // namespace tx::preferences
