// The dossier's schema, asked of the application.
#include "dossier/SchemaSource.h"

#include "dossier/DossierSeams.h"

namespace tx::dossier {

std::unique_ptr<TarlenSchema> MakeDossierSchema(ShellServices& shell, DDicoHandler* dico) {
    std::unique_ptr<TarlenSchema> schema;
    if (auto* source = dynamic_cast<SchemaSource*>(&shell))
        schema = source->NewSchema();
    // Reached both when the shell is no SchemaSource and when its NewSchema returned null, so the
    // SetDicoHandler call below always has a schema to act on.
    if (!schema)
        schema = std::make_unique<TarlenSchema>();
    schema->SetDicoHandler(dico);
    return schema;
}

} // namespace tx::dossier
