/*
 * Gathers what the lists need to know about each table: how to open it, its default layout, the
 * check before a deletion, where its code lies, and the windows and commands available on it. The
 * fixed part is kTables; a table without a row there is still opened, laid out and checked through
 * general rules. The variable part is a set of maps filled by the Register functions and read by
 * the matching Find functions, keyed by table number and, for commands, by command id too. A
 * search that finds nothing returns an empty function or null, which the callers test before using
 * it.
 */
#include "lists/program/ListTables.h"

#include "core/ResourceText.h"
#include "dictionary/rec/Adresses.h"
#include "dictionary/rec/Affaire.h"
#include "dictionary/rec/ArbreRepartition.h"
#include "dictionary/rec/ArtMaster.h"
#include "dictionary/rec/Article.h"
#include "dictionary/rec/Banque.h"
#include "dictionary/rec/BaremeEcoMobilier.h"
#include "dictionary/rec/CNC8.h"
#include "dictionary/rec/Client.h"
#include "dictionary/rec/Collection.h"
#include "dictionary/rec/CondLiv.h"
#include "dictionary/rec/Contacts.h"
#include "dictionary/rec/DEEE.h"
#include "dictionary/rec/Depart.h"
#include "dictionary/rec/DetailsEtatDevis.h"
#include "dictionary/rec/Devises.h"
#include "dictionary/rec/EcoMobilier.h"
#include "dictionary/rec/EtatAffaire.h"
#include "dictionary/rec/FamCli.h"
#include "dictionary/rec/Famille.h"
#include "dictionary/rec/FamilleFourn.h"
#include "dictionary/rec/Fourn.h"
#include "dictionary/rec/FraisPort.h"
#include "dictionary/rec/Gamme1.h"
#include "dictionary/rec/Gamme2.h"
#include "dictionary/rec/Gamme3.h"
#include "dictionary/rec/GrilleTarifs.h"
#include "dictionary/rec/HistoTransfertsCompta.h"
#include "dictionary/rec/Localisation.h"
#include "dictionary/rec/ModeRegl.h"
#include "dictionary/rec/ModeTransport.h"
#include "dictionary/rec/NAF.h"
#include "dictionary/rec/NatTrans.h"
#include "dictionary/rec/Objet.h"
#include "dictionary/rec/Pays.h"
#include "dictionary/rec/Piece.h"
#include "dictionary/rec/Promo.h"
#include "dictionary/rec/Raccourcis.h"
#include "dictionary/rec/Remise.h"
#include "dictionary/rec/Representant.h"
#include "dictionary/rec/Textes.h"
#include "dictionary/rec/Unite.h"
#include "dictionary/rec/Villes.h"
#include "documents/CPiece.h"
#include "dossier/DossierApp.h"
#include "dossier/GDataTable.h"
#include "lists/grid/ListeIni.h"
#include "platform/dictionary/DRubricTable.h"
#include "platform/ui/TaskDialog.h"
#include "resources/StringIds.h"
#include "tables/accounting/HistoriqueSupprimable.h"
#include "tables/items/CArtMaster.h"
#include "tables/items/CArticle.h"
#include "tables/items/CCollection.h"
#include "tables/items/CFamille.h"
#include "tables/items/CGamme.h"
#include "tables/items/EcoMobilier.h"
#include "tables/parties/CAdresses.h"
#include "tables/parties/CAffaire.h"
#include "tables/parties/CClient.h"
#include "tables/parties/CFamillesTiers.h"
#include "tables/parties/CFourn.h"

#include <algorithm>
#include <initializer_list>
#include <map>
#include <set>

