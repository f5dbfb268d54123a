// The command-line verbs on dossiers: "create <folder> <name>" makes a new empty dossier and
// opens it; "open <dossier file>" opens one. Each prints what it opened.
#pragma once

namespace tx::shell {

// Runs the verb of argv[1] when it is a dossier verb; -1 when it is not one, else the exit code.
int RunDossierVerb(int argc, char** argv);

} // namespace tx::shell
