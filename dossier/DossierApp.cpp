// The table factory, the dossier-level objects and the check of every table at opening.
#include "dossier/DossierApp.h"

#include "dictionary/rec/Adresses.h"
#include "dictionary/rec/Affaire.h"
#include "dictionary/rec/AnalytiquesCompta.h"
#include "dictionary/rec/ArbreRepartition.h"
#include "dictionary/rec/ArtDepot.h"
#include "dictionary/rec/ArtFourn.h"
#include "dictionary/rec/ArtInventaire.h"
#include "dictionary/rec/ArtMaster.h"
#include "dictionary/rec/ArtReappro.h"
#include "dictionary/rec/Article.h"
#include "dictionary/rec/Banque.h"
#include "dictionary/rec/BaremeEcoMobilier.h"
#include "dictionary/rec/CNC8.h"
#include "dictionary/rec/CalendarEvents.h"
#include "dictionary/rec/CalendarIndexes.h"
#include "dictionary/rec/CalendarReccurencePatterns.h"
#include "dictionary/rec/Client.h"
#include "dictionary/rec/Collection.h"
#include "dictionary/rec/Composant.h"
#include "dictionary/rec/CondLiv.h"
#include "dictionary/rec/Connexions.h"
#include "dictionary/rec/Contacts.h"
#include "dictionary/rec/DEEE.h"
#include "dictionary/rec/Depart.h"
#include "dictionary/rec/Depot.h"
#include "dictionary/rec/DepotUser.h"
#include "dictionary/rec/DeptCom.h"
#include "dictionary/rec/DescArt.h"
#include "dictionary/rec/Devises.h"
#include "dictionary/rec/EDEB.h"
#include "dictionary/rec/EchLink.h"
#include "dictionary/rec/EcheancesCompta.h"
#include "dictionary/rec/EcoMobilier.h"
#include "dictionary/rec/EcrituresCompta.h"
#include "dictionary/rec/EtatAffaire.h"
#include "dictionary/rec/EventLog.h"
#include "dictionary/rec/FAlerte.h"
#include "dictionary/rec/FPeriode.h"
#include "dictionary/rec/FactPeriode.h"
#include "dictionary/rec/FamCli.h"
#include "dictionary/rec/Famille.h"
#include "dictionary/rec/Filtres.h"
#include "dictionary/rec/Formule.h"
#include "dictionary/rec/Fourn.h"
#include "dictionary/rec/FraisPort.h"
#include "dictionary/rec/GEcheance.h"
#include "dictionary/rec/GTArtFam.h"
#include "dictionary/rec/GrilleTarifs.h"
#include "dictionary/rec/HistAction.h"
#include "dictionary/rec/HistDev.h"
#include "dictionary/rec/HistUser.h"
#include "dictionary/rec/HistoTransfertsCompta.h"
#include "dictionary/rec/ISVStock.h"
#include "dictionary/rec/Images.h"
#include "dictionary/rec/JlEnvoi.h"
#include "dictionary/rec/LDEB.h"
#include "dictionary/rec/LiensPieces.h"
#include "dictionary/rec/LigDesc.h"
#include "dictionary/rec/Ligne.h"
#include "dictionary/rec/LigneComp.h"
#include "dictionary/rec/Localisation.h"
#include "dictionary/rec/Lock.h"
#include "dictionary/rec/LockRecord.h"
#include "dictionary/rec/MAJArt.h"
#include "dictionary/rec/Memos.h"
#include "dictionary/rec/ModeRegl.h"
#include "dictionary/rec/ModeTransport.h"
#include "dictionary/rec/NAF.h"
#include "dictionary/rec/NatTrans.h"
#include "dictionary/rec/NumTemp.h"
#include "dictionary/rec/Objet.h"
#include "dictionary/rec/Paiement.h"
#include "dictionary/rec/PaiementID.h"
#include "dictionary/rec/Pays.h"
#include "dictionary/rec/Piece.h"
#include "dictionary/rec/PieceID.h"
#include "dictionary/rec/PieceTxt.h"
#include "dictionary/rec/ProgrammeFidelite.h"
#include "dictionary/rec/PromItem.h"
#include "dictionary/rec/Promo.h"
#include "dictionary/rec/Raccourcis.h"
#include "dictionary/rec/ReglementsCompta.h"
#include "dictionary/rec/Remise.h"
#include "dictionary/rec/RemiseGrille.h"
#include "dictionary/rec/Representant.h"
#include "dictionary/rec/StatArt.h"
#include "dictionary/rec/StatArtMaster.h"
#include "dictionary/rec/StatCli.h"
#include "dictionary/rec/StatCollection.h"
#include "dictionary/rec/StatEch.h"
#include "dictionary/rec/StatFamArt.h"
#include "dictionary/rec/StatFamCli.h"
#include "dictionary/rec/StatFamFrn.h"
#include "dictionary/rec/StatFrn.h"
#include "dictionary/rec/Statut.h"
#include "dictionary/rec/Strat.h"
#include "dictionary/rec/TableauBord.h"
#include "dictionary/rec/Textes.h"
#include "dictionary/rec/Unite.h"
#include "dictionary/rec/Villes.h"
#include "dossier/AppContext.h"
#include "dossier/GDataTable.h"
#include "platform/dictionary/DDico.h"
#include "platform/engine/Status.h"

