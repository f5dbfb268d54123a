// The user's saved filters (placement 3 of the dossier), as the filter dialogs reach them.
// Texts are kept within their fields (cut, always terminated), reads lock only a record they
// found, and searched texts reach the engine as key values.
#pragma once

#include "dictionary/rec/Filtres.h"
#include "dossier/GDataTable.h"
#include "platform/filters/CFilterTable.h"

class EFilters : public GDataTable, public CFilterTable {
public:
    EFilters();

    tx::rec::Filtres Rec() const { return tx::rec::Filtres(GetBuffer()); }

    void SetIdFiltre(int32_t value) override { Rec().SetIdFiltre(value); }
    void SetCle1(int32_t value) override { Rec().SetCle1(value); }
    void SetCle2(int32_t value) override { Rec().SetCle2(value); }
    void SetChaine1(const char* text) override;
    void SetChaineCle(const char* text) override;
    void SetEntier1(int32_t value) override { Rec().SetEntier1(value); }
    void SetEntier2(int32_t value) override { Rec().SetEntier2(value); }
    void SetEntier3(int32_t value) override { Rec().SetEntier3(value); }
    void SetChaine2(const char* text) override;
    void SetEntier5(int32_t value) override { Rec().SetEntier5(value); }
    void SetEntier4(int32_t value) override { Rec().SetEntier4(value); }
    void SetZone(const void* zone) override;
    int32_t GetIdFiltre() override { return Rec().IdFiltre(); }
    int32_t GetCle1() override { return Rec().Cle1(); }
    int32_t GetCle2() override { return Rec().Cle2(); }
    Chaine& GetChaine1(Chaine& text) override;
    Chaine& GetChaineCle(Chaine& text) override;
    int32_t GetEntier1() override { return Rec().Entier1(); }
    int32_t GetEntier2() override { return Rec().Entier2(); }
    int32_t GetEntier3() override { return Rec().Entier3(); }
    Chaine& GetChaine2(Chaine& text) override;
    int32_t GetEntier5() override { return Rec().Entier5(); }
    int32_t GetEntier4() override { return Rec().Entier4(); }
    void GetZone(void* zone) override;
    bool Enregistre() override;
    bool Lit(int32_t number, bool lock) override;
    bool Cherche(const char* text, int32_t first, int32_t second) override;
    // The engine's unlock, with or without a current record.
    void Unlock() override { EDataTable::Unlock(); }
    bool Premier(const char* text) override;
    bool Suivant() override { return GetNext() >= 0; }
    bool FinParcours() override { return SetKeyRange(0, nullptr, 0, nullptr, 0); }
    bool Supprime() override { return DeleteOne(-1); }

protected:
    EFilters(const char* fileName, int placement, int openMode, bool flag);

private:
    // Key 1 for (first, second, text) into `key`.
    static void BuildKey(unsigned char* key, int32_t first, int32_t second, const char* text);
};

// The same table as the purchase windows open it.
class EFiltersAchat : public EFilters {
public:
    EFiltersAchat();
};
