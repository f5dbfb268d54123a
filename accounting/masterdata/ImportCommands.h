// The commands of the parameterisable imports: each takes the dossier for its use alone, runs
// its wizard over its table with its options, pages and extra fields, then gives the dossier
// back. The import of the quick-quote product's files opens its own dialog, the dossier shared.
#pragma once

#include "core/Chaine.h"

#include <functional>

class CWnd;

namespace tx::accounting {

// Takes (true) or gives back (false) the dossier's exclusive use; false when refused.
using ExclusiveUse = std::function<bool(bool)>;

// Runs import command `id`; false for a command that is not an import.
bool RunImportCommand(unsigned id, CWnd* parent, const ExclusiveUse& exclusive);

// The event-log text of an item import: the source without its "File#" and the counts,
// "C:\Imports\articles.txt (12 Insert - 3 Update)"; empty when nothing was written.
Chaine ImportJournalText(const Chaine& source, int inserted, int updated);

} // namespace tx::accounting