namespace {

// Gives the constructors of the table classes one common signature, so that kTables can hold their
// addresses. Whether the table really opened is tested later, in OpenListTable.
template <class Table> std::unique_ptr<EDataTable> Open() {
    return std::make_unique<Table>();
}

// A table whose class has nothing a list needs.
template <uint32_t table> std::unique_ptr<EDataTable> OpenPlain() {
    // The table number is a template argument because the function stored in kTables takes no
    // parameter.
    return DossierApp::AllocTable(table);
}

// The table class's own check on its current record (its messages shown, or its reason left
// for the list of refusals).
bool TableCheck(EDataTable& table, CWnd* parent, Chaine& reason) {
    // An object that is not a GDataTable has no check to run, and its record may be deleted.
    auto* checked = dynamic_cast<GDataTable*>(&table);
    return checked == nullptr || checked->CanDeleteRecord(parent, &reason);
}

// A price grid has no check of its own: the user is warned that customers or customer families
// may use it, No by default.
bool CanDeleteGrilleTarifs(EDataTable& table, CWnd* parent, Chaine&) {
    const uint32_t length = table.GetRubric()->GetRecordLength();
    Chaine content;
    // The question names the grid by its code, taken from the table's current record: the caller
    // must have placed the table on the record to delete.
    content.FormatRes(
        tx::res::ids::kListGrilleTarifs,
        ListRecordCode(table.GetRubric()->GetAccelerator(), table.GetBuffer(), length).c_str());
    CXTPTaskDialog dialog(parent);
    dialog.SetMainInstruction(
        tx::core::ResourceText(tx::res::ids::kListGrilleTarifsAttention).c_str());
    dialog.SetContent(content.c_str());
    dialog.SetCommonButtons(TDCBF_YES_BUTTON | TDCBF_NO_BUTTON);
    dialog.SetMainIcon(TD_WARNING_ICON);
    dialog.SetDefaultButton(IDNO);
    // Only an explicit Yes allows the deletion; closing the dialog in another way refuses it. The
    // reason parameter is left unused, since the user gave the refusal and needs no explanation.
    return dialog.DoModal() == IDYES;
}

// Table numbers read by IsDeletedWithoutCard; 16967 and 27505 are numbers like the named ones.
constexpr uint32_t kDeletedWithoutCard[] = {
    tx::rec::EtatAffaire::kTable,          tx::rec::Objet::kTable,
    tx::rec::Raccourcis::kTable,           16967,
    tx::rec::DetailsEtatDevis::kTable,     27505,
    tx::rec::HistoTransfertsCompta::kTable};

// A row gives the table, the name of its list, its fallback columns, the function that opens it
// and its deletion check. A null name becomes "Listes/" followed by the dictionary name, and empty
// columns leave the choice to DefaultListLayout. The opening function is called without a test, so
// it must not be null; the check may be, as for the documents.
const ListTableInfo kTables[] = {
    {tx::rec::Client::kTable,
     "Listes/Clients",
     {"sCliCode", "sCliRaisonSoc", "CodePostalFact", "VilleFact"},
     &Open<CClient>,
     &TableCheck},
    {tx::rec::Fourn::kTable,
     "Listes/Fournisseurs",
     {"sFrnCode", "sFrnRaisonSoc", "CodePostalCommande", "VilleCommande"},
     &Open<CFourn>,
     &TableCheck},
    {tx::rec::Article::kTable,
     "Listes/Articles",
     {"Code", "Designation", "CodeFam", "PxAchat"},
     &Open<CArticle>,
     &TableCheck},
    // Deleting a document undoes its effects on stock and accounts: not from a plain list.
    {tx::rec::Piece::kTable,
     "Listes/Pieces",
     {"Prefixe", "Numero", "DatePiece", "CodeTiers", "NomTiers"},
     &Open<CPiece>,
     nullptr},
    {tx::rec::Famille::kTable, nullptr, {}, &Open<CFamille>, &TableCheck},
    {tx::rec::FamCli::kTable, nullptr, {}, &Open<CFamCli>, &TableCheck},
    {tx::rec::FamilleFourn::kTable, nullptr, {}, &Open<CFamilleFourn>, &TableCheck},
    {tx::rec::Affaire::kTable, nullptr, {}, &Open<CAffaire>, &TableCheck},
    {tx::rec::ArtMaster::kTable, nullptr, {}, &Open<CArtMaster>, &TableCheck},
    {tx::rec::Gamme1::kTable, nullptr, {}, &Open<CGamme1>, &TableCheck},
    {tx::rec::Gamme2::kTable, nullptr, {}, &Open<CGamme2>, &TableCheck},
    {tx::rec::Gamme3::kTable, nullptr, {}, &Open<CGamme3>, &TableCheck},
    {tx::rec::Collection::kTable, nullptr, {}, &Open<CCollection>, &TableCheck},
    {tx::rec::Adresses::kTable, nullptr, {}, &Open<CAdresses>, &TableCheck},
    {tx::rec::EcoMobilier::kTable, nullptr, {}, &Open<CEcoMobilier>, &TableCheck},
    {tx::rec::GrilleTarifs::kTable,
     nullptr,
     {},
     &OpenPlain<tx::rec::GrilleTarifs::kTable>,
     &CanDeleteGrilleTarifs},
    // A recorded transfer deleted from the history takes what it sent with it.
    {tx::rec::HistoTransfertsCompta::kTable,
     nullptr,
     {},
     &Open<CHistoTransfertsSupprimables>,
     &TableCheck},
};

// The map is a static local to the function, built at the first call, so a registration made while
// other files' globals are being initialised finds it ready. The registries below follow the same
// pattern.
std::map<uint32_t, ListDuplicator>& Duplicators() {
    static std::map<uint32_t, ListDuplicator> duplicators;
    return duplicators;
}

std::set<uint32_t>& CopiesFinishedByCard() {
    static std::set<uint32_t> tables;
    return tables;
}

std::map<uint32_t, CBrowseView::CardOpener>& Cards() {
    static std::map<uint32_t, CBrowseView::CardOpener> cards;
    return cards;
}

// There is one map per kind of window, so a table can have payments without having a history. They
// share one type, which lets FindOpener search them.
std::map<uint32_t, CBrowseView::CardOpener>& PaymentWindows() {
    static std::map<uint32_t, CBrowseView::CardOpener> windows;
    return windows;
}

std::map<uint32_t, CBrowseView::CardOpener>& AccountEntriesWindows() {
    static std::map<uint32_t, CBrowseView::CardOpener> windows;
    return windows;
}

std::map<uint32_t, CBrowseView::CardOpener>& HistoryWindows() {
    static std::map<uint32_t, CBrowseView::CardOpener> windows;
    return windows;
}

std::map<uint32_t, CBrowseView::CardOpener>& OrderHistoryWindows() {
    static std::map<uint32_t, CBrowseView::CardOpener> windows;
    return windows;
}

std::map<uint32_t, CBrowseView::CardOpener>& RelationWindows() {
    static std::map<uint32_t, CBrowseView::CardOpener> windows;
    return windows;
}

std::map<uint32_t, CBrowseView::CardOpener>& AppointmentWindows() {
    static std::map<uint32_t, CBrowseView::CardOpener> windows;
    return windows;
}

std::map<uint32_t, CBrowseView::CardOpener>& PeriodicWindows() {
    static std::map<uint32_t, CBrowseView::CardOpener> windows;
    return windows;
}

std::map<uint32_t, CBrowseView::CardOpener>& PeriodicPrints() {
    static std::map<uint32_t, CBrowseView::CardOpener> prints;
    return prints;
}

std::map<uint32_t, CBrowseView::CardOpener>& ChartWindows() {
    static std::map<uint32_t, CBrowseView::CardOpener> windows;
    return windows;
}

// The key joins the table and the command, so one command id can run different actions in
// different lists and be absent from others.
std::map<std::pair<uint32_t, UINT>, ListTableCommand>& TableCommands() {
    static std::map<std::pair<uint32_t, UINT>, ListTableCommand> commands;
    return commands;
}

// The action and its condition are stored together, so registering a command again replaces both
// at once.
struct SelectionCommand {
    ListSelectionCommand run;
    ListSelectionCheck enabled; // null: any selection
};

std::map<std::pair<uint32_t, UINT>, SelectionCommand>& SelectionCommands() {
    static std::map<std::pair<uint32_t, UINT>, SelectionCommand> commands;
    return commands;
}

// Uses find and not the index operator, so asking about an unknown table does not add an empty
// entry. The opener is returned as a copy.
CBrowseView::CardOpener FindOpener(const std::map<uint32_t, CBrowseView::CardOpener>& openers,
                                   uint32_t table) {
    const auto it = openers.find(table);
    return it != openers.end() ? it->second : CBrowseView::CardOpener();
}

// The columns the program ships for the table's list, under the table's dictionary name;
// variables the table no longer has are left out.
void ShippedListColumns(const DRubricTable& rubric, ListLayout& layout) {
    const CListeIni defaults(rubric.GetName());
    const int32_t count = defaults.GetInt("#Cols");
    // The shipped columns are numbered from 1 to #Cols.
    for (int n = 1; n <= count; ++n) {
        const uint32_t id = uint32_t(defaults.GetColumnVariable(n));
        for (const auto& variable : rubric.GetVariables())
            if (variable->GetAccelerator() == id) {
                // The column and its width are added together, so both lists keep the same order
                // and length: five shipped columns, one of them no longer in the dictionary, give
                // four columns and four widths.
                layout.columns.push_back(id);
                layout.widths.push_back(defaults.GetColumnWidth(n));
                break;
            }
    }
}

} // namespace

