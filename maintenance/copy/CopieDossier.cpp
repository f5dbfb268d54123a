// The dossier copy engine: its run, the common copy of a table and the removal of unused
// records (see CopieDossier.h).
#include "maintenance/copy/CopieDossier.h"

#include "core/ResourceText.h"
#include "dictionary/rec/ArbreRepartition.h"
#include "dictionary/rec/Article.h"
#include "dictionary/rec/Client.h"
#include "dictionary/rec/Collection.h"
#include "dictionary/rec/CombiGammes.h"
#include "dictionary/rec/FamCli.h"
#include "dictionary/rec/Famille.h"
#include "dictionary/rec/FamilleFourn.h"
#include "dictionary/rec/Fourn.h"
#include "dictionary/rec/Representant.h"
#include "dictionary/rec/Societe.h"
#include "dossier/DossierApp.h"
#include "dossier/EEventLog.h"
#include "dossier/GDataTable.h"
#include "maintenance/copy/CopieRegles.h"
#include "platform/engine/ESchema.h"
#include "platform/engine/Session.h"
#include "platform/engine/Status.h"
#include "resources/StringIds.h"
#include "tables/company/CSociete.h"
#include "tables/items/CGamme.h"

#include <cstring>
#include <iterator>

namespace {

namespace ids = tx::res::ids;
using tx::core::ResourceText;
using tx::engine::Session;

constexpr const char* kCopieEvenement = "RAD";
// The company record's two rate tables: ten entries of 73 bytes each.
constexpr uint32_t kTauxTaille = 730;
// Byte offsets into the company record. The two tables touch: the first covers 56 to 785, and 56 +
// 730 = 786 is where the second starts, ending at 1515. A change to the size or to one offset must
// keep them from overlapping.
constexpr uint32_t kTauxTVA = 56;
constexpr uint32_t kTauxTPF = 786;

// Looks the table up in the dictionary of the current schema. Null when no schema is current, when
// it has no dictionary, or when the number is unknown to it.
const DRubricTable* TableOuverte(uint32_t number) {
    const ESchema* schema = ESchema::Current();
    return schema != nullptr && schema->GetDico() != nullptr ? schema->GetDico()->GetTable(number)
                                                             : nullptr;
}

} // namespace

// Takes the first unique key in the dictionary's order. The fallback 0 is also a real key number,
// so a caller that depends on uniqueness must still test the key it gets, as CopieParPrefixe does.
int CleRechercheCopie(const DRubricTable& table) {
    for (const auto& key : table.GetKeys())
        if (key->IsUnique())
            return key->GetNumber();
    return 0;
}

CopieDossier::CopieDossier(CopieOptions& options, const CopieSource& source, CopieVue& vue)
    : m_options(options), m_source(source), m_vue(vue) {}

// Empty when the table cannot be found in the current schema; the step is then listed and
// announced with an empty title.
Chaine CopieDossier::TitreCollections() {
    const DRubricTable* table = TableOuverte(tx::rec::Collection::kTable);
    return table != nullptr ? table->GetHeader() : Chaine();
}

