// The application's reference lists.
#include "tables/company/AppTables.h"

#include "platform/engine/EDataTable.h"
#include "tables/company/CSociete.h"

// Keeps the one set of reference lists the program shares, built on the first call to Get, and
// answers the company's currency and warehouse defaults from its record, or empty text while no
// company is attached.
AppTables& AppTables::Get() {
    static AppTables instance;
    return instance;
}

Chaine AppTables::DeviseDossier() const {
    return societe ? TexteChamp(societe->Rec().CodeDevise()) : Chaine();
}

Chaine AppTables::DepotDefaut() const {
    return societe ? TexteChamp(societe->Rec().CodeDepotDefaut()) : Chaine();
}

Chaine AppTables::NomDepotDefaut() const {
    return societe ? TexteChamp(societe->Rec().NomDepotDefaut()) : Chaine();
}

// Null bounds of length zero leave the range open at both ends, so a walk meets the whole key.
void RangeWholeKey(EDataTable& table, int key) {
    table.SetKeyRange(key, nullptr, 0, nullptr, 0);
    table.SetCurKey(key);
}