// Tries three sources in turn and stops at the first that yields a column: the shipped layout, the
// names in the table's row, then a choice made from the dictionary. Only the shipped layout fills
// the widths; with the other two they stay empty, so a reader must not assume one width per
// column.
ListLayout DefaultListLayout(const ListTableInfo* info, const DRubricTable& rubric) {
    ListLayout layout;
    ShippedListColumns(rubric, layout);
    // Names the dictionary does not know are skipped. If none is found the columns are still empty
    // and the next step takes over.
    if (layout.columns.empty() && info != nullptr)
        for (const char* name : info->columns)
            if (const DVariable* variable = rubric.FindVariable(name))
                layout.columns.push_back(variable->GetAccelerator());
    if (layout.columns.empty())
        layout.columns = DefaultListColumns(rubric);
    // Customers get "Listes/Clients" from their row; a table without a row, or with a null name in
    // it, gets "Listes/" and its dictionary name.
    layout.name = info != nullptr && info->listName != nullptr
                      ? Chaine(info->listName)
                      : Chaine("Listes/") + rubric.GetName();
    return layout;
}

Chaine ListTitle(const DRubricTable& rubric) {
    return rubric.GetHeader().IsEmpty() ? rubric.GetName() : rubric.GetHeader();
}

// Returns either null or a table that is open and has its dictionary, so callers need a single
// test. The caller owns the result.
std::unique_ptr<EDataTable> OpenListTable(uint32_t table) {
    const ListTableInfo* info = FindListTable(table);
    // A listed table is created through its own class, which is what lets TableCheck reach that
    // class's deletion check.
    std::unique_ptr<EDataTable> opened =
        info != nullptr ? info->open() : DossierApp::AllocTable(table);
    if (opened == nullptr || !opened->IsOpen() || opened->GetRubric() == nullptr)
        return nullptr;
    return opened;
}

