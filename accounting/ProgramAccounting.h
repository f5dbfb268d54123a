// The accounting transfer's commands: "&QVX Sorbane..." (5755) opens the transfer dialog, the
// other formats offered when Ctrl is held as the command is chosen; "&Corvalis..." (20502) the
// transfer handed over to the accountant, when the exchange is installed; a transfer of the history
// list printed as it was, or sent again to the accounting program or to the accountant.
#pragma once

#include "core/Chaine.h"
#include "platform/engine/EDate.h"

#include <cstdint>

class CWnd;

namespace tx::accounting {

// Runs command `id`; false for a command the transfer does not handle.
bool RunAccountingCommand(unsigned id, CWnd* parent);

// What is done with a recorded transfer: its entries printed as they were, nothing sent; sent
// again to the accounting program, in the format the user chooses (the recorded one first); or
// handed over to the accountant, when the exchange is installed.
enum class ModeRelance { Apercu, VersComptabilite, VersCabinet };

// The transfer dialog on the transfer recorded at `position` of the history, which OK prints or
// sends again by `mode`; nothing when the record cannot be read.
void RetransfererHistorique(CWnd* parent, int32_t position, ModeRelance mode);

// The automatic transfer of the open dossier, whose file is `dossier`: one run per test of the
// parameters file beside it, in file order; nothing without the file.
void TransfertAutomatique(const Chaine& dossier);

// The command-line transfer of the open dossier into its linked accounting dossier, of the day
// `date`: every kind of document and payment, without a user.
void TransfertLigneDeCommande(const EDate& date);

} // namespace tx::accounting
