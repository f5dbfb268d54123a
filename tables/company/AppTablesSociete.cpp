// What the application's reference lists read from the open dossier's company record.
#include "tables/base/AppTables.h"

#include "tables/company/CSociete.h"

Chaine AppTables::DeviseDossier() const {
    return societe ? TexteChamp(societe->Rec().CodeDevise()) : Chaine();
}

Chaine AppTables::DepotDefaut() const {
    return societe ? TexteChamp(societe->Rec().CodeDepotDefaut()) : Chaine();
}

Chaine AppTables::NomDepotDefaut() const {
    return societe ? TexteChamp(societe->Rec().NomDepotDefaut()) : Chaine();
}
