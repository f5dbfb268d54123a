// The dossier's information text, shown over three lines.
#pragma once

#include "dictionary/rec/Infos.h"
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

// The identity record is the table's single record; the table has no key to walk, so it is
// read at its position, the first a new dossier gives.
inline constexpr int32_t kPositionIdentite = 1;

// The dossier's identity record (name, SIRET, address...); zeros when the dossier has none.
sInfos LitIdentiteDossier();
