#include "lists/program/ListTables.h"

#include "core/ResourceText.h"
#include "documents/CPiece.h"
#include "dossier/DossierApp.h"
#include "dossier/GDataTable.h"
#include "lists/grid/ListeIni.h"
#include "platform/dictionary/DRubricTable.h"
#include "platform/ui/TaskDialog.h"
#include "resources/StringIds.h"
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

namespace {

template <class Table> std::unique_ptr<EDataTable> Open() {
    return std::make_unique<Table>();
}

// A table whose class has nothing a list needs.
template <uint32_t table> std::unique_ptr<EDataTable> OpenPlain() {
    return DossierApp::AllocTable(table);
}

// The table class's own check on its current record (its messages shown, or its reason left
// for the list of refusals).
bool TableCheck(EDataTable& table, CWnd* parent, Chaine& reason) {
    auto* checked = dynamic_cast<GDataTable*>(&table);
    return checked == nullptr || checked->CanDeleteRecord(parent, &reason);
}

// A price grid has no check of its own: the user is warned that customers or customer families
// may use it, No by default.
bool CanDeleteGrilleTarifs(EDataTable& table, CWnd* parent, Chaine&) {
    const uint32_t length = table.GetRubric()->GetRecordLength();
    Chaine content;
    content.Format(
        tx::core::ResourceText(tx::res::ids::kListGrilleTarifs).c_str(),
        ListRecordCode(table.GetRubric()->GetAccelerator(), table.GetBuffer(), length).c_str());
    CXTPTaskDialog dialog(parent);
    dialog.SetMainInstruction(
        tx::core::ResourceText(tx::res::ids::kListGrilleTarifsAttention).c_str());
    dialog.SetContent(content.c_str());
    dialog.SetCommonButtons(TDCBF_YES_BUTTON | TDCBF_NO_BUTTON);
    dialog.SetMainIcon(TD_WARNING_ICON);
    dialog.SetDefaultButton(IDNO);
    return dialog.DoModal() == IDYES;
}

constexpr uint32_t kDeletedWithoutCard[] = {16094, 16128, 16473, 16967, 24520, 27505};

const ListTableInfo kTables[] = {
    {1190,
     "Listes/Clients",
     {"sCliCode", "sCliRaisonSoc", "CodePostalFact", "VilleFact"},
     &Open<CClient>,
     &TableCheck},
    {1427,
     "Listes/Fournisseurs",
     {"sFrnCode", "sFrnRaisonSoc", "CodePostalCommande", "VilleCommande"},
     &Open<CFourn>,
     &TableCheck},
    {1116,
     "Listes/Articles",
     {"Code", "Designation", "CodeFam", "PxAchat"},
     &Open<CArticle>,
     &TableCheck},
    // Deleting a document undoes its effects on stock and accounts: not from a plain list.
    {2005,
     "Listes/Pieces",
     {"Prefixe", "Numero", "DatePiece", "CodeTiers", "NomTiers"},
     &Open<CPiece>,
     nullptr},
    {1379, nullptr, {}, &Open<CFamille>, &TableCheck},
    {4761, nullptr, {}, &Open<CFamCli>, &TableCheck},
    {10059, nullptr, {}, &Open<CFamilleFourn>, &TableCheck},
    {16020, nullptr, {}, &Open<CAffaire>, &TableCheck},
    {19744, nullptr, {}, &Open<CArtMaster>, &TableCheck},
    {20002, nullptr, {}, &Open<CGamme1>, &TableCheck},
    {20009, nullptr, {}, &Open<CGamme2>, &TableCheck},
    {20016, nullptr, {}, &Open<CGamme3>, &TableCheck},
    {20023, nullptr, {}, &Open<CCollection>, &TableCheck},
    {22765, nullptr, {}, &Open<CAdresses>, &TableCheck},
    {27941, nullptr, {}, &Open<CEcoMobilier>, &TableCheck},
    {16654, nullptr, {}, &OpenPlain<16654>, &CanDeleteGrilleTarifs},
};

std::map<uint32_t, ListDuplicator>& Duplicators() {
    static std::map<uint32_t, ListDuplicator> duplicators;
    return duplicators;
}

std::map<uint32_t, CBrowseView::CardOpener>& Cards() {
    static std::map<uint32_t, CBrowseView::CardOpener> cards;
    return cards;
}

std::map<uint32_t, CBrowseView::CardOpener>& PaymentWindows() {
    static std::map<uint32_t, CBrowseView::CardOpener> windows;
    return windows;
}

// The columns the program ships for the table's list, under the table's dictionary name;
// variables the table no longer has are left out.
void ShippedListColumns(const DRubricTable& rubric, ListLayout& layout) {
    const CListeIni defaults(rubric.GetName());
    const int32_t count = defaults.GetInt("#Cols");
    for (int n = 1; n <= count; ++n) {
        const uint32_t id = uint32_t(defaults.GetColumnVariable(n));
        for (const auto& variable : rubric.GetVariables())
            if (variable->GetAccelerator() == id) {
                layout.columns.push_back(id);
                layout.widths.push_back(defaults.GetColumnWidth(n));
                break;
            }
    }
}

} // namespace

