// The parameterised exports of the master files (customers, suppliers, items, item families,
// generic items, range values): each command asks which records, sets the table it reads to
// them (key ranges, filter record, saved filter's condition) and runs the export wizard over
// that table, so the records go out as the program reads them, computed fields and linked
// tables included.
#pragma once

#include "core/Chaine.h"

#include <functional>

class CWnd;

namespace tx::accounting {

// The name of the user logged in, empty while the login is off.
using LoggedUser = std::function<Chaine()>;

// Runs export command `id`; false for a command that is not an export.
bool RunMasterExportCommand(unsigned id, CWnd* parent, const LoggedUser& user);

// The event-log text of a customers export: the user's name and a line break when one is
// logged in, then the destination without its leading "File#" (any case).
Chaine ExportJournalText(const Chaine& user, const Chaine& destination);

} // namespace tx::accounting