#include <iterator>

using namespace tx::dossier;

namespace {

// What the factory knows of one table number: how to make its object, and whether that maker
// counts only while the accounting link is on.
struct TableClass {
    DossierApp::TableMaker make;
    bool accountingOnly;
};

// The map is built on the first call, so a registration made during static initialisation of
// another source file finds it ready. It is shared by every DossierApp of the process.
std::map<uint32_t, TableClass>& TableClasses() {
    static std::map<uint32_t, TableClass> classes;
    return classes;
}

// Built on first use like the map above. It stays empty until SetDossierRecordReader is called,
// which ReadDossierRecord tests for.
DossierApp::RecordReader& DossierRecordReader() {
    static DossierApp::RecordReader read;
    return read;
}

// The order in which the tables of the dossier's data folder are opened (the strategies
// twice); the numbers left are tables without a record view.
constexpr uint32_t kDataTables[] = {tx::rec::CalendarEvents::kTable,
                                    tx::rec::CalendarReccurencePatterns::kTable,
                                    tx::rec::CalendarIndexes::kTable,
                                    tx::rec::ArtDepot::kTable,
                                    tx::rec::ArtFourn::kTable,
                                    tx::rec::Article::kTable,
                                    tx::rec::Banque::kTable,
                                    tx::rec::EchLink::kTable,
                                    tx::rec::DEEE::kTable,
                                    tx::rec::EcoMobilier::kTable,
                                    tx::rec::BaremeEcoMobilier::kTable,
                                    tx::rec::RemiseGrille::kTable,
                                    tx::rec::ArtReappro::kTable,
                                    tx::rec::ArtMaster::kTable,
                                    16014,
                                    tx::rec::Affaire::kTable,
                                    tx::rec::Connexions::kTable,
                                    tx::rec::Collection::kTable,
                                    tx::rec::ArbreRepartition::kTable,
                                    tx::rec::EtatAffaire::kTable,
                                    tx::rec::EventLog::kTable,
                                    tx::rec::ProgrammeFidelite::kTable,
                                    tx::rec::Fourn::kTable,
                                    tx::rec::FPeriode::kTable,
                                    tx::rec::HistUser::kTable,
                                    tx::rec::HistAction::kTable,
                                    tx::rec::JlEnvoi::kTable,
                                    tx::rec::LigneComp::kTable,
                                    tx::rec::Localisation::kTable,
                                    tx::rec::Objet::kTable,
                                    tx::rec::PromItem::kTable,
                                    tx::rec::Promo::kTable,
                                    tx::rec::StatFrn::kTable,
                                    tx::rec::StatFamFrn::kTable,
                                    tx::rec::Paiement::kTable,
                                    tx::rec::PaiementID::kTable,
                                    tx::rec::NAF::kTable,
                                    tx::rec::CNC8::kTable,
                                    tx::rec::EDEB::kTable,
                                    tx::rec::LDEB::kTable,
                                    tx::rec::ModeTransport::kTable,
                                    tx::rec::NatTrans::kTable,
                                    tx::rec::CondLiv::kTable,
                                    tx::rec::Client::kTable,
                                    tx::rec::Composant::kTable,
                                    tx::rec::Contacts::kTable,
                                    tx::rec::DescArt::kTable,
                                    tx::rec::Depart::kTable,
                                    tx::rec::Depot::kTable,
                                    tx::rec::DeptCom::kTable,
                                    tx::rec::Famille::kTable,
                                    tx::rec::FamCli::kTable,
                                    tx::rec::Formule::kTable,
                                    tx::rec::FraisPort::kTable,
                                    tx::rec::FactPeriode::kTable,
                                    tx::rec::GEcheance::kTable,
                                    tx::rec::GTArtFam::kTable,
                                    tx::rec::GrilleTarifs::kTable,
                                    tx::rec::Images::kTable,
                                    tx::rec::PieceTxt::kTable,
                                    tx::rec::LiensPieces::kTable,
                                    tx::rec::Ligne::kTable,
                                    tx::rec::LigDesc::kTable,
                                    tx::rec::Lock::kTable,
                                    tx::rec::LockRecord::kTable,
                                    tx::rec::Memos::kTable,
                                    tx::rec::ModeRegl::kTable,
                                    tx::rec::Pays::kTable,
                                    tx::rec::Piece::kTable,
                                    tx::rec::PieceID::kTable,
                                    tx::rec::Raccourcis::kTable,
                                    2079,
                                    tx::rec::Remise::kTable,
                                    tx::rec::Representant::kTable,
                                    tx::rec::StatArt::kTable,
                                    tx::rec::StatArtMaster::kTable,
                                    tx::rec::StatCli::kTable,
                                    tx::rec::StatFamArt::kTable,
                                    tx::rec::StatFamCli::kTable,
                                    tx::rec::StatCollection::kTable,
                                    tx::rec::Adresses::kTable,
                                    tx::rec::Strat::kTable,
                                    tx::rec::FAlerte::kTable,
                                    tx::rec::StatEch::kTable,
                                    tx::rec::ArtInventaire::kTable,
                                    23213,
                                    tx::rec::Statut::kTable,
                                    tx::rec::Strat::kTable,
                                    tx::rec::ISVStock::kTable,
                                    tx::rec::TableauBord::kTable,
                                    tx::rec::Textes::kTable,
                                    tx::rec::Unite::kTable,
                                    tx::rec::Villes::kTable,
                                    tx::rec::DepotUser::kTable,
                                    tx::rec::AnalytiquesCompta::kTable,
                                    tx::rec::EcheancesCompta::kTable,
                                    tx::rec::EcrituresCompta::kTable,
                                    tx::rec::HistoTransfertsCompta::kTable,
                                    tx::rec::ReglementsCompta::kTable};
// Counts lines, not different tables: Strat is listed twice and counts for two. A line dropped or
// added by mistake stops the build, but a line replaced by another does not, so check the order by
// eye when editing the list.
static_assert(std::size(kDataTables) == 99);

// Temporary copies, in their order.
constexpr uint32_t kTempTables[] = {
    tx::rec::Ligne::kTable,     tx::rec::Piece::kTable,    tx::rec::Paiement::kTable,
    tx::rec::GEcheance::kTable, tx::rec::NumTemp::kTable,  tx::rec::Composant::kTable,
    tx::rec::Formule::kTable,   tx::rec::ArtFourn::kTable, tx::rec::LigneComp::kTable,
    tx::rec::MAJArt::kTable,    tx::rec::DeptCom::kTable,  tx::rec::Contacts::kTable};

} // namespace

