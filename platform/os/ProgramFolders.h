// The program's own folders, found by a root number or by the name of a folder rule, as its
// modules ask for them (dashboard models, styles, the documents and pages it writes). Start-up
// names the application's folder and declares each rule as a root and a subfolder name. Roots:
// 0 the application's folder (in the user's data folder, under the name start-up gives it),
// 7 the documents the program keeps for every dossier (its data folder), 8 the user's own
// documents of the program (in the desktop's documents folder). Nothing is created here.
#pragma once

#include "core/Chaine.h"

namespace tx::os {

enum ProgramRoot : int { kAppFolder = 0, kSharedDocuments = 7, kUserDocuments = 8 };

// The name of the application's folder (root 0).
void SetAppFolderName(const Chaine& name);
// Declares (or replaces) the rule `rule`: subfolder `folder` of root `root`.
void DeclareProgramFolder(const Chaine& rule, int root, const Chaine& folder);
// The folder of a root; empty for an unknown root or when the user's folders are not known.
Chaine GetProgramRoot(int root);
// The folder of a declared rule; empty for a rule never declared.
Chaine GetProgramFolder(const Chaine& rule);

} // namespace tx::os
