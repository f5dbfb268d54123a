// The resets of the reference tables (the postal codes and towns with the departments and the
// countries; the activity codes; the recycling scales; the customs codes): their records are
// replaced by those of the reference copies the program ships, one file per table named as the
// dictionary names the table's file, in the program's reference folder.
#pragma once

#include "core/Chaine.h"

#include <cstdint>
#include <functional>
#include <vector>

class CWnd;

namespace tx::accounting {

// The program's reference copies: its model data folder.
Chaine ReferenceCopiesFolder();

// A reset: the tables whose records are replaced, the messages of its end and of its failure,
// and whether the dossier opens again after it (else the user opens it).
struct ReferenceReset {
    std::vector<uint32_t> tables;
    uint32_t doneMessage = 0, failedMessage = 0;
    bool reopen = false;
};

// The reset command `id` runs: the postal codes 2371, the activity codes 2372, the recycling
// scales 2373, the customs codes 2382; null for another command.
const ReferenceReset* FindReferenceReset(unsigned id);

// What the command needs of the application.
struct ReinitReferencesHost {
    // Takes (true) or gives back (false) the dossier's exclusive use; false when refused.
    std::function<bool(bool)> exclusive;
    // Saves the open windows' work; false when the user keeps it unsaved.
    std::function<bool()> saveModified;
    // Closes the dossier and its windows.
    std::function<void()> closeDossier;
    // Opens the dossier closed again.
    std::function<void()> reopenDossier;
};

// The command: the question, the dossier taken alone, the tables replaced, the dossier closed,
// the end message, and the dossier opened again when the reset says so.
void RunReinitReferences(CWnd* parent, const ReinitReferencesHost& host,
                         const ReferenceReset& reset);

} // namespace tx::accounting