// Proposes at most four columns: the fields of the first key, which identify the record, then text
// fields in dictionary order. With a key of two numeric fields and six texts, the result is the
// two key fields and the first two texts. It is empty when the table offers neither.
std::vector<uint32_t> DefaultListColumns(const DRubricTable& rubric) {
    constexpr size_t kColumns = 4;
    std::vector<uint32_t> columns;
    const auto add = [&columns](const DVariable* variable) {
        // Computed fields, fields repeated several times in the record and fields already chosen
        // are passed over. The last test matters because a text field of the key comes up again in
        // the second loop.
        if (columns.size() < kColumns && !variable->IsComputed() && variable->GetCount() <= 1 &&
            std::find(columns.begin(), columns.end(), variable->GetAccelerator()) == columns.end())
            columns.push_back(variable->GetAccelerator());
    };
    // A table may have no key; the first one is read only after this test.
    if (!rubric.GetKeys().empty())
        for (const DKeySegment& segment : rubric.GetKeys().front()->GetSegments())
            add(segment.variable);
    for (const auto& variable : rubric.GetVariables())
        if (variable->GetType() == tx::dico::FieldType::Text)
            add(variable.get());
    return columns;
}

// Reads the code straight from the bytes of a record, without its dictionary. A table that is not
// listed gives an empty text.
Chaine ListRecordCode(uint32_t table, const unsigned char* record, uint32_t length) {
    struct CodeAt {
        uint32_t offset;
        std::initializer_list<uint32_t> tables;
    };
    // Each row gives an offset and the tables whose code begins there. The offsets depend on the
    // record layouts, so moving a code field in a record means changing its row here; a table
    // placed in two rows would use the first.
    static const CodeAt kCodes[] = {
        {0, {tx::rec::Article::kTable,      tx::rec::Banque::kTable,
             tx::rec::Client::kTable,       tx::rec::CondLiv::kTable,
             tx::rec::Depart::kTable,       tx::rec::Famille::kTable,
             tx::rec::Fourn::kTable,        tx::rec::FraisPort::kTable,
             tx::rec::Localisation::kTable, tx::rec::ModeRegl::kTable,
             tx::rec::Remise::kTable,       tx::rec::Representant::kTable,
             tx::rec::Unite::kTable,        tx::rec::Villes::kTable,
             tx::rec::FamCli::kTable,       tx::rec::Devises::kTable,
             tx::rec::CNC8::kTable,         tx::rec::Affaire::kTable,
             tx::rec::ArtMaster::kTable,    tx::rec::BaremeEcoMobilier::kTable}},
        {2,
         {tx::rec::Pays::kTable, tx::rec::NatTrans::kTable, tx::rec::EtatAffaire::kTable,
          tx::rec::DEEE::kTable}},
        {4,
         {tx::rec::Textes::kTable, tx::rec::ModeTransport::kTable, tx::rec::Objet::kTable, 16559}},
        {6, {tx::rec::NAF::kTable}},
        {7, {tx::rec::GrilleTarifs::kTable}},
        {11, {tx::rec::Promo::kTable}},
        {15, {tx::rec::EcoMobilier::kTable}},
        {22, {tx::rec::Raccourcis::kTable}},
        {33, {tx::rec::Contacts::kTable}},
    };
    for (const CodeAt& code : kCodes) {
        if (std::find(code.tables.begin(), code.tables.end(), table) == code.tables.end())
            continue;
        // A record too short to reach the code gives an empty text. Without this test the unsigned
        // subtraction below would wrap round: a length of 5 with an offset of 7 would give a huge
        // limit.
        if (code.offset >= length)
            return Chaine();
        const char* text = reinterpret_cast<const char*>(record + code.offset);
        // The limit is what remains of the record: at offset 7 in a record of 100 bytes, 93 bytes
        // at most are read.
        return Chaine(text, int(length - code.offset), true);
    }
    return Chaine();
}

