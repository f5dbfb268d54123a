// Item families: the defaults that items of the family take over (VAT and parafiscal codes,
// coefficients, the reference price, the cost formula, accounts, packing, status, options),
// their computed rates, the list filter, the check before deletion and what a deleted family
// takes with it.
#pragma once

#include "dictionary/rec/Famille.h"
#include "dossier/GDataTable.h"

class CWnd;

class CFamille : public GDataTable {
public:
    CFamille();

    tx::rec::Famille Rec() const { return tx::rec::Famille(GetBuffer()); }

    void InitBuffer() override;
    void CalcExtensions() override;
    bool IsInFilter() override;
    int32_t Insert() override;
    int32_t Update(int32_t pos = -1) override;
    // Removes the family's descriptions and what other subsystems keep of it, then the family,
    // all in one transaction: when one removal fails nothing is removed. Items keep their code.
    bool DeleteOne(int32_t pos = -1) override;

    // True when no item belongs to the current family; else tells so under `parent` when
    // `signaler`.
    bool IsSupprimable(CWnd* parent, bool signaler);
    bool CanDeleteRecord(CWnd* parent, Chaine*) override { return IsSupprimable(parent, true); }
    // Import hooks (MastersImport.cpp): codes within their ranges, a family without code refused.
    bool OnVerifyImporte() override;
    bool OnImporteFieldsInBuffer(ErFieldComposite& record, EAuxImport& aux, bool exists) override;

    // Caller-owned criteria record (FiltreFamille), null for none.
    void* Filtre = nullptr;
};
