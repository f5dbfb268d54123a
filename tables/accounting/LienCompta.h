// The link of the open dossier to a dossier of the accounting program: the company record names
// it by its 64-bit key; the link finds it among the accounting dossiers known on this machine,
// takes the folder of its last financial year as the placement of the accounting tables, and is
// on only when every table the program reads there opens with its layout.
#pragma once

#include "core/Chaine.h"
#include "dictionary/rec/Societe.h"

#include <cstdint>
#include <functional>

namespace tx::tables {

// The key of the accounting dossier the company record names; 0 for none.
uint64_t CleDossierCompta(const tx::rec::Societe& societe);
void SetCleDossierCompta(tx::rec::Societe societe, uint64_t cle);

// The folder of the last financial year of the accounting dossier `cle` (a dossier of kind
// "Compta", else "ComptaA"); empty when no such dossier is known.
Chaine AnneeDossierCompta(uint64_t cle);

// How a table of the accounting dossier is checked: true when its file opens with the layout
// the dictionary gives. The opening installs its own check; without one the link stays off.
using VerificationTableCompta = std::function<bool(uint32_t table)>;
void SetVerificationTableCompta(VerificationTableCompta verification);

// Links the open dossier to the accounting dossier `cle` (0: unlinks it); true when the link is
// on. A dossier not found, or one table that does not read, leaves it off without a word.
bool LierDossierCompta(uint64_t cle);

} // namespace tx::tables
