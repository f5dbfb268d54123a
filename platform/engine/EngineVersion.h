// The version of the database engine that keeps a dossier's tables: the embedded library's for
// a dossier in a file, the server's for a dossier on a server. Shown to the user as
// "major.minor".
#pragma once

#include <string_view>

class EDataTable;

namespace tx::engine {

struct EngineVersion {
    int major = 0;
    int minor = 0;
};

// The version of the engine under the open `table`; false when the table is not open or the
// engine's answer is not a version.
bool GetEngineVersion(EDataTable& table, EngineVersion& version);

// The first two numbers of a version text ("3.45.1", "16.2 (Debian 16.2-1)"); false when the
// text does not start with them.
bool ParseEngineVersion(std::string_view text, EngineVersion& version);

} // namespace tx::engine
