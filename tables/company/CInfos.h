// The dossier's information text, shown over three lines.
#pragma once

#include "dictionary/rec/Infos.h"
#include "dossier/IdentityPosition.h"
#include "platform/engine/EDataTable.h"
#include "tables/company/IdentiteDossier.h"

class CInfos : public EDataTable {
public:
    explicit CInfos(ESchema* schema);
    tx::rec::Infos Rec() const { return tx::rec::Infos(GetBuffer()); }

    // The text spread over the three display lines.
    void CalcExtensions() override;

    static constexpr int kTable = tx::rec::Infos::kTable;
};

// The same table in the current schema.
class GInfos : public CInfos {
public:
    GInfos();
};

// The dossier's identity record (name, SIRET, address...); zeros when the dossier has none.
sInfos LitIdentiteDossier();
// Writes the dossier's identity record, made when the dossier has none; false when refused.
bool EcritIdentiteDossier(const sInfos& identite);