// A null check in a row is passed on as it is, so callers must test for it. It differs from a
// table without a row, which gets the general TableCheck.
ListDeleteCheck DeleteCheckOf(uint32_t table) {
    const ListTableInfo* info = FindListTable(table);
    return info != nullptr ? info->canDelete : &TableCheck;
}

// The pointer leads into a constant array that lives as long as the program; the caller never
// frees it.
const ListTableInfo* FindListTable(uint32_t table) {
    for (const ListTableInfo& info : kTables)
        if (info.table == table)
            return &info;
    return nullptr;
}

// A second registration for the same table replaces the first, here as in the other Register
// functions that take an opener.
void RegisterListCard(uint32_t table, CBrowseView::CardOpener opener) {
    Cards()[table] = std::move(opener);
}

// Returns a copy, which stays usable even if another card is registered for the table afterwards.
CBrowseView::CardOpener FindListCard(uint32_t table) {
    const auto it = Cards().find(table);
    return it != Cards().end() ? it->second : CBrowseView::CardOpener();
}

void RegisterListPayments(uint32_t table, CBrowseView::CardOpener opener) {
    PaymentWindows()[table] = std::move(opener);
}

CBrowseView::CardOpener FindListPayments(uint32_t table) {
    return FindOpener(PaymentWindows(), table);
}