// The three services are kept by reference and must outlive this object, since the destructor
// still uses the shell and the upgrade steps through ReleaseTables.
DossierApp::DossierApp(ShellServices& shell, DossierSettings& settings, UpgradeSteps& steps)
    : m_shell(shell), m_settings(settings), m_steps(steps) {}

// The tables go first, while the schema they were opened through still exists. The current schema
// is then cleared only if it is this object's own, so that no pointer to a destroyed schema
// remains and a schema set current by someone else is left alone.
DossierApp::~DossierApp() {
    ReleaseTables();
    if (ESchema::Current() == m_schema.get())
        ESchema::SetCurrent(nullptr);
}

// A second registration of the same number replaces the first. It affects later AllocTable calls
// only; objects already made keep their class.
void DossierApp::RegisterTableClass(uint32_t number, TableMaker make, bool accountingOnly) {
    TableClasses()[number] = TableClass{std::move(make), accountingOnly};
}

// The reader is shared by the whole process and the last one set wins. Setting an empty one brings
// back the plain GetFirst read.
void DossierApp::SetDossierRecordReader(RecordReader read) {
    DossierRecordReader() = std::move(read);
}

// Without a registered reader the record is simply the first one of the table. Either way the
// caller gets the status of the read that was made.
int32_t DossierApp::ReadDossierRecord(EDataTable& record) {
    return DossierRecordReader() ? DossierRecordReader()(record) : record.GetFirst();
}

