// The names of the item ranges in the data dictionary: a range's user-chosen singular and plural
// names go to every dictionary item that describes it (the range table, the item, line,
// component-line and statistics fields, the range bounds of the print options), in memory until
// the dictionary is saved.
#pragma once

#include "core/Chaine.h"

class DDicoBase;
class DDicoHandler;

namespace tx::shell {

// The dossier's renaming of one entry (header, description when given, a table marked renamed,
// user version at least 1), leaving the "changed" flag (24) of the item and of the dictionary
// as they were.
void SetDicoLabel(DDicoHandler& dico, DDicoBase& item, const Chaine& header,
                  const Chaine& description);
// Range `n` (0 to 2) gets `singular` and `plural`; items the dictionary lacks are skipped.
void RenameRangeLabels(DDicoHandler& dico, int n, const Chaine& singular, const Chaine& plural);
// The default names "Gamme 1".."Gamme 3" back on the three ranges.
void ResetRangeLabels(DDicoHandler& dico);

} // namespace tx::shell
