// Where a dossier's schema comes from. The application owns the schema factory; a shell seam that
// is also a SchemaSource gives the opening its schema, any other shell leaves the opening with the
// plain dossier schema.
#pragma once

#include "dossier/TarlenSchema.h"

#include <memory>

namespace tx::dossier {

class ShellServices;

class SchemaSource {
public:
    virtual ~SchemaSource() = default;
    // A new schema of the program's dossier database, owned by the caller; null when it has none.
    virtual std::unique_ptr<TarlenSchema> NewSchema() = 0;
};

// The schema a dossier opening works with: the shell's own when the shell is a SchemaSource that
// gives one, else the plain dossier schema; either way over `dico`.
std::unique_ptr<TarlenSchema> MakeDossierSchema(ShellServices& shell, DDicoHandler* dico);

} // namespace tx::dossier
