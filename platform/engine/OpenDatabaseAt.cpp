// A database opened under a path as the program holds it (see OpenDatabaseAt.h).
#include "platform/engine/OpenDatabaseAt.h"

#include "core/NativePath.h"
#include "platform/engine/PgLocation.h"

#include <string>

namespace tx::engine {

int OpenDatabaseAt(const Chaine& path, OpenMode mode, std::shared_ptr<Database>& db) {
    const std::string text(path.c_str(), size_t(path.GetLength()));
    return Session::Get().OpenDatabase(IsPgLocationText(text) ? text : tx::core::NativePath(path),
                                       mode, db);
}

} // namespace tx::engine
