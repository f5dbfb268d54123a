// Towns: postal codes and town names per country.
#pragma once

#include "dictionary/rec/Villes.h"
#include "dossier/GDataTable.h"

class CVilles : public GDataTable {
public:
    CVilles();

    tx::rec::Villes Rec() const { return tx::rec::Villes(GetBuffer()); }

    // A new town is in the dossier's default country.
    void InitBuffer() override;
    bool ExisteVille(const Chaine& codePostal, int16_t pays);

    static constexpr int kTable = tx::rec::Villes::kTable;
};
