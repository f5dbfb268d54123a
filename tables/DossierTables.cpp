// The table classes' side of the opening sequence.
#include "tables/company/DossierTables.h"

#include "dictionary/rec/Article.h"
#include "dictionary/rec/Fourn.h"
#include "dossier/DossierApp.h"
#include "dossier/DossierRecord.h"
#include "dossier/GDataTable.h"
#include "platform/dictionary/DRubricTable.h"
#include "platform/engine/EIxIndex.h"
#include "platform/engine/EIxIndexer.h"
#include "tables/base/AppTables.h"
#include "tables/company/CConnexions.h"
#include "tables/company/CLock.h"
#include "tables/company/CLockRecord.h"
#include "tables/company/CSociete.h"
#include "tables/items/ArticleSociete.h"
#include "tables/parties/CCalendar.h"
#include "tables/parties/CStatut.h"
#include "tables/reference/CDepot.h"
#include "tables/reference/CDevises.h"
#include "tables/reference/CPays.h"
#include "tables/reference/CTextes.h"

#include <vector>

namespace tx::tables {

namespace {

using tx::dossier::UpgradeStep;

// The codes of the warehouse list, entry 0 its placeholder.
std::vector<Chaine> CodesDepots() {
    std::vector<Chaine> codes;
    for (const InfoDepot& depot : AppTables::Get().ListeDepots)
        codes.push_back(depot.code);
    return codes;
}

std::vector<SuiviSociete>& Suivis() {
    // Created at the first call, so a follower can register at any moment of program start.
    static std::vector<SuiviSociete> suivis;
    return suivis;
}

// The agenda's indexes are rebuilt when there are events and no index at all (a dossier of an
// earlier program, or one whose index table was lost).
bool IndexesAgenda() {
    CCalendarEvents events;
    CCalendarIndexes indexes;
    // True also means that there was nothing to rebuild; false comes only from a failed rebuild.
    if (events.GetNbDatas(false) == 0 || indexes.GetNbDatas(false) != 0)
        return true;
    return events.RebuildIndexes();
}

} // namespace

// Gives each listed table an index that starts with its status field and goes on with segments of
// its first index. A table that fails makes the result false, but the loop still goes on to the
// next one.
bool OrdresListes(tx::engine::KeyValues valeurs) {
    struct Restriction {
        uint32_t table;
        const char* variable;
        bool firstSegmentOnly; // of the first key, after the status
        bool rewrittenWhole;   // by the upgrade's rewrite of every item
    };
    static constexpr Restriction kRestrictions[] = {
        {tx::rec::Article::kTable, "Statut", false, true},
        {tx::rec::Fourn::kTable, "Etat", true, false}};
    const bool parEcritures = valeurs == tx::engine::KeyValues::ByNextWrites;
    struct Answer final : EIxINotify {
        void OnDone(const EIxIndex&) override { done = true; }
        void OnError(const EIxIndex&, int) override { done = false; }
        // Starts false, so an indexer that reports nothing counts as a failure.
        bool done = false;
    };
    bool made = true;
    for (const Restriction& r : kRestrictions) {
        // Key values left to later writes are complete only if every record is written again.
        // Other tables are passed over here without counting as a failure, and need a call in the
        // other mode.
        if (parEcritures && !r.rewrittenWhole)
            continue;
        GDataTable table(int(r.table));
        EIxIndexSet present;
        const DVariable* status =
            table.GetRubric() != nullptr ? table.GetRubric()->FindVariable(r.variable) : nullptr;
        // The status field leads the new index and the first existing index supplies the rest, so
        // both must be there before front() is called.
        if (status == nullptr || !EIxBtrvFile(table).Read(present) || present.Count() == 0) {
            made = false;
            continue;
        }
        EIxIndex wanted;
        wanted.Add(EIxSegment::Of(*status, 0, kListSegmentLength));
        // Leaving out what is already wanted keeps the status from appearing twice. If the first
        // index is A, status, B, items get status, A, B, while a table limited to the first
        // segment gets status, A.
        const EIxIndex rest = present.Indexes().front().GetSegmentsNotIn(wanted);
        for (int i = 0; i < rest.Count() && !(r.firstSegmentOnly && i > 0); ++i)
            wanted.Add(rest.Segments()[size_t(i)]);
        Answer answer;
        EIxIndexer indexer(&answer, table);
        indexer.Get(wanted, valeurs);
        indexer.Deliver();
        // The answer is read after Deliver, once the indexer has reported. When values come with
        // later writes, there are none to fill in now.
        made = made && answer.done && (parEcritures || table.MakeMissingKeyValues());
    }
    return made;
}

void ChargeListesDossier() {
    CPays().LoadListePays();
    CDepot().LoadListeDepots();
}

void SuivreSociete(SuiviSociete suivi) {
    Suivis().push_back(std::move(suivi));
}

void ChargeArticleSociete(const CSociete& societe) {
    // The list must be loaded first, because CodesDepots reads it from AppTables; in the other
    // order Charge would get the previous codes.
    CDepot().LoadListeDepots();
    ArticleSociete::Get().Charge(societe.GetBuffer(), CodesDepots());
}

void SuivreListeDepots() {
    // Copies the codes from the list in memory without reading the table, so a changed list must
    // be loaded before this call.
    ArticleSociete::Get().depots = CodesDepots();
}

void SocieteChangee(const CSociete& societe) {
    // Followers are called in the order they registered. One must not call SuivreSociete from
    // inside its call, as a growing vector would invalidate this loop.
    for (const SuiviSociete& suivi : Suivis())
        suivi(societe);
}

int32_t LitDossierRecord(EDataTable& record) {
    auto* societe = dynamic_cast<CSociete*>(&record);
    // Only a CSociete has the special read and the followers; another record type just gets its
    // first record.
    if (societe == nullptr)
        return record.GetFirst();
    const int32_t pos = societe->ReadSociete();
    if (pos >= 0) {
        // The item settings are refreshed before the followers run, so they find the new company's
        // values. After a failed read neither happens and the previous values stay.
        ChargeArticleSociete(*societe);
        SocieteChangee(*societe);
    }
    return pos;
}

// Only stores the functions; nothing is read or written until the opening sequence runs a step. A
// step answers true for success, so the load steps, which have no result to pass on, always answer
// true.
void RegisterDossierTables(tx::dossier::UpgradeSteps& steps) {
    DossierApp::SetDossierRecordReader(LitDossierRecord);
    steps.Register(UpgradeStep::CleanStaleLocks, [] {
        CLock locks;
        // The first result is kept in a variable so that the second cleanup runs even when the
        // first fails; a plain && of the two calls would skip it.
        const bool documents = locks.DeleteStale();
        return CLockRecord::DeleteLocksPoste() && documents;
    });
    steps.Register(UpgradeStep::InsertStatutsDefaut, [] { return CStatut().CreeStatutsFixes(); });
    steps.Register(UpgradeStep::RebuildAgendaIndexes, IndexesAgenda);
    steps.Register(UpgradeStep::BuildListOrders, [] { return OrdresListes(); });
    steps.Register(UpgradeStep::PrepareListOrders,
                   [] { return OrdresListes(tx::engine::KeyValues::ByNextWrites); });
    steps.Register(UpgradeStep::LoadListes, [] {
        ChargeListesDossier();
        return true;
    });
    steps.Register(UpgradeStep::LoadListeDevises, [] {
        CDevises().LoadListeDevises();
        return true;
    });
    steps.RegisterNumber(UpgradeStep::GetNumTextePied, [](int32_t& number) {
        number = CTextes().GetNumTextePied();
        // A text number of 0 means that there is none, and the step then fails.
        return number != 0;
    });
    // This workstation's connection to the dossier, under the current user.
    steps.Register(UpgradeStep::RegisterConnexion,
                   [] { return CConnexions().RegisterConnexion() >= 0; });
    steps.Register(UpgradeStep::UnregisterConnexion,
                   [] { return CConnexions().UnregisterConnexion() >= 0; });
}

} // namespace tx::tables
