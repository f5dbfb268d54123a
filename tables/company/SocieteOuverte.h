// The company record as the open dossier keeps it, else read for the caller alone.
#pragma once

#include "tables/base/AppTables.h"
#include "tables/company/CSociete.h"

// Calls `use` with the company record; false when it cannot be read.
template <class Use> bool AvecSociete(Use use) {
    if (const CSociete* open = AppTables::Get().societe) {
        use(open->Rec());
        return true;
    }
    CSociete societe;
    if (societe.ReadSociete() < 0)
        return false;
    use(societe.Rec());
    return true;
}
