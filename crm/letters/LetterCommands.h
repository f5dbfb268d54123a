// The letter commands the program runs: "&Clients..." (20048) and "&Fournisseurs..." (20049)
// of "&Courriers et lettres types" open the letter print dialog over every customer or
// supplier.
#pragma once

#include <cstdint>
#include <vector>

namespace tx::crm {

enum : unsigned { kLettresClients = 20048, kLettresFournisseurs = 20049 };

// Runs command `id`; false when it is not a letter command.
bool RunLetterCommand(unsigned id);
// The letter dialog of the customers (1190) or suppliers (1427) at `positions` (a list's
// selection, a document's party); false for another table.
bool OpenLettersOf(uint32_t table, std::vector<int32_t> positions);

} // namespace tx::crm
