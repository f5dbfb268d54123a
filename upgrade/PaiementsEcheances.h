// The payments and due-dates upgrade, phase by phase (see ConvertirPaiementsEcheances): what
// the phases share.
#pragma once

#include "core/Chaine.h"
#include "dossier/DossierLog.h"
#include "tables/company/AppTables.h"
#include "upgrade/StepSupport.h"

#include <string_view>

class CDevises;

namespace tx::upgrade {

struct ConversionPaiements {
    Chaine devise;     // the dossier currency
    Chaine depot;      // the default warehouse
    int decimales = 2; // of amounts
    PhaseProgress progress;
    DossierLogFile paiementsLog;
};

constexpr int kPhasesPaiements = 6;

// Each phase answers false when a write failed.
bool ConvertirPieces(ConversionPaiements& conversion);
bool ConvertirPaiementsLibres(ConversionPaiements& conversion);
bool ConvertirFiches(ConversionPaiements& conversion);

// The euro-zone mark of a currency (0 when the currency is not in the table).
int32_t DeviseIN(CDevises& devises, std::string_view code);

// The value rounded to `decimales`.
double Arrondi(double value, int decimales);

} // namespace tx::upgrade