// Makes a table object without opening any file. Number 0 gives null; any other number gives an
// object, of the registered class when it applies and otherwise a GDataTable built on the number.
std::unique_ptr<EDataTable> DossierApp::AllocTable(uint32_t number) {
    if (number == 0)
        return nullptr;
    auto it = TableClasses().find(number);
    // The link is read on every call, so the same number can give a different class once it
    // changes. For an accounting-only class, LienCompta at 0 leads to the GDataTable below and any
    // other value to the registered maker.
    const bool linked = AppContext::Get().LienCompta != 0;
    // Three cases fall through to the general class: no registration, an accounting-only class
    // without the link, and a maker that returns null.
    if (it != TableClasses().end() && (!it->second.accountingOnly || linked))
        if (std::unique_ptr<EDataTable> table = it->second.make())
            return table;
    return std::make_unique<GDataTable>(int(number));
}

// Takes the dossier down in a fixed order: its own objects, the connection's unregistration, the
// shell's objects, the open files, then the flags. It can be called again on an object already
// released, as the destructor does after an explicit release: the resets then find nothing to do
// and the unregistration is skipped.
void DossierApp::ReleaseTables() {
    m_filters.reset();
    m_societe.reset();
    m_infos.reset();
    // Run only for a dossier marked open, and before m_openFiles is emptied, so the step still has
    // the dossier's tables open. m_dossierOpen must therefore be cleared last; clearing it earlier
    // would skip the step.
    if (m_dossierOpen)
        m_steps.Run(UpgradeStep::UnregisterConnexion);
    m_shell.ReleaseDossierObjects();
    m_openFiles.clear();
    // These flags live in the context shared by the whole application, so they are reset here
    // along with the member flag to keep the two in agreement.
    AppContext& app = AppContext::Get();
    app.transactionOpen = 0;
    app.dossierOpen = 0;
    m_dossierOpen = false;
}

// Tells whether the file of one table can be opened. A number that the schema does not know, or
// that is not a table, has nothing to check and gives true; without a schema every number does. A
// table whose file is missing gives false.
bool DossierApp::CheckTableFile(uint32_t number) {
    DDicoBase* item = m_schema != nullptr ? m_schema->GetItem(number) : nullptr;
    // The cast of a null item is null, so the one test below covers an unknown number and an entry
    // of another kind.
    auto* table = dynamic_cast<DRubricTable*>(item);
    if (table == nullptr)
        return true;
    const Chaine path = m_schema->GetPathFile(*table, 1, "");
    // A local object, never added to m_openFiles, so the check leaves nothing behind in the list
    // of the dossier's open files.
    EDataTable file;
    // Stands as the answer when the path is empty or no file is there, since the opening is then
    // not tried.
    int result = tx::engine::kFileNotFound;
    if (!path.IsEmpty() && path.FileExists()) {
        // Read-only: a check never creates or changes a file.
        file.Open(table, path, 254, false, "");
        result = file.IsError();
    }
    return result == tx::engine::kOk;
}

