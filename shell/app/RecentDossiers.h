// The application's list of recent dossiers, most recent first: every dossier that opens goes
// to its top. Kept in the user's settings, key "RecentDossiers", values "1" to "10".
#pragma once

#include "core/Chaine.h"

#include <cstddef>
#include <vector>

namespace tx::shell {

constexpr size_t kMaxRecentDossiers = 10;

// `list` with `path` at its top, once, and at most kMaxRecentDossiers entries.
std::vector<Chaine> PutFirst(std::vector<Chaine> list, const Chaine& path);

std::vector<Chaine> ReadRecentDossiers();
// Puts `path` at the top of the list kept in the settings; nothing for an empty path.
void AddRecentDossier(const Chaine& path);

// The dossiers the welcome screen lists: the recent ones whose file is still there, then
// `lastDossier` when it is there and not among them.
std::vector<Chaine> WelcomeDossiers(const Chaine& lastDossier);

} // namespace tx::shell
