// Furniture eco-participation: the scales published by the eco-organisations (amount per unit,
// by weight or not) and the organisations' item codes that items refer to by number. An item
// code exposes the amount and by-weight flag of its scale after each read.
#pragma once

#include "dictionary/rec/BaremeEcoMobilier.h"
#include "dictionary/rec/EcoMobilier.h"
#include "dossier/GDataTable.h"

class ChoiceList;

class CBaremeEcoMobilier : public GDataTable {
public:
    CBaremeEcoMobilier() : GDataTable(tx::rec::BaremeEcoMobilier::kTable) {}
    tx::rec::BaremeEcoMobilier Rec() const { return tx::rec::BaremeEcoMobilier(GetBuffer()); }

    void CalcExtensions() override;
    // The engine's write, then the scale's organisation given to every item code of the scale.
    int32_t Insert() override;
    int32_t Update(int32_t pos = -1) override;
    void PropageOrganisme();
    // The bodies in the order of their value: 0 Valdelia, 1 Eco-Mobilier.
    static void FillComboOrganismes(ChoiceList& list);
    // Import hook (MastersImport.cpp): a new scale takes the body chosen for the import.
    bool OnImporteFieldsInBuffer(ErFieldComposite& record, EAuxImport& aux, bool exists) override;
};

class CWnd;

class CEcoMobilier : public GDataTable {
public:
    CEcoMobilier() : GDataTable(tx::rec::EcoMobilier::kTable) {}
    tx::rec::EcoMobilier Rec() const { return tx::rec::EcoMobilier(GetBuffer()); }

    void CalcExtensions() override;
    int32_t Insert() override;
    int32_t Update(int32_t pos = -1) override;
    bool DeleteOne(int32_t pos = -1) override;
    // Import hooks (MastersImport.cpp): stored codes are found by body and code; a new code
    // takes the body chosen for the import.
    bool InitImporte(ErFieldComposite& fields, EAuxImport& aux) override;
    bool OnImporteFieldsInBuffer(ErFieldComposite& record, EAuxImport& aux, bool exists) override;
    double GetMontantBareme() const { return Rec().MontantBareme(); }
    uint8_t IsBaremeAuPoids() const { return Rec().bBaremeAuPoids(); }
    // False when an item, an item-supplier link, a document line or a component line carries
    // the code's number; the refusal is shown when `bSignaler` is set and a parent is given.
    bool IsSupprimable(CWnd* parent, bool bSignaler);
    bool CanDeleteRecord(CWnd* parent, Chaine*) override { return IsSupprimable(parent, true); }

private:
    CBaremeEcoMobilier m_baremes;
};
