// The steps built here, under the names the opening sequence runs them by.
#include "upgrade/UpgradeSteps.h"

#include "core/ChainePath.h"
#include "dictionary/rec/Societe.h"
#include "platform/engine/EDataTable.h"

namespace tx::upgrade {

using tx::dossier::UpgradeStep;

void RegisterUpgradeSteps(tx::dossier::UpgradeSteps& steps, UpgradeContext context) {
    steps.Register(UpgradeStep::UpgradeStatArticles, UpgradeStatArticles);
    steps.Register(UpgradeStep::RebuildLiensEcheances, RebuildLiensEcheances);
    steps.Register(UpgradeStep::UpgradeControleDEEE, UpgradeControleDEEE);
    steps.Register(UpgradeStep::UpgradeInventairesDepots, UpgradeInventairesDepots);
    steps.Register(UpgradeStep::UpgradeModeReglementPieces, UpgradeModeReglementPieces);
    steps.Register(UpgradeStep::RecalcArticles, RecalcArticles);
    steps.Register(UpgradeStep::UpgradeClientsFactPeriode, UpgradeClientsFactPeriode);
    steps.Register(UpgradeStep::ImportBaremesEcoMobilier,
                   [] { return ImportBaremesEcoMobilier(GetModuleDirectory()); });
    steps.Register(UpgradeStep::AddNouveauxTauxTVA, [context] {
        EDataTable* record = context.dossierRecord();
        return record != nullptr && AddNouveauxTauxTVA(record->GetBuffer(), context.quiet());
    });
    steps.Register(UpgradeStep::UpgradeFamillesTiers, UpgradeFamillesTiers);
    steps.Register(UpgradeStep::CorrigerTypeContacts, CorrigerTypeContacts);
    steps.Register(UpgradeStep::UpgradeReapproDepots, [context] {
        EDataTable* record = context.dossierRecord();
        if (record == nullptr)
            return false;
        const std::string_view depot = tx::rec::Societe(record->GetBuffer()).CodeDepotDefaut();
        return UpgradeReapproDepots(Chaine(std::string(depot).c_str()));
    });
}

} // namespace tx::upgrade
