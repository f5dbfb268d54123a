// A database opened under a path as the program holds it (see OpenDatabaseAt.h).
#include "platform/engine/OpenDatabaseAt.h"

#include "core/NativePath.h"
#include "platform/engine/PgLocation.h"

#include <map>
#include <string>

namespace tx::engine {

namespace {

// The native name a program path was found under, and its database: the name stands while the
// database is open. Finding it asks the file system about every folder of the path, and a table
// object is opened for each lookup of a record.
struct FoundName {
    std::string native;
    std::weak_ptr<Database> db;
};

std::map<std::string, FoundName>& FoundNames() {
    static std::map<std::string, FoundName> names;
    return names;
}

std::string NativeName(const std::string& text, const Chaine& path) {
    std::map<std::string, FoundName>& names = FoundNames();
    auto found = names.find(text);
    if (found != names.end() && !found->second.db.expired())
        return found->second.native;
    // The names of the databases closed since are found again when next opened.
    std::erase_if(names, [](const auto& name) { return name.second.db.expired(); });
    return names[text].native = tx::core::NativePath(path);
}

} // namespace

int OpenDatabaseAt(const Chaine& path, OpenMode mode, std::shared_ptr<Database>& db) {
    const std::string text(path.c_str(), size_t(path.GetLength()));
    if (IsPgLocationText(text))
        return Session::Get().OpenDatabase(text, mode, db);
    const int status = Session::Get().OpenDatabase(NativeName(text, path), mode, db);
    if (status == kOk)
        FoundNames()[text].db = db;
    return status;
}

bool RemoveDatabaseFilesAt(const Chaine& path) {
    const std::string text(path.c_str(), size_t(path.GetLength()));
    return RemoveDatabaseFiles(IsPgLocationText(text) ? text : tx::core::NativePath(path));
}

} // namespace tx::engine