// Builds the full list shown before the run, whatever the options. The texts come from the same
// resource ids that Courante announces later, so a new step needs its id here as well as in the
// code that runs it.
std::vector<Chaine> CopieDossier::Etapes(const Chaine& collections) {
    std::vector<Chaine> labels;
    for (const uint32_t id : {ids::kCopyStepPreferences,
                              ids::kCopyStepTaxes,
                              ids::kCopyStepCustomers,
                              ids::kCopyStepItems,
                              ids::kCopyStepSuppliers,
                              ids::kCopyStepPostcodes,
                              ids::kCopyStepPaymentMethods,
                              ids::kCopyStepBanks,
                              ids::kCopyStepItemFamilies,
                              ids::kCopyStepCustomerFamilies,
                              ids::kCopyStepSupplierFamilies,
                              ids::kCopyStepRepresentatives,
                              ids::kCopyStepUnits,
                              ids::kCopyStepDiscountCodes,
                              ids::kCopyStepShippingCosts,
                              ids::kCopyStepLocations,
                              ids::kCopyStepFilters,
                              ids::kCopyStepTexts,
                              ids::kPurgeStepSales,
                              ids::kPurgeStepPurchases,
                              ids::kPiecesDeStock,
                              ids::kCopyStepCustomerPayments,
                              ids::kCopyStepSupplierPayments,
                              ids::kCopyStepDeclarations,
                              ids::kCopyStepActions,
                              ids::kCopyStepDeclarationTables,
                              ids::kCopyStepPromotions,
                              ids::kCopyStepPriceGrids,
                              ids::kCopyStepDealCodes,
                              ids::kCopyStepObjects,
                              ids::kCopyStepPeriodicInvoicing,
                              ids::kCopyStepOtherContacts,
                              ids::kCopyStepClassification,
                              ids::kCopyStepWarehouses})
        labels.push_back(ResourceText(id));
    // The collections have no resource id for their label, since their title comes from the
    // dossier's dictionary. The caller passes it in, which splits the list of ids in two.
    labels.push_back(collections);
    for (const uint32_t id :
         {ids::kCopyStepRanges, ids::kCopyStepRangeCombinations, ids::kCopyStepUnusedItems,
          ids::kCopyStepUnusedCustomers, ids::kCopyStepUnusedSuppliers,
          ids::kCopyStepUnusedRepresentatives, ids::kCopyStepUnusedItemFamilies,
          ids::kCopyStepUnusedCustomerFamilies, ids::kCopyStepUnusedSupplierFamilies})
        labels.push_back(ResourceText(id));
    return labels;
}

// Runs the whole copy as one transaction. The steps report failure or a stop by returning false,
// and either one undoes everything written, including the removals.
bool CopieDossier::RecopieDossier() {
    m_vue.ListeEtapes(Etapes(TitreCollections()));
    if (Session::Get().Begin() != tx::engine::kOk)
        return false;
    bool done = Etapes() && !m_stop;
    // The log entry goes with the copy: both or neither.
    if (done)
        done = AddEventLog(kCopieEvenement, m_evenement, Chaine(), false);
    // The cached tables are closed before the transaction ends, on success and on failure alike.
    // Pointers obtained from Source or Cible are dead from here on.
    m_sources.clear();
    m_cibles.clear();
    if (done && Session::Get().Commit() == tx::engine::kOk)
        return true;
    // Also reached when Commit itself fails. The rollback restores the tables but not the counters
    // already raised in m_options, so they mean something only when this method returns true.
    Session::Get().Rollback();
    return false;
}

void CopieDossier::Courante(uint32_t label) {
    m_vue.EtapeCourante(ResourceText(label));
}

// Called once per record by the long walks. The stop is latched in m_stop: once seen, each later
// call returns false too, and the callers unwind up to the rollback.
bool CopieDossier::Avance() {
    m_vue.Avance();
    if (m_vue.Arrete())
        m_stop = true;
    return !m_stop;
}

// The order matters and the first false ends the chain. Master data is copied on both sides of the
// documents, and the removals come last so that they examine the tables as the copy has left them.
bool CopieDossier::Etapes() {
    return CopieSociete() && EtapesBase(EtapesCopieAvantPieces(), false) && EtapesPieces() &&
           EtapesBase(EtapesCopieApresPieces(), true) && CopieCollections() && CopieGammes() &&
           EtapesSuppression();
}

// Runs a table of steps, each enabled by its condition or by the optional second one. With journal
// false the steps run in the same way but leave no trace in the event text.
bool CopieDossier::EtapesBase(const std::vector<EtapeCopieBase>& etapes, bool journal) {
    for (const EtapeCopieBase& etape : etapes) {
        Courante(etape.label);
        // A step that is switched off has already been announced as current, but it is not marked
        // as done.
        if (!(m_options.*etape.condition) &&
            !(etape.orCondition != nullptr && m_options.*etape.orCondition))
            continue;
        // Each entry ends with a separator; EtapesSuppression cuts the last one before it starts
        // its own list.
        if (journal)
            m_evenement += ResourceText(etape.label) + ", ";
        for (const RegleTable& regle : etape.tables)
            if (!CopieTable(regle))
                return false;
        // The optional extra action runs after the step's tables, so it can count on their records
        // being in place. Its failure fails the whole copy.
        if (etape.then != nullptr && !(this->*etape.then)())
            return false;
        m_vue.EtapeFaite();
    }
    return true;
}

