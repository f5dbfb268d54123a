// The steps built here, under the names the opening sequence runs them by.
#include "upgrade/UpgradeSteps.h"

#include "core/AppServices.h"
#include "core/ChainePath.h"
#include "core/ResourceText.h"
#include "dictionary/rec/Societe.h"
#include "dossier/DossierRecord.h"
#include "platform/engine/AloneInDatabase.h"
#include "platform/engine/EDataTable.h"
#include "resources/StringIds.h"
#include "tables/base/AppTables.h"
#include "tables/company/CSociete.h"
#include "upgrade/ProgressADemande.h"

#include <optional>

namespace tx::upgrade {

using tx::dossier::DossierRecordView;
using tx::dossier::RecordFlag;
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

// A step that walks the dossier's tables works in its database alone while no other program has
// it open (AloneInDatabase): no lock per record. Steps that ask the user something go without,
// so that another program opening the dossier meanwhile does not wait for the answer.
class Seul {
public:
    explicit Seul(EDataTable* record) {
        if (record != nullptr)
            m_alone.emplace(*record);
    }

private:
    std::optional<tx::engine::AloneInDatabase> m_alone;
};

// The dossier's default warehouse, where the items' replenishment settings move.
Chaine DepotDefaut(const EDataTable& record) {
    return Chaine(std::string(tx::rec::Societe(record.GetBuffer()).CodeDepotDefaut()).c_str());
}

// The step's window, made when the step first shows something; none without the application's.
std::unique_ptr<IProgressDlg> Progress(const UpgradeContext& context) {
    return context.progress ? std::make_unique<ProgressADemande>(context.progress) : nullptr;
}

// A step that walks its tables under a progress window of its own, reading the company record
// from the dossier being opened rather than from the store at each use (documents read it at
// every load, the data recalculation at every document).
tx::dossier::UpgradeSteps::Step AvecProgress(const UpgradeContext& context,
                                             bool (*step)(IProgressDlg*)) {
    return [context, step] {
        EDataTable* record = context.dossierRecord ? context.dossierRecord() : nullptr;
        SocieteOuverte societe(record);
        Seul seul(record);
        std::unique_ptr<IProgressDlg> progress = Progress(context);
        return step(progress.get());
    };
}

// A step under its progress window that is told whether `condition` holds of the record of
// the dossier being opened (false while none is open).
tx::dossier::UpgradeSteps::Step SelonDossier(const UpgradeContext& context,
                                             bool (*step)(IProgressDlg*, bool),
                                             bool (*condition)(DossierRecordView)) {
    return [context, step, condition] {
        EDataTable* record = context.dossierRecord ? context.dossierRecord() : nullptr;
        const bool holds = record != nullptr && condition(DossierRecordView(record->GetBuffer()));
        SocieteOuverte societe(record);
        Seul seul(record);
        std::unique_ptr<IProgressDlg> progress = Progress(context);
        return step(progress.get(), holds);
    };
}

} // namespace

