// Everything the running program gives the opening of a dossier.
#include "upgrade/UpgradeSteps.h"

#include "core/NativePath.h"
#include "documents/ContexteDossier.h"
#include "documents/LiensArticleDossier.h"
#include "documents/NumerosPiecesDossier.h"
#include "documents/TableClasses.h"
#include "platform/engine/EDataTable.h"
#include "tables/accounting/LienCompta.h"
#include "tables/accounting/TransferFileNote.h"
#include "tables/company/DossierTables.h"

namespace tx::upgrade {

using tx::dossier::UpgradeStep;

void RegisterOpening(tx::dossier::UpgradeSteps& steps, UpgradeContext context) {
    tx::documents::RegisterTableClasses();
    tx::documents::NumerosPiecesDossier::Installer();
    tx::documents::InstallerContexteDossier();
    tx::documents::LiensArticleDossier::Installer();

    tx::tables::RegisterDossierTables(steps);
    RegisterUpgradeSteps(steps, context);
    steps.Register(UpgradeStep::LoadListes, [prerequisites = context.prerequisites] {
        tx::tables::ChargeListesDossier();
        if (prerequisites)
            prerequisites();
        return true;
    });
    steps.Register(UpgradeStep::LoadDepotUtilisateur, [warehouse = context.userWarehouse] {
        if (warehouse)
            warehouse();
        return true;
    });
    // The accounting dossier the company record names; one not found leaves the link off, which
    // is no failure of the opening.
    steps.Register(UpgradeStep::OpenDossierCompta, [record = context.dossierRecord] {
        EDataTable* societe = record ? record() : nullptr;
        tx::tables::LierDossierCompta(
            societe ? tx::tables::CleDossierCompta(tx::rec::Societe(societe->GetBuffer())) : 0);
        return true;
    });
    steps.Register(UpgradeStep::FinishTransferFiles, [folder = context.dataFolder] {
        if (folder)
            tx::tables::TransferFileNote::Recover(tx::core::NativePath(folder()));
        return true;
    });
    // The footer text's dialog is the windowed program's (DossierSession): an opening without
    // windows keeps the marker for the first windowed one.
    steps.RegisterDeferred(UpgradeStep::MajTextePiedDialog);
}

} // namespace tx::upgrade
