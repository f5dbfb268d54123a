// The table classes the opening sequence calls.
#include "tables/DossierTables.h"

#include "dossier/DossierApp.h"
#include "dossier/DossierRecord.h"
#include "tables/CLock.h"
#include "tables/CLockRecord.h"
#include "tables/CSociete.h"

namespace tx::tables {

void RegisterDossierTables(tx::dossier::UpgradeSteps& steps) {
    DossierApp::RegisterTableClass(tx::dossier::kDossierRecordTable,
                                   [] { return std::make_unique<CSociete>(); });
    DossierApp::SetDossierRecordReader([](EDataTable& record) {
        auto* societe = dynamic_cast<CSociete*>(&record);
        return societe != nullptr ? societe->ReadSociete() : record.GetFirst();
    });
    steps.Register(tx::dossier::UpgradeStep::CleanStaleLocks, [] {
        CLock locks;
        const bool documents = locks.DeleteStale();
        return CLockRecord::DeleteLocksPoste() && documents;
    });
}

} // namespace tx::tables