// The collections, under the title the dossier gives their table.
bool CopieDossier::CopieCollections() {
    const Chaine title = TitreCollections();
    // Announced directly because Courante only takes a resource id.
    m_vue.EtapeCourante(title);
    if (!m_options.CopieCollections)
        return true;
    m_evenement += title + ", ";
    if (!CopieTable({tx::rec::Collection::kTable, &CopieOptions::NbCollections}))
        return false;
    m_vue.EtapeFaite();
    return true;
}

// The company record is written, not inserted: the rates, the rest of it, or both.
bool CopieDossier::CopieSociete() {
    const bool taux = m_options.CopieTaux != 0;
    const bool preferences = m_options.CopiePreferences != 0;
    if (!taux && !preferences)
        return true;
    // A source without this table changes nothing and is not an error; the steps are still marked
    // as done below.
    if (EDataTable* source = Source(tx::rec::Societe::kTable)) {
        for (int32_t pos = source->GetFirst(); pos >= 0; pos = source->GetNext()) {
            // The open dossier's own company record is read first, then changed in its buffer and
            // written back. What is not overwritten therefore keeps its present value.
            CSociete company;
            if (company.ReadSociete() < 0)
                continue;
            unsigned char* out = company.GetBuffer();
            const unsigned char* in = source->GetBuffer();
            // This must come before the preferences block, which saves the rates found in the
            // buffer at that moment. With both options on, the saved rates are already the
            // source's; with preferences alone, they are the open dossier's own.
            if (taux)
                for (const uint32_t at : {kTauxTVA, kTauxTPF})
                    std::memcpy(out + at, in + at, kTauxTaille);
            if (preferences) {
                // Everything but the rates comes from the source: the rates stay as they are now.
                constexpr uint32_t kRates[] = {kTauxTVA, kTauxTPF};
                // Holds both rate tables, 2 x 730 bytes, while the whole record is overwritten.
                unsigned char kept[std::size(kRates)][kTauxTaille];
                for (size_t i = 0; i < std::size(kRates); ++i)
                    std::memcpy(kept[i], out + kRates[i], kTauxTaille);
                // The shorter of the two record lengths bounds the copy, so it neither reads past
                // the source record nor writes past the target. If the target is longer, its last
                // bytes keep their values.
                std::memcpy(out, in,
                            std::min(company.GetRubric()->GetRecordLength(),
                                     source->GetRubric()->GetRecordLength()));
                for (size_t i = 0; i < std::size(kRates); ++i)
                    std::memcpy(out + kRates[i], kept[i], kTauxTaille);
            }
            if (company.Update() < 0)
                return false;
            // Counted only once the record has been written; the summary relies on these figures.
            m_options.PreferencesCopiees += preferences ? 1 : 0;
            m_options.TauxCopies += taux ? 1 : 0;
        }
    }
    if (taux) {
        Courante(ids::kCopyStepTaxes);
        m_vue.EtapeFaite();
    }
    if (preferences) {
        Courante(ids::kCopyStepPreferences);
        m_vue.EtapeFaite();
    }
    return true;
}

// Copies the range tables level by level, then the trees with their combinations. One option
// governs both steps, and one entry in the event text stands for both.
bool CopieDossier::CopieGammes() {
    Courante(ids::kCopyStepRanges);
    if (!m_options.CopieGammes)
        return true;
    m_evenement += ResourceText(ids::kCopyStepRanges) + ", ";
    // Levels count from 1. A level whose table number is 0 has no table and is skipped.
    for (int level = 1; level <= NbNiveauxGammes(); ++level)
        if (const uint32_t table = GetAcceleratorGamme(level);
            table != 0 && !CopieTable({table, &CopieOptions::NbGammes, true}))
            return false;
    m_vue.EtapeFaite();
    Courante(ids::kCopyStepRangeCombinations);
    // The combinations are dependants of the trees: the tree's key 0 is the prefix that selects
    // them. They are therefore copied only for a tree that has just been inserted, and a tree
    // passed over brings none.
    const RegleTable arbres{
        tx::rec::ArbreRepartition::kTable,
        &CopieOptions::NbCombiGammes,
        false,
        nullptr,
        {{tx::rec::CombiGammes::kTable,
          [](const DRubricTable&, const DRubricTable& parent, const unsigned char* record) {
              return KeyBytes(parent, 0, record);
          }}}};
    if (!CopieTable(arbres))
        return false;
    m_vue.EtapeFaite();
    return true;
}