void RegisterListHistory(uint32_t table, CBrowseView::CardOpener opener) {
    HistoryWindows()[table] = std::move(opener);
}

// Serves both the history command and the history links of the task panel.
CBrowseView::CardOpener FindListHistory(uint32_t table) {
    return FindOpener(HistoryWindows(), table);
}

void RegisterListOrderHistory(uint32_t table, CBrowseView::CardOpener opener) {
    OrderHistoryWindows()[table] = std::move(opener);
}

CBrowseView::CardOpener FindListOrderHistory(uint32_t table) {
    return FindOpener(OrderHistoryWindows(), table);
}

void RegisterListAccountEntries(uint32_t table, CBrowseView::CardOpener opener) {
    AccountEntriesWindows()[table] = std::move(opener);
}

// An opener found here is not enough for the list view, which also requires LienCompta to be other
// than 0.
CBrowseView::CardOpener FindListAccountEntries(uint32_t table) {
    return FindOpener(AccountEntriesWindows(), table);
}

void RegisterListRelation(uint32_t table, CBrowseView::CardOpener opener) {
    RelationWindows()[table] = std::move(opener);
}

// Any table may register an opener here, but the list view uses it for customers only.
CBrowseView::CardOpener FindListRelation(uint32_t table) {
    return FindOpener(RelationWindows(), table);
}

void RegisterListAppointment(uint32_t table, CBrowseView::CardOpener opener) {
    AppointmentWindows()[table] = std::move(opener);
}

// The list view calls this opener with the first selected record, where the other openers receive
// the current one.
CBrowseView::CardOpener FindListAppointment(uint32_t table) {
    return FindOpener(AppointmentWindows(), table);
}

void RegisterListPeriodic(uint32_t table, CBrowseView::CardOpener opener) {
    PeriodicWindows()[table] = std::move(opener);
}

CBrowseView::CardOpener FindListPeriodic(uint32_t table) {
    return FindOpener(PeriodicWindows(), table);
}

void RegisterListPeriodicPrint(uint32_t table, CBrowseView::CardOpener opener) {
    PeriodicPrints()[table] = std::move(opener);
}

CBrowseView::CardOpener FindListPeriodicPrint(uint32_t table) {
    return FindOpener(PeriodicPrints(), table);
}

void RegisterListChart(uint32_t table, CBrowseView::CardOpener opener) {
    ChartWindows()[table] = std::move(opener);
}

// Shared by the chart command and by the task panel's chart links, so one registration serves
// both.
CBrowseView::CardOpener FindListChart(uint32_t table) {
    return FindOpener(ChartWindows(), table);
}

// The action takes no argument, so whatever it needs must be captured when it is registered.
void RegisterListCommand(uint32_t table, UINT command, ListTableCommand run) {
    TableCommands()[{table, command}] = std::move(run);
}

