// The dossier's permissions given to the files written out of it.
#include "core/FilePermissions.h"

namespace tx::core {

namespace fs = std::filesystem;

bool GivePermissionsOf(const fs::path& model, const fs::path& file, fs::perms fallback) {
    std::error_code error;
    const fs::file_status status = fs::status(model, error);
    const fs::perms perms =
        fs::is_regular_file(status) ? status.permissions() & fs::perms::all : fallback;
    fs::permissions(file, perms, fs::perm_options::replace, error);
    return !error;
}

} // namespace tx::core
