// The table classes the opening sequence calls.
#include "tables/company/DossierTables.h"

#include "dossier/DossierApp.h"
#include "dossier/DossierRecord.h"
#include "tables/company/AppTables.h"
#include "tables/company/CLock.h"
#include "tables/company/CLockRecord.h"
#include "tables/company/CSociete.h"
#include "tables/items/ArticleSociete.h"
#include "tables/reference/CDepot.h"

namespace tx::tables {

namespace {
// The item side's settings follow the company record read at opening, with the warehouses.
void ChargeArticleSociete(const CSociete& societe) {
    CDepot depots;
    // The list is loaded before its codes are copied, so the item settings get the current
    // warehouses.
    depots.LoadListeDepots();
    std::vector<Chaine> codes;
    for (const InfoDepot& depot : AppTables::Get().ListeDepots)
        codes.push_back(depot.code);
    ArticleSociete::Get().Charge(societe.GetBuffer(), std::move(codes));
}
} // namespace

// Only a CSociete goes through ReadSociete, which may create the record; other tables are just put
// on their first record. A negative position means failure, and the item settings are then left
// unloaded.
int32_t LitDossierRecord(EDataTable& record) {
    auto* societe = dynamic_cast<CSociete*>(&record);
    if (societe == nullptr)
        return record.GetFirst();
    const int32_t pos = societe->ReadSociete();
    if (pos >= 0)
        ChargeArticleSociete(*societe);
    return pos;
}

// Must run before a dossier is opened, since the opening sequence relies on these registrations.
void RegisterDossierTables(tx::dossier::UpgradeSteps& steps) {
    DossierApp::RegisterTableClass(tx::dossier::kDossierRecordTable,
                                   [] { return std::make_unique<CSociete>(); });
    DossierApp::SetDossierRecordReader(LitDossierRecord);
    steps.Register(tx::dossier::UpgradeStep::CleanStaleLocks, [] {
        CLock locks;
        // The result is stored first so that a failure here does not make && skip
        // DeleteLocksPoste; both clean-ups run, and the step succeeds only if both do.
        const bool documents = locks.DeleteStale();
        return CLockRecord::DeleteLocksPoste() && documents;
    });
}

} // namespace tx::tables