// The result may be empty and must be tested before it is called.
ListTableCommand FindListCommand(uint32_t table, UINT command) {
    const auto it = TableCommands().find({table, command});
    return it != TableCommands().end() ? it->second : ListTableCommand();
}

// An empty check means that the command accepts any selection holding at least one record.
void RegisterListSelectionCommand(uint32_t table, UINT command, ListSelectionCommand run,
                                  ListSelectionCheck enabled) {
    SelectionCommands()[{table, command}] = {std::move(run), std::move(enabled)};
}

// Returns the action alone, without applying its check; callers go through
// IsListSelectionCommandEnabled first.
ListSelectionCommand FindListSelectionCommand(uint32_t table, UINT command) {
    const auto it = SelectionCommands().find({table, command});
    return it != SelectionCommands().end() ? it->second.run : ListSelectionCommand();
}

bool IsListSelectionCommandEnabled(uint32_t table, UINT command,
                                   const std::vector<int32_t>& positions) {
    const auto it = SelectionCommands().find({table, command});
    // The order of the tests matters: the entry must exist before it is read, and the registered
    // check runs last, so it never receives an empty selection. A true result also guarantees that
    // FindListSelectionCommand gives a callable action.
    return it != SelectionCommands().end() && it->second.run && !positions.empty() &&
           (!it->second.enabled || it->second.enabled(positions));
}

bool IsDeletedWithoutCard(uint32_t table) {
    return std::find(std::begin(kDeletedWithoutCard), std::end(kDeletedWithoutCard), table) !=
           std::end(kDeletedWithoutCard);
}

// True for the transfers' history alone, where a deletion takes along what the transfer had sent.
bool IsDeletedOneAtATime(uint32_t table) {
    return table == tx::rec::HistoTransfertsCompta::kTable;
}

// Gives the dictionary field that holds a table's code, where ListRecordCode gives its text. The
// two cover different tables: ArbreRepartition is known only here, Banque only there.
const DVariable* ListCodeVariable(const DRubricTable& rubric) {
    // Pairs a table number with the number of its code field, for instance 1196 for customers.
    // These are dictionary numbers, not offsets in the record.
    static const std::map<uint32_t, uint32_t> kCodes = {
        {tx::rec::Article::kTable, 1121},
        {tx::rec::Client::kTable, 1196},
        {tx::rec::Famille::kTable, 1384},
        {tx::rec::Fourn::kTable, 1433},
        {tx::rec::Remise::kTable, 52470},
        {tx::rec::Representant::kTable, 2123},
        {tx::rec::FamCli::kTable, 4771},
        {tx::rec::Promo::kTable, 52450},
        {tx::rec::GrilleTarifs::kTable, 52150},
        {tx::rec::ArtMaster::kTable, 19750},
        {tx::rec::ArbreRepartition::kTable, 31650},
    };
    const auto it = kCodes.find(rubric.GetAccelerator());
    if (it == kCodes.end())
        return nullptr;
    // The field is searched in the dictionary received, so null means either a table that is not
    // listed or a field that this dictionary lacks. The pointer returned belongs to rubric and
    // must not outlive it.
    for (const auto& variable : rubric.GetVariables())
        if (variable->GetAccelerator() == it->second)
            return variable.get();
    return nullptr;
}

void RegisterListDuplicator(uint32_t table, ListDuplicator duplicator) {
    Duplicators()[table] = std::move(duplicator);
}

// An empty result means that no duplicator is registered for the table.
ListDuplicator FindListDuplicator(uint32_t table) {
    const auto it = Duplicators().find(table);
    return it != Duplicators().end() ? it->second : ListDuplicator();
}

// Registering the same table twice has no further effect, as a set keeps one entry for it.
void RegisterCopyFinishedByCard(uint32_t table) {
    CopiesFinishedByCard().insert(table);
}

bool IsCopyFinishedByCard(uint32_t table) {
    return CopiesFinishedByCard().count(table) != 0;
}
