// The command "copy-dossier <from> <to>": copies a dossier's data between the embedded storage
// (a dossier's data folder) and a PostgreSQL schema ("pgsql:<service>/<schema>"), either way:
// its tables and its saved filters, each table checked and printed with its record count and
// digest.
#pragma once

namespace tx::shell {

// Exit code: 0 copied and checked, 1 wrong arguments, 2 the copy failed.
int CopyDossier(int argc, const char* const* argv);

} // namespace tx::shell