// Opens one table and keeps it in m_openFiles. A negative placement asks for a temporary copy; the
// others select the location in GetPathFile, 0 being the dossier's data folder. On false,
// m_lastOpenStatus and m_lastOpenPath tell which file failed and why; a number that is not a table
// returns false without touching them.
bool DossierApp::OpenTableFile(uint32_t number, int placement) {
    DDicoBase* item = m_schema != nullptr ? m_schema->GetItem(number) : nullptr;
    if (item == nullptr)
        return true; // a table this dossier's dictionary does not have does not apply
    auto* table = dynamic_cast<DRubricTable*>(item);
    if (table == nullptr)
        return false;
    // Noted again at each table, before the opening is tried, so it is set even when that opening
    // fails; 0 means that no dictionary is loaded.
    m_dicoVersion = m_dico != nullptr ? m_dico->GetVersion() : 0;
    auto file = std::make_unique<EDataTable>();
    const Chaine path = m_schema->GetPathFile(*table, placement, nullptr);
    // The empty path is tested first, so Open is never called without a file name.
    if (path.IsEmpty() || !file->Open(table, path, placement < 0 ? EDataTable::kTemporaryOpen : 0,
                                      false, AppContext::Get().GetDataFilesOwnerName().c_str())) {
        // With an empty path the file object was never used and has no error of its own to give,
        // hence the bad-name status.
        m_lastOpenStatus = path.IsEmpty() ? tx::engine::kBadName : file->IsError();
        m_lastOpenPath = path;
        return false;
    }
    // The list owns the file until ReleaseTables empties it. Nothing looks for duplicates: Strat
    // enters twice from the data list, and Ligne enters once as data and once as a temporary copy.
    m_openFiles.push_back(std::move(file));
    return true;
}

// Opens everything in sequence and stops at the first failure with 0. The files opened until then
// stay in m_openFiles, so it is ReleaseTables that lets them go. The schema must be in place
// before the call.
int DossierApp::OpenTablesDossier(EFolder&) {
    m_shell.BuildReportLibrary();
    // Frees the former filters object before a new one is made, so the two never hold the file
    // together. The new object exists whatever the setting says, but stays unopened when KRInterne
    // is off.
    m_filters.reset();
    m_filters = std::make_unique<EDataTable>();
    // This opening is optional and does not decide the result: a dictionary without the Filtres
    // table is passed over, and a failed Open does not end the sequence. The opening of Filtres
    // that counts is the last one of this method.
    if (m_settings.ReadBool(SettingsRoot::Machine, "Settings", "KRInterne", false))
        if (auto* filters = m_schema->GetDico()->GetTable(tx::rec::Filtres::kTable))
            m_filters->Open(filters, m_schema->GetPathFile(*filters, 3, nullptr), 0, false,
                            AppContext::Get().GetDataFilesOwnerName().c_str());
    // A number that this dossier's dictionary lacks counts as opened, so an older dictionary with,
    // say, 95 of these 99 entries still gets through the loop with 95 files.
    for (uint32_t number : kDataTables)
        if (!OpenTableFile(number, 0))
            return 0;
    // Placement -1 makes OpenTableFile use the temporary mode. Tables such as Ligne and Piece are
    // in both lists, so their copies are opened beside the data files already in m_openFiles.
    for (uint32_t number : kTempTables)
        if (!OpenTableFile(number, -1))
            return 0;
    // These three lie outside the data folder, at placements 2 and 3. They are tried from left to
    // right and the first failure skips the rest, so the last status and path are those of the
    // table that failed.
    return OpenTableFile(tx::rec::Devises::kTable, 2) &&
                   OpenTableFile(tx::rec::HistDev::kTable, 2) &&
                   OpenTableFile(tx::rec::Filtres::kTable, 3)
               ? 1
               : 0;
}
