// Customer and supplier families: the defaults a party takes from its family, taken for a new
// family from the company record; a computed label of the tax regime (and, for customers, the
// price list name); a filter on code and label; a deletion check (no party left in the family)
// and the family's statistics (and customer periodic-invoice templates) deleted with it.
#pragma once

#include "dictionary/rec/FamCli.h"
#include "dictionary/rec/FamilleFourn.h"
#include "dossier/GDataTable.h"

class CWnd;

#pragma pack(push, 1)
// Bounds of a families list; bytes 0 to 7 are the caller's; an empty bound is not tested.
struct FiltreFamilleTiers {
    char entete[8];
    char CodeDebut[7];
    char CodeFin[7];
    char LibDebut[33];
    char LibFin[33];
};
#pragma pack(pop)
static_assert(sizeof(FiltreFamilleTiers) == 88, "the families list hands this layout over");

// What both families share: code (7 bytes) then label (33 bytes) at the head of the record.
class CFamilleTiers : public GDataTable {
public:
    bool IsInFilter() override;
    bool DeleteOne(int32_t pos = -1) override;
    int32_t GetEqualKey(const void* key, int keyNumber, int keyLength) {
        return GetEqual(keyNumber, key, keyLength);
    }

    const FiltreFamilleTiers* Filtre = nullptr;

protected:
    explicit CFamilleTiers(int table) : GDataTable(table) {}
    // Deletes what goes with the family; false when something could not be deleted.
    virtual bool SupprimeDependances(std::string_view code) = 0;
    // The tax regime's label (1 EU, 2 international, 3 exempt, else national).
    static Chaine LibelleRegime(uint8_t regime);
    // True when a party of the table `parties` is in the family `code` (key `key`, 7 bytes).
    static bool AUnTiers(int parties, int key, std::string_view code);
};

class CFamCli : public CFamilleTiers {
public:
    CFamCli();
    tx::rec::FamCli Rec() const { return tx::rec::FamCli(GetBuffer()); }
    void InitBuffer() override;
    void CalcExtensions() override;
    bool IsSupprimable(CWnd* parent, bool report);
    bool CanDeleteRecord(CWnd* parent, Chaine*) override { return IsSupprimable(parent, true); }
    // Import hook (MastersImport.cpp): a family code of more than 6 characters is refused.
    bool OnImporteFieldsInBuffer(ErFieldComposite& record, EAuxImport& aux, bool exists) override;

private:
    bool SupprimeDependances(std::string_view code) override;
};

class CFamilleFourn : public CFamilleTiers {
public:
    CFamilleFourn();
    tx::rec::FamilleFourn Rec() const { return tx::rec::FamilleFourn(GetBuffer()); }
    void InitBuffer() override;
    void CalcExtensions() override;
    bool IsSupprimable(CWnd* parent, bool report);
    bool CanDeleteRecord(CWnd* parent, Chaine*) override { return IsSupprimable(parent, true); }

private:
    bool SupprimeDependances(std::string_view code) override;
};