// Carries over two classification settings only, leaving the rest of the company record alone. A
// missing source table or an unreadable record means nothing to do and returns true; only a failed
// update stops the copy.
bool CopieDossier::CopieReglagesClassification() {
    EDataTable* source = Source(tx::rec::Societe::kTable);
    if (source == nullptr || source->GetFirst() < 0)
        return true;
    CSociete company;
    if (company.ReadSociete() < 0)
        return true;
    const tx::rec::Societe from(source->GetBuffer());
    company.Rec().SetModeStatutsClient(from.ModeStatutsClient());
    company.Rec().SetStatutsFixesAussi(from.StatutsFixesAussi());
    return company.Update() >= 0;
}

// Opens a source table on first use and keeps it. A failed open is cached as null, so it is not
// tried again. The map owns the object, and its callers share one cursor: each must set its own
// position, key and range before walking.
EDataTable* CopieDossier::Source(uint32_t table) {
    auto found = m_sources.find(table);
    if (found == m_sources.end())
        found = m_sources.emplace(table, m_source.Open(table)).first;
    return found->second.get();
}

// Same caching for the open dossier's tables, by number and placement together. Placement 0 goes
// through AllocTable, while other placements get a plain GDataTable.
EDataTable* CopieDossier::Cible(uint32_t table, int placement) {
    auto found = m_cibles.find({table, placement});
    if (found == m_cibles.end()) {
        std::unique_ptr<EDataTable> opened =
            placement == 0 ? DossierApp::AllocTable(table)
                           : std::make_unique<GDataTable>(int(table), nullptr, placement, 0, false);
        // A table that did not open is stored as null, so callers have a single test to make.
        if (opened != nullptr && !opened->IsOpen())
            opened.reset();
        found = m_cibles.emplace(std::pair{table, placement}, std::move(opened)).first;
    }
    return found->second.get();
}

// Tells whether the open dossier already holds a record with the same key as the given buffer. A
// negative key means the first unique one. The buffer must already be in the layout of the
// record's own rubric, from which the key bytes are built.
bool CopieDossier::Present(uint32_t table, const EDataTable& record, int key, int placement) {
    const DRubricTable& rubric = *record.GetRubric();
    if (key < 0)
        key = CleRechercheCopie(rubric);
    const std::string bytes = KeyBytes(rubric, key, record.GetBuffer());
    // A separate object does the search, so the record waiting in the target's buffer is not
    // overwritten by the one found.
    GDataTable probe(int(table), nullptr, placement, 0, false);
    return probe.GetEqual(key, bytes.data(), int(bytes.size())) >= 0;
}

// The qualified call bypasses any Insert overridden by the table's class and writes the record as
// it is; the other goes through the virtual one.
bool CopieDossier::Insere(EDataTable& target, bool classInsert) {
    return (classInsert ? target.Insert() : target.EDataTable::Insert()) >= 0;
}

