// The reset of the postal codes and towns, the departments and the countries: their records are
// replaced by those of the reference copies the program ships, one file per table named as the
// dictionary names the table's file, in the program's reference folder.
#pragma once

#include "core/Chaine.h"

#include <functional>

class CWnd;

namespace tx::accounting {

// The program's reference copies: "<program's short name>\Reference" in the folder of the data
// every user of the machine shares.
Chaine ReferenceCopiesFolder();

// Replaces the records of the three tables by those of their copies in `folder`, all three in
// one transaction; a table without a copy is left empty. False (nothing changed) when a copy
// cannot be read or a record cannot be written.
bool ReplaceReferenceTables(const Chaine& folder);

// What the command needs of the application.
struct ReinitReferencesHost {
    // Takes (true) or gives back (false) the dossier's exclusive use; false when refused.
    std::function<bool(bool)> exclusive;
    // Saves the open windows' work; false when the user keeps it unsaved.
    std::function<bool()> saveModified;
    // Closes the dossier and its windows; the user opens it again.
    std::function<void()> closeDossier;
};

// The command: the question, the dossier taken alone, the tables replaced, the dossier closed
// and the end message.
void RunReinitReferences(CWnd* parent, const ReinitReferencesHost& host);

} // namespace tx::accounting
