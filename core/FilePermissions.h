// The permissions the program gives the files it writes out of a dossier (its backups, its
// exports): the dossier's own, so that a file holding its data is never open to more users than
// the dossier itself is.
#pragma once

#include <filesystem>

namespace tx::core {

// Gives `file` the permission bits of `model` (the dossier's database), or `fallback` when
// `model` is not there (a dossier whose tables lie on a server); false when they could not be
// set.
bool GivePermissionsOf(const std::filesystem::path& model, const std::filesystem::path& file,
                       std::filesystem::perms fallback = std::filesystem::perms::owner_read |
                                                         std::filesystem::perms::owner_write);

} // namespace tx::core