// Copies one table by its rule: each source record is looked up, prepared, inserted and followed
// by its dependants. Of 5 records, with 2 already present and 1 refused by the preparation, 2 are
// inserted and counted, while the progress advances 5 times.
bool CopieDossier::CopieTable(const RegleTable& regle) {
    // The walk needs a source object of its own: the dependants reuse the cached ones.
    std::unique_ptr<EDataTable> source = m_source.Open(regle.table, regle.placement);
    EDataTable* target = Cible(regle.table, regle.placement);
    // A table missing on either side is skipped without failing the copy.
    if (source == nullptr || target == nullptr)
        return true;
    source->SetCurKey(0);
    // With a prefix, only the source records whose key 0 begins with it are walked. Its length is
    // passed along with the bytes.
    if (!regle.sourcePrefix.empty())
        source->SetKeyRange(0, regle.sourcePrefix.data(), int(regle.sourcePrefix.size()), nullptr,
                            0);
    m_vue.MontreProgression(true);
    m_vue.Etendue(source->GetNbDatas(true));
    for (int32_t pos = source->GetFirst(); pos >= 0; pos = source->GetNext()) {
        if (!Avance())
            return false;
        // The copy into the target's layout comes before the lookup, because Present builds the
        // key from the target's buffer.
        CopyBufferFrom(*target, *source);
        // A record already present keeps the open dossier's version, and its dependants are not
        // copied either. The lookup uses the key as it came from the source, before the
        // preparation can change it.
        if (regle.lookupKey != kNoLookup &&
            Present(regle.table, *target, regle.lookupKey, regle.placement))
            continue;
        // The preparation may alter the target's buffer or refuse the record. A refusal skips this
        // record only.
        if (regle.prepare && !regle.prepare(m_options, *target, *source))
            continue;
        if (!Insere(*target, regle.classInsert))
            return false;
        // Dependants are sought by the source's record, not the target's, since the preparation
        // may have changed the target.
        if (!CopieDependants(regle, *source))
            return false;
        ++(m_options.*regle.counter);
    }
    return true;
}

// Copies the records that belong to one owner just inserted. A dependant without a condition is
// always considered; otherwise its option must be on.
bool CopieDossier::CopieDependants(const RegleTable& regle, const EDataTable& parent) {
    for (const Dependant& dependant : regle.dependants) {
        if (dependant.condition != nullptr && !(m_options.*dependant.condition))
            continue;
        const EDataTable* target = Cible(dependant.table);
        if (target == nullptr)
            continue;
        const std::string prefix =
            dependant.prefix(*target->GetRubric(), *parent.GetRubric(), parent.GetBuffer());
        // An empty prefix would not tie the walk to this owner, so nothing is copied for it.
        if (!prefix.empty() && !CopieParPrefixe(dependant.table, dependant.key, prefix))
            return false;
    }
    return true;
}

// Copies the source records whose key begins with the prefix. It goes one level deep, raises no
// counter and does not call Avance, so a stop asked for meanwhile waits for the next record of a
// walk that does.
bool CopieDossier::CopieParPrefixe(uint32_t table, int key, const std::string& prefix,
                                   const Preparation& prepare) {
    EDataTable* source = Source(table);
    EDataTable* target = Cible(table);
    if (source == nullptr || target == nullptr)
        return true;
    // The source object is shared between calls, so the key and range left by the previous owner
    // must be replaced each time.
    source->SetCurKey(key);
    source->SetKeyRange(key, prefix.data(), int(prefix.size()), nullptr, 0);
    // CleRechercheCopie may return 0 for want of a unique key, hence the IsUnique test below:
    // looking up by a shared key would find the owner's first record and drop the others.
    const DKey* identity = target->GetRubric()->GetKey(CleRechercheCopie(*target->GetRubric()));
    for (int32_t pos = source->GetFirst(); pos >= 0; pos = source->GetNext()) {
        CopyBufferFrom(*target, *source);
        // Records under a key that is not unique all go with their owner.
        if (identity != nullptr && identity->IsUnique() && Present(table, *target))
            continue;
        if (prepare && !prepare(m_options, *target, *source))
            continue;
        if (!Insere(*target, true))
            return false;
    }
    return true;
}

