// What the accounting transfer asks of the program: the checks of account numbers and journal
// codes, the lock files of the open dossier, the program's short name written as the entries'
// origin, the open dossier's file, the print of a transfer's entries and that of a goods
// declaration, the usage log. The program installs them at start; without them nothing is valid,
// nothing locks and nothing prints.
#pragma once

#include "core/Chaine.h"
#include "documents/MarkerFile.h"

#include <functional>

#include <cstdint>
#include <memory>
#include <string>

class CEDEB;
class GDataTable;

namespace tx::accounting {

struct TransfertServices {
    // The message an account number or a journal code gets; empty when valid.
    std::function<Chaine(const Chaine& compte)> compteProbleme;
    std::function<Chaine(const Chaine& journal)> journalProbleme;
    // The lock of document kind `kind` (or, for kind 0, of string `stringId`); null when it is
    // held elsewhere.
    std::function<std::unique_ptr<MarkerFile>(int kind, uint32_t stringId)> verrou;
    Chaine origine;
    // The file of the open dossier: its parameters file lies beside it.
    std::function<Chaine()> dossier;
    // Prints the entries (and their analytic lines) a transfer prepared, for the end code of
    // the print menu; false when nothing went out.
    std::function<bool(int endCode, GDataTable& ecritures, GDataTable& analytiques)> imprimer;
    // Prints the declaration in the buffer of `entete` with the lines filed under its flow and
    // `numero`.
    std::function<void(CEDEB& entete, int32_t numero)> imprimerDeclaration;
};

void SetTransfertServices(TransfertServices services);
const TransfertServices& GetTransfertServices();

} // namespace tx::accounting
