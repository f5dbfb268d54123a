// A dossier's data copied to another place (see DossierDataCopy.h).
#include "dossier/DossierDataCopy.h"

#include "dossier/DossierDatabases.h"
#include "platform/engine/Status.h"

namespace tx::dossier {

int CopyDossierDatabases(const std::string& from, const std::string& to,
                         std::vector<tx::engine::TableCopy>& copied) {
    for (const char* name : kDossierDatabases) {
        const std::string source = DossierDatabaseOf(from, name);
        const std::string target = DossierDatabaseOf(to, name);
        if (source.empty() || target.empty())
            return tx::engine::kBadName;
        std::vector<tx::engine::TableCopy> tables;
        const int status = tx::engine::CopyDatabase(source, target, tables);
        // Added before the status is checked, so the caller also gets whatever tables a failed
        // copy reported.
        copied.insert(copied.end(), tables.begin(), tables.end());
        // Only the filters' database, the one with a non-empty name, may be missing, and only when
        // no table was reported; a missing tables' database, named "", ends the copy with
        // kFileNotFound.
        if (*name != 0 && status == tx::engine::kFileNotFound && tables.empty())
            continue;
        if (status != tx::engine::kOk)
            return status;
    }
    return tx::engine::kOk;
}

} // namespace tx::dossier