bool CopieDossier::EtapesSuppression() {
    // The event text so far ends with the list of copied steps. Its last separator must go now,
    // before the line break hides it from the test on the last two characters.
    CoupeDerniereVirgule();
    m_evenement += "\r\n";
    m_evenement += ResourceText(ids::kCopyEventRemovals);
    m_evenement += "\r\n";
    using O = CopieOptions;
    // One row per kind of record: the table to scan, the option that asks for it, the counter to
    // raise and the label to announce. A new row also needs its label in the list built by Etapes.
    struct Suppression {
        uint32_t table;
        uint8_t O::*flag;
        int32_t O::*counter;
        uint32_t label;
    };
    // Items before item families, parties before their families: a family whose last member
    // goes in this run goes too.
    static constexpr Suppression kSuppressionsCopie[] = {
        {tx::rec::Article::kTable, &O::SupprArticles, &O::NbArticlesSuppr,
         ids::kCopyStepUnusedItems},
        {tx::rec::Client::kTable, &O::SupprClients, &O::NbClientsSuppr,
         ids::kCopyStepUnusedCustomers},
        {tx::rec::Fourn::kTable, &O::SupprFournisseurs, &O::NbFournisseursSuppr,
         ids::kCopyStepUnusedSuppliers},
        {tx::rec::Representant::kTable, &O::SupprCommerciaux, &O::NbCommerciauxSuppr,
         ids::kCopyStepUnusedRepresentatives},
        {tx::rec::Famille::kTable, &O::SupprFamillesArticles, &O::NbFamillesArticlesSuppr,
         ids::kCopyStepUnusedItemFamilies},
        {tx::rec::FamCli::kTable, &O::SupprFamillesClients, &O::NbFamillesClientsSuppr,
         ids::kCopyStepUnusedCustomerFamilies},
        {tx::rec::FamilleFourn::kTable, &O::SupprFamillesFourn, &O::NbFamillesFournSuppr,
         ids::kCopyStepUnusedSupplierFamilies},
    };
    for (const Suppression& s : kSuppressionsCopie) {
        Courante(s.label);
        if (m_options.*s.flag) {
            m_evenement += ResourceText(s.label);
            m_evenement += ", ";
            if (!SupprimeNonUtilises(s.table, m_options.*s.counter))
                return false;
        }
        // Marked as done even when the option is off, unlike the steps of EtapesBase.
        m_vue.EtapeFaite();
    }
    // If no removal was asked for, the text ends with the heading's line break and this changes
    // nothing.
    CoupeDerniereVirgule();
    return true;
}

// Tries each record of the table and deletes those that CanDeleteRecord accepts. A refusal or a
// failed delete leaves the record in place and does not fail the copy.
bool CopieDossier::SupprimeNonUtilises(uint32_t table, int32_t& counter) {
    std::unique_ptr<EDataTable> opened = DossierApp::AllocTable(table);
    // CanDeleteRecord and DeleteOne are called through GDataTable, so an object of another class
    // is skipped. The cast of a null pointer gives null, which covers a failed allocation too.
    auto* records = dynamic_cast<GDataTable*>(opened.get());
    if (records == nullptr || !records->IsOpen())
        return true;
    records->SetKeyRange(0, nullptr, 0, nullptr, 0);
    m_vue.MontreProgression(true);
    m_vue.Etendue(records->GetNbDatas(true));
    // BeginDelete and EndDelete must stay paired. That is why a stop leaves the loop with break
    // rather than return; the last line then reports it as false, which leads to the rollback.
    records->BeginDelete();
    for (int32_t pos = records->GetFirst(); pos >= 0; pos = records->GetNext()) {
        if (!Avance())
            break;
        // Silent: no window, so a refusal shows nothing.
        Chaine reason;
        if (records->CanDeleteRecord(nullptr, &reason) && records->DeleteOne())
            ++counter;
    }
    records->EndDelete();
    return !m_stop;
}

// Formats one label with its two dates through a resource text. The temporary strings behind the
// c_str() pointers live until the call ends, so the call must stay a single expression.
Chaine CopieDossier::Periode(uint32_t label, const sDate& from, const sDate& to) const {
    Chaine text;
    text.FormatRes(ids::kCopyEventPeriod, ResourceText(label).c_str(),
                   from.DateToString(kCopieDateStyle).c_str(),
                   to.DateToString(kCopieDateStyle).c_str());
    return text;
}

// Only a list's own separator goes: a comma elsewhere (in the source's folder) stays.
void CopieDossier::CoupeDerniereVirgule() {
    const int length = m_evenement.GetLength();
    // Both characters must match before anything is cut. "A, B, " has length 6: positions 4 and 5
    // hold the comma and the space, and the first 4 characters, "A, B", are kept. The length test
    // keeps the index from going negative on a short text.
    if (length >= 2 && m_evenement[length - 2] == ',' && m_evenement[length - 1] == ' ')
        m_evenement = m_evenement.Left(length - 2);
}
