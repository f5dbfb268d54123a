// Towns.
#include "tables/reference/CVilles.h"

#include "tables/base/AppTables.h"
#include "tables/company/CSociete.h"
#include "tables/reference/ImportOptions.h"

#include <cstring>

using tx::rec::Villes;

CVilles::CVilles() : GDataTable(kTable) {}

void CVilles::InitBuffer() {
    GDataTable::InitBuffer();
    // Any value from 0 up counts as an import's country and goes before the company's. With
    // neither, the country stays as the base class set it.
    if (m_paysImport >= 0)
        Rec().SetPaysVille(m_paysImport);
    else if (const CSociete* societe = AppTables::Get().societe)
        Rec().SetPaysVille(societe->Rec().PaysDefaut());
}

bool CVilles::InitImporte(ErFieldComposite& fields, EAuxImport& aux) {
    if (const auto* options = dynamic_cast<const EVillesAuxImport*>(&aux))
        m_paysImport = options->PaysDefaut;
    return GDataTable::InitImporte(fields, aux);
}

void CVilles::EndImporte(EAuxImport& aux) {
    // Back to -1, so that towns created after the import take the company's default country again.
    m_paysImport = -1;
    GDataTable::EndImporte(aux);
}

bool CVilles::ExisteVille(const Chaine& codePostal, int16_t pays) {
    // A scratch record lets the field setters lay out both values as they are stored; their bytes
    // are then joined into the key.
    unsigned char record[Villes::kStoredLength] = {};
    Villes k(record);
    k.SetPaysVille(pays);
    k.SetCodePostal(codePostal.c_str());
    // Key 0: the country number followed by the postal code.
    unsigned char key[Villes::kPaysVilleWidth + Villes::kCodePostalWidth];
    std::memcpy(key, record + Villes::kPaysVilleOffset, Villes::kPaysVilleWidth);
    std::memcpy(key + Villes::kPaysVilleWidth, record + Villes::kCodePostalOffset,
                Villes::kCodePostalWidth);
    return GetEqual(0, key, sizeof key) >= 0;
}
