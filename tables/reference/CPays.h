// Countries: looked up by name, created when an import names one the dossier lacks.
#pragma once

#include "dictionary/rec/Pays.h"
#include "dossier/GDataTable.h"
#include "tables/base/AppTables.h"
#include "tables/base/ChoiceList.h"

#include <vector>

class DVariable;

class CPays : public GDataTable {
public:
    CPays();

    tx::rec::Pays Rec() const { return tx::rec::Pays(GetBuffer()); }

    // The engine's write; on success the application's country list is reloaded and, after an
    // insert or update, the table is back on the written record.
    int32_t Insert() override;
    int32_t Update(int32_t pos = -1) override;
    bool DeleteOne(int32_t pos = -1) override;

    // Refills a list (the application's when none is given) with every country in name order.
    int32_t LoadListePays(std::vector<InfoPays>* liste = nullptr);
    // Adds the application's countries with their flags and selects the given number.
    static void FillListePays(ChoiceList& list, int16_t selected);
    // The entry of country `number` in the application's list (loaded when empty), else the
    // entry of the dossier's default country; null when neither exists.
    static const InfoPays* FindInfoPays(int16_t number);

    // The number of the country with this name (turned to upper case, in the caller's text
    // too), the country being created when absent; -1 when it can be neither found nor created.
    int32_t GetOrInsertPays(Chaine& name);
    // Selects the entry with the country's name; the first entry for number 0; nothing changes
    // for a number the table does not have.
    void SelectComboPays(ChoiceList& list, int16_t number);

    // The variable holds a country's number, the key of this table: a field that leads a link
    // here, or one of the countries of the parties, addresses, banks, warehouses,
    // representatives and the company.
    static bool IsCountryNumber(const DVariable& variable);
    // The name of country `number` in the application's list; empty for a number it lacks.
    static Chaine NomPays(int16_t number);
};
