// The steps built here, under the names the opening sequence runs them by.
#include "upgrade/UpgradeSteps.h"

#include "core/AppServices.h"
#include "core/ChainePath.h"
#include "core/ResourceText.h"
#include "resources/StringIds.h"
#include "dictionary/rec/Societe.h"
#include "platform/engine/EDataTable.h"
#include "tables/AppTables.h"
#include "tables/CSociete.h"

namespace tx::upgrade {

using tx::dossier::UpgradeStep;

namespace {

// Minutes of an agenda alert when the user chose none.
constexpr int32_t kDelaiAlerteDefaut = 30;

// The tables read the dossier currency and default warehouse from the company record that the
// application shares once the dossier is open; during the opening it is the one being opened.
class SocieteOuverte {
public:
    explicit SocieteOuverte(EDataTable* record) : m_before(AppTables::Get().societe) {
        if (auto* societe = dynamic_cast<CSociete*>(record))
            AppTables::Get().societe = societe;
    }
    ~SocieteOuverte() { AppTables::Get().societe = m_before; }
    SocieteOuverte(const SocieteOuverte&) = delete;
    SocieteOuverte& operator=(const SocieteOuverte&) = delete;

private:
    CSociete* m_before;
};

std::unique_ptr<IProgressDlg> Progress(const UpgradeContext& context) {
    return context.progress ? context.progress() : nullptr;
}

} // namespace

void RegisterUpgradeSteps(tx::dossier::UpgradeSteps& steps, UpgradeContext context) {
    steps.Register(UpgradeStep::UpgradeStatArticles, UpgradeStatArticles);
    steps.Register(UpgradeStep::RebuildLignesComposants, RebuildLignesComposants);
    steps.Register(UpgradeStep::RebuildLiensEcheances, RebuildLiensEcheances);
    steps.Register(UpgradeStep::UpgradeControleDEEE, UpgradeControleDEEE);
    steps.Register(UpgradeStep::UpgradeInventairesDepots, UpgradeInventairesDepots);
    steps.Register(UpgradeStep::UpgradeModeReglementPieces, UpgradeModeReglementPieces);
    steps.Register(UpgradeStep::UpgradeEcheancesPaiements, UpgradeEcheancesPaiements);
    steps.Register(UpgradeStep::RecalcArticles, RecalcArticles);
    steps.Register(UpgradeStep::RebuildStatistiques, RebuildStatistiques);
    // The data recalculation is whatever the application registered under its own name.
    steps.Register(UpgradeStep::UpgradeReglementsEcheances, [&steps, context] {
        std::unique_ptr<IProgressDlg> progress = Progress(context);
        return UpgradeReglementsEcheances(progress.get(),
                                          [&steps] { steps.Run(UpgradeStep::RecalculerDonnees); });
    });
    steps.Register(UpgradeStep::UpgradeDatesLivraison, UpgradeDatesLivraison);
    steps.Register(UpgradeStep::UpgradeFactPeriodeEtTarifs, UpgradeFactPeriodeEtTarifs);
    steps.Register(UpgradeStep::MajCAClients, MajCAClients);
    steps.Register(UpgradeStep::UpgradeAlertesAgenda, [context] {
        int32_t delai = kDelaiAlerteDefaut;
        const bool aDelai =
            context.settings != nullptr &&
            context.settings->ReadNumber(tx::dossier::SettingsRoot::User,
                                         tx::core::ResourceText(tx::res::ids::kAgendaTitle).c_str(),
                                         "TempsAlertes", delai);
        return UpgradeAlertesAgenda(aDelai, delai);
    });
    steps.Register(UpgradeStep::UpgradeClientsFactPeriode, UpgradeClientsFactPeriode);
    steps.Register(UpgradeStep::ImportBaremesEcoMobilier,
                   [] { return ImportBaremesEcoMobilier(GetModuleDirectory()); });
    steps.Register(UpgradeStep::AddNouveauxTauxTVA, [context] {
        EDataTable* record = context.dossierRecord();
        return record != nullptr && AddNouveauxTauxTVA(record->GetBuffer(), context.quiet());
    });
    steps.Register(UpgradeStep::CorrigerEcheancesV9, [context] {
        EDataTable* record = context.dossierRecord();
        if (record == nullptr)
            return false;
        SocieteOuverte societe(record);
        return CorrigerEcheancesV9();
    });
    steps.Register(UpgradeStep::UpgradePaiementsEcheances, [context] {
        EDataTable* record = context.dossierRecord();
        if (record == nullptr)
            return false;
        SocieteOuverte societe(record);
        std::unique_ptr<IProgressDlg> progress = Progress(context);
        return ConvertirPaiementsEcheances(context.dataFolder ? context.dataFolder() : Chaine(),
                                           progress.get());
    });
    // A run that asks for no message sets nothing up.
    steps.Register(UpgradeStep::InitClassificationClients, [context] {
        return context.quiet() || !context.classificationClients ||
               context.classificationClients();
    });
    steps.Register(UpgradeStep::CopyFichiersDevises, [context] {
        std::unique_ptr<IProgressDlg> progress = Progress(context);
        return CopyFichiersDevises(context.sharedFolder ? context.sharedFolder() : Chaine(),
                                   progress.get());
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
