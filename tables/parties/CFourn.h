// Suppliers. Like customers they keep their two default addresses (order and pick-up) in step
// with the addresses table and take their contacts and addresses with them when deleted, in
// one transaction; they also generate their codes and accounting accounts and carry the
// checks run before a purchase document and before a deletion.
#pragma once

#include "dictionary/rec/FamilleFourn.h"
#include "dictionary/rec/Fourn.h"
#include "dossier/GDataTable.h"
#include "tables/base/ChoiceList.h"
#include "tables/parties/CContacts.h"
#include "tables/parties/PartyRecord.h"

#include <memory>
#include <string>

class CWnd;

#pragma pack(push, 1)
// Bounds of a suppliers list: zero-terminated texts, an empty bound is not tested.
struct FiltreFourn {
    char CodeDebut[11];
    char CodeFin[11];
    char NomDebut[37];
    char NomFin[37];
    char CPDebut[10];
    char CPFin[10];
    char FamilleDebut[7];
    char FamilleFin[7];
    int16_t Etat; // 0 active only, 1 inactive only, 2 any
};
#pragma pack(pop)
static_assert(sizeof(FiltreFourn) == 132, "the suppliers list hands this layout over");

class EFournisseurAuxImport;

class CFourn : public GDataTable {
public:
    CFourn();
    ~CFourn() override;

    tx::rec::Fourn Rec() const { return tx::rec::Fourn(GetBuffer()); }

    int32_t Insert() override;
    int32_t Update(int32_t pos = -1) override;
    bool DeleteOne(int32_t pos = -1) override;
    void InitBuffer() override;
    void CalcExtensions() override;
    bool IsInFilter() override;
    bool PassesEveryRecord() const override { return IsExactly<CFourn>() && Filtre == nullptr; }
    // Import hooks (FournImport.cpp): no preparation; a supplier without code is refused.
    bool InitImporte(ErFieldComposite& fields, EAuxImport& aux) override;
    bool OnVerifyImporte() override;
    bool OnImporteFieldsInBuffer(ErFieldComposite& record, EAuxImport& aux, bool exists) override;

    void UpdateMontantCumule(double amount, bool add);
    void RazCumuls();
    bool CheckAvantPiece(CWnd* parent);
    void CalcCompteComptable(const tx::rec::FamilleFourn* famille);
    void AppliqueFamille(const tx::rec::FamilleFourn& famille, bool rebuildAccount, bool copyType);
    bool IsIBANFrance() const;
    void GenereCode();
    bool IsSupprimable(CWnd* parent, bool report);
    bool CanDeleteRecord(CWnd* parent, Chaine*) override { return IsSupprimable(parent, true); }

    const FiltreFourn* Filtre = nullptr;
    int LireContacts = 1;
    int MajAdresses = 1;
    std::unique_ptr<CContacts> Contacts;

private:
    void ReadSociete();
    void CompleteNouveauFourn(const EFournisseurAuxImport& options);

    tx::parties::SocieteTiers m_societe;
};

// The supplier states for a combo: "Tous" first when asked, then "Actif" and "Inactif".
void FillComboEtatFourn(ChoiceList& list, bool tous, int16_t value);
void FillComboFiltreEtatFourn(ChoiceList& list, bool tous, int16_t value);