ListLayout DefaultListLayout(const ListTableInfo* info, const DRubricTable& rubric) {
    ListLayout layout;
    ShippedListColumns(rubric, layout);
    if (layout.columns.empty() && info != nullptr)
        for (const char* name : info->columns)
            if (const DVariable* variable = rubric.FindVariable(name))
                layout.columns.push_back(variable->GetAccelerator());
    if (layout.columns.empty())
        layout.columns = DefaultListColumns(rubric);
    layout.name = info != nullptr && info->listName != nullptr
                      ? Chaine(info->listName)
                      : Chaine("Listes/") + rubric.GetName();
    return layout;
}

Chaine ListTitle(const DRubricTable& rubric) {
    return rubric.GetHeader().IsEmpty() ? rubric.GetName() : rubric.GetHeader();
}

std::unique_ptr<EDataTable> OpenListTable(uint32_t table) {
    const ListTableInfo* info = FindListTable(table);
    std::unique_ptr<EDataTable> opened =
        info != nullptr ? info->open() : DossierApp::AllocTable(table);
    if (opened == nullptr || !opened->IsOpen() || opened->GetRubric() == nullptr)
        return nullptr;
    return opened;
}

std::vector<uint32_t> DefaultListColumns(const DRubricTable& rubric) {
    constexpr size_t kColumns = 4;
    std::vector<uint32_t> columns;
    const auto add = [&columns](const DVariable* variable) {
        if (columns.size() < kColumns && !variable->IsComputed() && variable->GetCount() <= 1 &&
            std::find(columns.begin(), columns.end(), variable->GetAccelerator()) == columns.end())
            columns.push_back(variable->GetAccelerator());
    };
    if (!rubric.GetKeys().empty())
        for (const DKeySegment& segment : rubric.GetKeys().front()->GetSegments())
            add(segment.variable);
    for (const auto& variable : rubric.GetVariables())
        if (variable->GetType() == tx::dico::FieldType::Text)
            add(variable.get());
    return columns;
}

Chaine ListRecordCode(uint32_t table, const unsigned char* record, uint32_t length) {
    struct CodeAt {
        uint32_t offset;
        std::initializer_list<uint32_t> tables;
    };
    static const CodeAt kCodes[] = {
        {0, {1116, 1161, 1190, 1338, 1349, 1379, 1427,  1522,  1878,  1902,
             2104, 2118, 2132, 2145, 4761, 7392, 15431, 16020, 19744, 28045}},
        {2, {1991, 9034, 16094, 22613}},
        {4, {7933, 9006, 16128, 16559}},
        {6, {14086}},
        {7, {16654}},
        {11, {15023}},
        {15, {27941}},
        {22, {16473}},
        {33, {14979}},
    };
    for (const CodeAt& code : kCodes) {
        if (std::find(code.tables.begin(), code.tables.end(), table) == code.tables.end())
            continue;
        if (code.offset >= length)
            return Chaine();
        const char* text = reinterpret_cast<const char*>(record + code.offset);
        return Chaine(text, int(length - code.offset), true);
    }
    return Chaine();
}

ListDeleteCheck DeleteCheckOf(uint32_t table) {
    const ListTableInfo* info = FindListTable(table);
    return info != nullptr ? info->canDelete : &TableCheck;
}

const ListTableInfo* FindListTable(uint32_t table) {
    for (const ListTableInfo& info : kTables)
        if (info.table == table)
            return &info;
    return nullptr;
}

void RegisterListCard(uint32_t table, CBrowseView::CardOpener opener) {
    Cards()[table] = std::move(opener);
}

CBrowseView::CardOpener FindListCard(uint32_t table) {
    const auto it = Cards().find(table);
    return it != Cards().end() ? it->second : CBrowseView::CardOpener();
}

void RegisterListPayments(uint32_t table, CBrowseView::CardOpener opener) {
    PaymentWindows()[table] = std::move(opener);
}

CBrowseView::CardOpener FindListPayments(uint32_t table) {
    const auto it = PaymentWindows().find(table);
    return it != PaymentWindows().end() ? it->second : CBrowseView::CardOpener();
}

bool IsDeletedWithoutCard(uint32_t table) {
    return std::find(std::begin(kDeletedWithoutCard), std::end(kDeletedWithoutCard), table) !=
           std::end(kDeletedWithoutCard);
}

const DVariable* ListCodeVariable(const DRubricTable& rubric) {
    static const std::map<uint32_t, uint32_t> kCodes = {
        {1116, 1121}, {1190, 1196},   {1379, 1384},   {1427, 1433},   {2104, 2109},   {2118, 2123},
        {4761, 4771}, {15023, 15029}, {16654, 16660}, {19744, 19750}, {21606, 21613},
    };
    const auto it = kCodes.find(rubric.GetAccelerator());
    if (it == kCodes.end())
        return nullptr;
    for (const auto& variable : rubric.GetVariables())
        if (variable->GetAccelerator() == it->second)
            return variable.get();
    return nullptr;
}

void RegisterListDuplicator(uint32_t table, ListDuplicator duplicator) {
    Duplicators()[table] = std::move(duplicator);
}

ListDuplicator FindListDuplicator(uint32_t table) {
    const auto it = Duplicators().find(table);
    return it != Duplicators().end() ? it->second : ListDuplicator();
}
