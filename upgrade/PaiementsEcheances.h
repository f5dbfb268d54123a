// The payments and due-dates upgrade, phase by phase (see ConvertirPaiementsEcheances): what
// the phases share.
#pragma once

#include "core/Chaine.h"
#include "dossier/DossierLog.h"
#include "tables/base/AppTables.h"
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
    Chaine dossier; // the data folder, whose log of opening errors names the refused records

    // A write that fails does not stop the step: the record (named by `what`) is written into
    // the dossier's log of opening errors and stays as it was stored.
    void Ecrit(int32_t result, const Chaine& what) const;
};

constexpr int kPhasesPaiements = 6;

// Each phase goes through all its records, whatever write fails (ConversionPaiements::Ecrit).
void ConvertirPieces(ConversionPaiements& conversion);
void ConvertirPaiementsLibres(ConversionPaiements& conversion);
void ConvertirFiches(ConversionPaiements& conversion);

// The euro-zone mark of a currency (0 when the currency is not in the table).
int32_t DeviseIN(CDevises& devises, std::string_view code);

// The value rounded to `decimales`.
double Arrondi(double value, int decimales);

} // namespace tx::upgrade