void RegisterUpgradeSteps(tx::dossier::UpgradeSteps& steps, UpgradeContext context) {
    // The payments' upgrade still to run asks for the data recalculation, which makes the item
    // statistics again from the documents once it is committed.
    steps.Register(UpgradeStep::UpgradeStatArticles,
                   SelonDossier(context, UpgradeStatArticles, [](DossierRecordView record) {
                       return record.Get(tx::dossier::RecordFlag::MajReglementsEcheances) == 0;
                   }));
    steps.Register(UpgradeStep::RebuildLignesComposants,
                   AvecProgress(context, RebuildLignesComposants));
    steps.Register(UpgradeStep::RebuildLiensEcheances,
                   AvecProgress(context, RebuildLiensEcheances));
    steps.Register(UpgradeStep::UpgradeControleDEEE, AvecProgress(context, UpgradeControleDEEE));
    steps.Register(UpgradeStep::UpgradeInventairesDepots,
                   AvecProgress(context, UpgradeInventairesDepots));
    steps.Register(UpgradeStep::UpgradeModeReglementPieces,
                   AvecProgress(context, UpgradeModeReglementPieces));
    steps.Register(UpgradeStep::UpgradeEcheancesPaiements,
                   AvecProgress(context, UpgradeEcheancesPaiements));
    // The items' replenishment settings, when their move to the default warehouse is still to
    // come, move with the rewrite of every item (one walk), and the move is marked done with it.
    steps.Register(UpgradeStep::RecalcArticles, [context] {
        EDataTable* record = context.dossierRecord ? context.dossierRecord() : nullptr;
        SocieteOuverte societe(record);
        Seul seul(record);
        std::unique_ptr<IProgressDlg> progress = Progress(context);
        if (record == nullptr ||
            DossierRecordView(record->GetBuffer()).Get(RecordFlag::MajReapproDepots) != 0)
            return RecalcArticles(progress.get());
        const Chaine depot = DepotDefaut(*record);
        if (!RecalcArticles(progress.get(), &depot))
            return false;
        DossierRecordView(record->GetBuffer()).Set(RecordFlag::MajReapproDepots, 1);
        return true;
    });
    steps.Register(UpgradeStep::RebuildStatistiques, AvecProgress(context, RebuildStatistiques));
    // Before the level that rebuilds the statistics, the opening rebuilds them after the
    // recalculation (one-time steps run before the levels, and a crash before that level's
    // commit leaves it to run again): the recalculation's own rebuild would be thrown away.
    steps.Register(UpgradeStep::RecalculerDonnees,
                   SelonDossier(
                       context,
                       [](IProgressDlg* progress, bool rebuiltLater) {
                           return RecalculerDonnees(progress, !rebuiltLater);
                       },
                       [](DossierRecordView record) {
                           return record.NiveauMaj() <= tx::dossier::kNiveauMajStatistiques;
                       }));
    steps.Register(UpgradeStep::UpgradeReglementsEcheances, [&steps, context] {
        EDataTable* record = context.dossierRecord ? context.dossierRecord() : nullptr;
        SocieteOuverte societe(record);
        Seul seul(record);
        std::unique_ptr<IProgressDlg> progress = Progress(context);
        return UpgradeReglementsEcheances(
            progress.get(), [&steps] { steps.RunAfterCommit(UpgradeStep::RecalculerDonnees); });
    });
    steps.Register(UpgradeStep::UpgradeDatesLivraison,
                   AvecProgress(context, UpgradeDatesLivraison));
    // Items still to be rewritten at their level take their VAT codes in that one write.
    steps.Register(UpgradeStep::UpgradeFactPeriodeEtTarifs,
                   SelonDossier(context, UpgradeFactPeriodeEtTarifs, [](DossierRecordView record) {
                       return record.NiveauMaj() <= tx::dossier::kNiveauMajArticles;
                   }));
    steps.Register(UpgradeStep::MajCAClients, AvecProgress(context, MajCAClients));
    steps.Register(UpgradeStep::UpgradeAlertesAgenda, [context] {
        int32_t delai = kDelaiAlerteDefaut;
        const bool aDelai =
            context.settings != nullptr &&
            context.settings->ReadNumber(tx::dossier::SettingsRoot::User,
                                         tx::core::ResourceText(tx::res::ids::kAgendaTitle).c_str(),
                                         "TempsAlertes", delai);
        return UpgradeAlertesAgenda(aDelai, delai);
    });
    steps.Register(UpgradeStep::UpgradeClientsFactPeriode,
                   AvecProgress(context, UpgradeClientsFactPeriode));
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
        Seul seul(record);
        std::unique_ptr<IProgressDlg> progress = Progress(context);
        return CorrigerEcheancesV9(progress.get());
    });
    steps.Register(UpgradeStep::UpgradePaiementsEcheances, [context] {
        EDataTable* record = context.dossierRecord();
        if (record == nullptr)
            return false;
        SocieteOuverte societe(record);
        Seul seul(record);
        std::unique_ptr<IProgressDlg> progress = Progress(context);
        return ConvertirPaiementsEcheances(context.dataFolder ? context.dataFolder() : Chaine(),
                                           progress.get());
    });
    // A run that asks for no message sets nothing up.
    steps.Register(UpgradeStep::InitClassificationClients, [context] {
        return context.quiet() || !context.classificationClients || context.classificationClients();
    });
    steps.Register(UpgradeStep::CopyFichiersDevises, [context] {
        std::unique_ptr<IProgressDlg> progress = Progress(context);
        return CopyFichiersDevises(context.sharedFolder ? context.sharedFolder() : Chaine(),
                                   progress.get());
    });
    steps.Register(UpgradeStep::UpgradeFamillesTiers, AvecProgress(context, UpgradeFamillesTiers));
    steps.Register(UpgradeStep::CorrigerTypeContacts, AvecProgress(context, CorrigerTypeContacts));
    steps.Register(UpgradeStep::UpgradeReapproDepots, [context] {
        EDataTable* record = context.dossierRecord();
        if (record == nullptr)
            return false;
        Seul seul(record);
        std::unique_ptr<IProgressDlg> progress = Progress(context);
        return UpgradeReapproDepots(DepotDefaut(*record), progress.get());
    });
}

} // namespace tx::upgrade
