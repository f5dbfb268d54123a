// The upgrade of a dossier written by an older program: every table of its database rewritten
// in the program's layouts, each record converted by the version the dossier had
// (RecordConversions), all in one transaction with a marker saying it was done, so that a run
// cut at any point leaves either the old dossier whole or the rewritten one with its marker.
#pragma once

#include "core/Chaine.h"

class DDicoHandler;
class ESchema;
class TarlenLoader;

namespace tx::dossier {

// Rewrites the tables of the database at `database` (a file or a server location) whose
// dictionary `dico` (still at the dossier's version, with its former layouts) `schema` works
// over. True when done now or by a run before (its marker found); false when a table could not
// be rewritten, and nothing was changed.
bool ReorganiseForUpgrade(DDicoHandler& dico, ESchema& schema, const Chaine& database);

// What UpgradeOlderDossier gives when the tables could not be rewritten.
inline constexpr int kUpgradeNotRewritten = 11;

// The whole upgrade at the opening: the user's texts recorded and the program's taken, the
// tables rewritten, the recorded texts written back and the dictionary saved at the program's
// version. 0 when done; kUpgradeNotRewritten when the tables could not be rewritten (the
// dossier is as it was); -13, the opening's result for a dictionary it cannot save, when the
// dictionary could not be saved (the rewritten tables keep their marker and the next opening
// saves it).
int UpgradeOlderDossier(TarlenLoader& loader, DDicoHandler& dico, ESchema& schema,
                        const Chaine& database);

} // namespace tx::dossier
