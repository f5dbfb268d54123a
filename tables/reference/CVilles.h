// Towns: postal codes and town names per country.
#pragma once

#include "dictionary/rec/Villes.h"
#include "dossier/GDataTable.h"

class CVilles : public GDataTable {
public:
    CVilles();

    tx::rec::Villes Rec() const { return tx::rec::Villes(GetBuffer()); }

    // A new town is in the dossier's default country (an import's default country while it
    // runs: the town a line seeks and the town it creates are in that country unless the line
    // gives one).
    void InitBuffer() override;
    bool InitImporte(ErFieldComposite& fields, EAuxImport& aux) override;
    void EndImporte(EAuxImport& aux) override;
    bool ExisteVille(const Chaine& codePostal, int16_t pays);

    static constexpr int kTable = tx::rec::Villes::kTable;

private:
    int16_t m_paysImport = -1; // -1 outside an import with a default country
};
