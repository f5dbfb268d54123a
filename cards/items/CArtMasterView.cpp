// The master-item card: its head, its combination tree, its pages and the display of a record.
#include "cards/items/CArtMasterView.h"

#include "cards/items/CArtMasterComplements.h"
#include "cards/items/CArtMasterDesc.h"
#include "cards/items/CArtMasterInfos.h"
#include "cards/items/CArtMasterQteInitiale.h"
#include "cards/items/CArtMasterReappro.h"
#include "cards/items/CArtMasterTarifs.h"
#include "cards/items/MasterWebPages.h"
#include "core/AppServices.h"
#include "core/ResourceText.h"
#include "dictionary/rec/Article.h"
#include "dictionary/rec/Collection.h"
#include "dictionary/rec/Famille.h"
#include "dictionary/rec/Localisation.h"
#include "dossier/DossierApp.h"
#include "platform/dictionary/DDico.h"
#include "platform/dictionary/DRubricTable.h"
#include "resources/StringIds.h"
#include "tables/base/AppTables.h"
#include "tables/base/TextesCles.h"
#include "tables/base/Transaction.h"
#include "tables/company/CSociete.h"
#include "tables/items/CArticle.h"
#include "tables/items/CFamille.h"
#include "tables/items/CGamme.h"
#include "windows/CardView.h"
#include "windows/InPlaceControl.h"
#include "windows/bound/EEdit.h"
#include "windows/bound/EStatic.h"
#include "windows/controls/GEditCombo.h"
#include "windows/controls/ProgressDialogs.h"
#include "windows/frames/CFichiersDoc.h"
#include "windows/frames/EPropertySheet.h"

#include <algorithm>

// MFC creates the view through its runtime class, hence the constructor without arguments; work
// that needs windows waits for Create.
IMPLEMENT_DYNCREATE(CArtMasterView, tx::parties::ReferenceCard)

BEGIN_MESSAGE_MAP(CArtMasterView, tx::parties::ReferenceCard)
ON_MESSAGE(tx::windows::kMsgFieldModified, OnMasterFieldModified)
ON_MESSAGE(GGammeDataTreeCtrl::kMsgSelectionChanged, OnTreeSelectionChanged)
ON_CONTROL(GGammeDataTreeCtrl::kNotifySortChanged, CArtMasterView::kTreeId, OnTreeLevelsChanged)
ON_COMMAND_RANGE(GGammeDataTreeCtrl::ID_BAR_ADD, GGammeDataTreeCtrl::ID_BAR_IMPORT,
                 OnTreeBarCommand)
ON_UPDATE_COMMAND_UI_RANGE(GGammeDataTreeCtrl::ID_BAR_ADD, GGammeDataTreeCtrl::ID_BAR_IMPORT,
                           OnUpdateTreeBarCommand)
ON_UPDATE_COMMAND_UI(ID_CARD_DELETE, OnUpdateNoDelete)
ON_WM_TIMER()
END_MESSAGE_MAP()

namespace {

using tx::rec::ArtMaster;

enum : UINT {
    kMasterFormId = 4610,
    kMasterCodeLabel = 25271,
    kMasterCollectionLabel = 27498,
    kMasterPagesPlace = 27249,
    kMasterStatsTemplate = 4618,
    kMasterStatsCombo = 25143,
    kMasterStockTemplate = 28040,
    kMasterMemoEditor = 26980,
};

// The stock totals of the head: the static and the master field it shows.
constexpr std::pair<UINT, uint32_t> kMasterStockFigures[] = {
    {25176, 31817}, {25170, 31807}, {25171, 31809}, {25172, 31820},
    {25173, 31811}, {25174, 31813}, {25175, 31822}, {25473, 31824},
};

// The ranges a master stored without its mask uses: those its variants carry.
uint32_t MaskOfVariants(CArticle& items, std::string_view master) {
    // Range n sets bit n, and bit 0 stays clear. If some variants carry range 1 and others range
    // 3, the mask is 2 + 8 = 10. One variant with a range is enough to show it, and a master whose
    // variants carry none gives 0.
    uint32_t mask = 0;
    tx::cards::items::ForEachVariant(items, master, {}, {}, [&] {
        const tx::rec::Article item = items.Rec();
        const std::string_view values[] = {item.Gamme1(), item.Gamme2(), item.Gamme3()};
        for (int range = 1; range <= 3; ++range)
            if (!values[range - 1].empty())
                mask |= 1u << range;
        return true;
    });
    return mask;
}

} // namespace

CArtMasterView::CArtMasterView()
    : ReferenceCard(kMasterFormId, kCodeId, 0), m_items(std::make_unique<CArticle>()),
      m_writer(*this), m_tree(*this) {
    // The statistics pages read their figures from m_statTable's buffer, the one ComputeStats
    // clears and fills.
    m_stats.record = m_statTable.GetBuffer();
    m_stats.zone = &tx::stats::CStatArt::Zone();
    m_stats.compute = [this](const std::string* depot, const EDate& from, const EDate& to) {
        return ComputeStats(depot, from, to);
    };
    // A family that does not move stock shows its turnover only, in hours when it bills time.
    m_stats.turnoverOnly = [this] {
        // The family is looked up at each call, so the answer follows a family just chosen on the
        // card. Without a family both this and the hours test give false.
        CFamille family;
        return ReadMasterFamily(family) && family.Rec().bNonStocke() != 0;
    };
    m_stats.hours = [this] {
        CFamille family;
        return ReadMasterFamily(family) && family.Rec().Option4() != 0;
    };
    m_stats.settingsKey = "Article Collectif";
}

CArtMasterView::~CArtMasterView() = default;

BOOL CArtMasterView::Create(CWnd* pParent, CCreateContext* pContext) {
    tx::parties::PageEdit* code = nullptr;
    // The order of the tests matters: the fields can be bound only once the base class has created
    // the form's windows, and a failure at any point ends the creation.
    if (!CFichiersView::Create(pParent, pContext) || !(code = Bind(*this, kCodeId, 19750)) ||
        !Bind(*this, kDesignationId, 21378))
        return FALSE;
    m_code = code;
    // The code typed shows as the master will keep it as soon as the user leaves it.
    code->onLeft = [this] {
        // A stored master's code is left alone, and an empty code has nothing to normalise. The
        // code is changed in the record first, then shown again from there.
        if (IsNewMaster() && !Master().CodeMaster().empty()) {
            WithTableBuffer<CArtMaster>([](CArtMaster& masters) { masters.NormaliseCode(); });
            m_code->ValueInString();
        }
    };
    // All three lookups are checked together before the lines below use their pointers; collection
    // is a local because nothing later needs it.
    m_family = Bind<GEditCombo>(*this, kFamilyId, 31802);
    auto* collection = Bind<GEditCombo>(*this, kCollectionId, 36031);
    m_location = Bind<GEditCombo>(*this, kLocationId, 36032);
    if (!m_family || !collection || !m_location)
        return FALSE;
    m_family->AdoptTable(DossierApp::AllocTable(tx::rec::Famille::kTable), 0, -1);
    collection->AdoptTable(DossierApp::AllocTable(tx::rec::Collection::kTable), 0, -1);
    m_location->AdoptTable(DossierApp::AllocTable(tx::rec::Localisation::kTable), 0, -1);
    for (auto [id, variable] : kMasterStockFigures)
        if (!Bind<EStatic>(*this, id, variable))
            return FALSE;
    // The label takes the dictionary's heading for the collection table, so it follows the name
    // used there. Without that table the form's own text stays.
    if (const DRubricTable* collections = Dico().GetTable(tx::rec::Collection::kTable))
        SetDlgItemDataText(int(kMasterCollectionLabel), (collections->GetHeader() + " :").c_str());

    tx::windows::CreateInPlaceOf(m_tree, *this, kTreeId);
    m_tree.SetImportAllowed(true);
    // The tree works from m_items, the table whose key range ReloadTree sets, so that object must
    // live as long as the tree does.
    m_tree.InitGammeTree(m_items.get());
    // The combinations hand their changes to m_writer, which is how they reach the stored
    // variants.
    m_tree.GetCombinations()->SetUpdater(&m_writer);
    m_tree.SetDisplay(GGammeDataTreeCtrl::kShowLabel, false);

    using namespace tx::cards::items;
    // The order of the push_back calls is the order of the pages in the sheet.
    m_pages.push_back(
        std::make_unique<CardStatsPage>(*this, kMasterStatsTemplate, kMasterStatsCombo, m_stats));
    if (StatsByWarehouse())
        m_pages.push_back(
            std::make_unique<CardStockStatePage>(*this, kMasterStockTemplate, m_stats));
    // m_pages owns the pages, and the plain pointers kept beside it serve for direct calls. Each
    // pointer is taken before the move, which empties the local unique_ptr but leaves the page
    // object where it is.
    auto description = std::make_unique<CArtMasterDesc>(*this, m_description, m_descriptionShown);
    m_descriptionPage = description.get();
    m_pages.push_back(std::move(description));
    auto info = std::make_unique<CArtMasterInfos>(*this, m_memo, m_infoShown);
    m_info = info.get();
    m_pages.push_back(std::move(info));
    auto prices = std::make_unique<CArtMasterTarifs>(*this);
    m_prices = prices.get();
    m_pages.push_back(std::move(prices));
    auto complements = std::make_unique<CArtMasterComplements>(*this);
    m_complements = complements.get();
    m_pages.push_back(std::move(complements));
    auto web = std::make_unique<CArtMasterWeb>(*this);
    m_web = web.get();
    m_pages.push_back(std::move(web));
    // With a single warehouse the page is not built and m_replenishment is not assigned here, so
    // code that uses it has to allow for that.
    if (ArtMasterWarehousePage::PerWarehouse()) {
        auto replenishment = std::make_unique<CArtMasterReappro>(*this);
        m_replenishment = replenishment.get();
        m_pages.push_back(std::move(replenishment));
    }
    // Built for every card, whether or not the master is new; UpdateInitialQuantityPage then
    // decides whether the sheet shows it.
    auto initialQuantities = std::make_unique<CArtMasterQteInitiale>(*this);
    m_initialQuantities = initialQuantities.get();
    m_pages.push_back(std::move(initialQuantities));
    m_sheet = tx::parties::MakePageTree(*this, kMasterPagesPlace, m_pages);
    if (!m_sheet)
        return FALSE;
    // Building the pages showed each once: none has been shown to the user yet.
    m_infoShown = m_descriptionShown = false;
    m_stats.statsShown = m_stats.stockStateShown = false;
    m_sheet->SetActivePage(0);
    return TRUE;
}

void CArtMasterView::OnInitialUpdate() {
    // Taken before the framework sees it, which would otherwise show a copy of the copy.
    if (CFichiersDoc* doc = GetDocument(); doc && doc->duplicateRequested && GetTable()) {
        doc->duplicateRequested = FALSE;
        // The position must be noted before the base class displays the record. RefreshControls
        // keeps it while that same record is shown and sets it to -1 once another one is.
        m_copyPosition = GetTable()->GetCurrent();
    }
    ReferenceCard::OnInitialUpdate();
}

bool CArtMasterView::AutomaticCodes() {
    // Without a company record codes count as typed, so the code field stays open for a new
    // master.
    const CSociete* company = AppTables::Get().societe;
    return company != nullptr && company->Rec().CodeArtMasterAuto() != 0;
}

// False covers three cases alike: no record, no family code, and a code that matches no family.
// Callers that must tell them apart test the code themselves, as OnFamilyChosen does. On true, the
// family object holds the record found.
bool CArtMasterView::ReadMasterFamily(CFamille& family) {
    if (!GetRecordBuffer())
        return false;
    const std::string_view code = Master().CodeFamilleMaster();
    if (code.empty())
        return false;
    // The code is brought to the key field's width so that the search compares the complete key.
    const std::string key = KeyText(code, tx::rec::Famille::kCodeFamWidth);
    return family.GetEqual(0, key.data(), int(key.size())) >= 0;
}

IProgressDlg* CArtMasterView::SaveProgress() {
    return m_progress.get();
}

// ---- display ----

void CArtMasterView::RefreshControls() {
    ReferenceCard::RefreshControls();
    if (!GetRecordBuffer())
        return;
    // Another record is in view, so the card no longer shows the copy and the remembered position
    // is dropped.
    if (GetPosition() != m_copyPosition)
        m_copyPosition = -1;
    // With automatic codes the code is made at the save, never typed: the designation is the
    // first field.
    const bool typedCode = IsNewMaster() && !AutomaticCodes();
    m_code->SetReadOnly(!typedCode);
    m_firstFieldId = typedCode ? kCodeId : kDesignationId;
    if (CWnd* label = GetDlgItem(int(kMasterCodeLabel)))
        label->EnableWindow(typedCode);
    UpdateInitialQuantityPage();
    // Unsaved combinations, warehouse quantities and supplier links exist only in memory.
    // Reloading is therefore limited to a card with no pending change; a refresh in the middle of
    // editing would otherwise discard them.
    if (m_treeSaved && !IsModified()) {
        LoadMemo();
        m_warehouseValues.Clear();
        m_supplierLinks.Clear();
        ReloadTree();
        m_info->Forget();
        if (m_webMain)
            m_webMain->Forget();
    }
    // Adding or removing the web pages can change the active page, so the active page is refreshed
    // after it.
    UpdateWebPages();
    RefreshActivePage();
}

void CArtMasterView::UpdateWebPages() {
    if (!m_sheet || !m_sheet->IsWindow() || !GetRecordBuffer())
        return;
    const bool wanted = Master().bWebMaster() != 0;
    // This runs at every refresh, so it stops here when the sheet already matches the master's web
    // setting.
    if (wanted == m_webShown)
        return;
    const int active = m_sheet->GetActiveIndex();
    // Assigning the new objects destroys any earlier pair, which is possible because the sheet let
    // go of them when the setting was turned off. The main page is added first and so stands
    // before the other.
    if (wanted) {
        // Pages taken out lost their windows: they come back as new ones.
        m_webInfos = std::make_unique<CArtMasterWebInfos>(*this);
        m_webMain = std::make_unique<CArtMasterWebPrincipal>(*this);
        m_sheet->AddPage(m_webMain.get());
        m_sheet->AddPage(m_webInfos.get());
    } else {
        // Each index is looked up just before its removal, because taking out the first page
        // shifts those behind it.
        for (const CPropertyPage* page : {static_cast<const CPropertyPage*>(m_webMain.get()),
                                          static_cast<const CPropertyPage*>(m_webInfos.get())})
            m_sheet->RemovePage(m_sheet->GetPageIndex(page));
    }
    m_webShown = wanted;
    // The earlier index may now lie past the end. If the last of 10 pages was active, index 9, and
    // two are removed, min(9, 7) selects the new last page.
    if (active >= 0)
        m_sheet->SetActivePage(std::min(active, m_sheet->GetPageCount() - 1));
}

// The page object exists even while the sheet does not show it, so callers get it only when it is
// part of the sheet, and null otherwise.
CArtMasterQteInitiale* CArtMasterView::InitialQuantityPage() const {
    return m_sheet && m_sheet->GetPageIndex(m_initialQuantities) >= 0 ? m_initialQuantities
                                                                      : nullptr;
}

void CArtMasterView::UpdateInitialQuantityPage() {
    if (!m_sheet)
        return;
    // An initial quantity makes sense only before the first save, for a new master or for a copy
    // not yet saved.
    const bool wanted = IsNewMaster() || IsUnsavedCopy();
    if (wanted && !InitialQuantityPage()) {
        m_sheet->AddPage(m_initialQuantities);
    } else if (!wanted && InitialQuantityPage()) {
        // The sheet is moved to its first page beforehand, so the page being removed is not the
        // one in view.
        if (m_sheet->GetActivePage() == m_initialQuantities)
            m_sheet->SetActivePage(0);
        m_sheet->RemovePage(m_sheet->GetPageIndex(m_initialQuantities));
    }
}

void CArtMasterView::LoadMemo() {
    const std::string code(Master().CodeMaster());
    tx::parties::ReadMemo(m_memo, tx::cards::items::kMasterMemoKind, Chaine(code.c_str()),
                          IsNewMaster());
    // The editor is filled only if the page has been shown; the text itself is already in m_memo
    // for later.
    if (m_infoShown)
        m_info->ShowMemo();
    // A new master or an empty code has no description to look up, and a negative result means
    // none was found. Clearing the buffer in these cases keeps the previous master's text from
    // staying on this card.
    if (IsNewMaster() || code.empty() ||
        m_description.GetEqualDesc(CArtMasterDesc::kMasterKind, code) < 0)
        m_description.InitBuffer();
    if (m_descriptionShown)
        m_descriptionPage->ShowMemo();
}

// Rebuilds the tree from the stored variants, so combinations not yet saved are lost. Callers
// check first that the card has no pending change.
void CArtMasterView::ReloadTree() {
    const ArtMaster master = Master();
    const std::string code(master.CodeMaster());
    // A master without a mask kept shows the ranges of its variants, or every range.
    uint32_t mask = uint32_t(master.ParametreArbreMaster());
    // A stored mask is used as it is. With 0, a master that has no code yet shows every range,
    // while one with a code shows those its variants carry.
    if (mask == 0)
        mask = code.empty() ? GammeLevels::kAllShown : MaskOfVariants(*m_items, code);
    m_loadedOrder = std::string(master.ListeNumerosMaster());
    m_tree.SetGammeMask(mask);
    m_tree.SetGammeOrder(m_loadedOrder.c_str(), false);
    const std::string key = KeyText(code, tx::rec::Article::kCodeArtMasterWidth);
    // Set after MaskOfVariants, which walks the same m_items table. The range on index 8 starts
    // from the master's code, so the tree is filled from this master's variants.
    m_items->SetKeyRange(8, key.data(), int(key.size()), nullptr, 0);
    m_tree.SetPrefix("CodeArtMaster", code.c_str());
    // The mask, order, key range and prefix must all be in place by now, since the filling depends
    // on them.
    m_tree.Refill();
    m_tree.SelectPath({});
    if (CWnd* group = GetDlgItem(int(kTreeGroupId)))
        group->SetWindowText(CombinationsCaption(m_tree).c_str());
}

void CArtMasterView::RefreshActivePage() {
    // Clearing both flags marks the figures as out of date for the statistics pages that are not
    // in view, while the active page is brought up to date just below.
    m_stats.statsShown = m_stats.stockStateShown = false;
    // The figures of the page in view are worked out again for the node selected.
    if (auto* active =
            dynamic_cast<tx::parties::RecordPage*>(m_sheet ? m_sheet->GetActivePage() : nullptr);
        active && active->IsWindow())
        active->OnSetActive();
}

// Adds up the figures of the variants under the selected node into m_statTable. The result says
// whether any variant had figures, not how many: with three variants of which two have some, the
// totals hold both and 1 is returned.
int CArtMasterView::ComputeStats(const std::string* depot, const EDate& from, const EDate& to) {
    // Cleared before the early return as well, so a card without a record or variants shows empty
    // totals rather than those of the last node.
    m_statTable.InitBuffer();
    if (!GetRecordBuffer() || m_tree.IsEmpty())
        return 0;
    std::vector<int> ranges;
    GammeCombinations::Codes path;
    m_tree.SelectedPath(ranges, path);
    // A table of its own leaves the key range and position of m_items, which the tree uses,
    // undisturbed.
    CArticle items;
    tx::stats::CStatArt variant{0, false};
    int found = 0;
    tx::cards::items::ForEachVariant(items, Master().CodeMaster(), ranges, path, [&] {
        // The work record is emptied for each variant; figures left from the previous one could
        // otherwise be added twice.
        variant.InitBuffer();
        const tx::rec::Article item = items.Rec();
        // A null depot asks for the figures without singling out a warehouse; otherwise only the
        // named one is counted.
        if (depot ? variant.CalcStat(item, *depot, from, to)
                  : variant.CalcStatCumul(item, from, to)) {
            m_statTable.AddCumuls(variant.GetBuffer());
            found = 1;
        }
        return true;
    });
    return found;
}

// ---- changes ----

LRESULT CArtMasterView::OnMasterFieldModified(WPARAM wParam, LPARAM lParam) {
    const UINT id = UINT(wParam);
    if (id == kFamilyId)
        OnFamilyChosen();
    // The data the variants share changed: the save offers to carry it over to them.
    if (!IsNewMaster() && !m_tree.IsEmpty()) {
        // The flags are set only for a stored master that has combinations, as the variants of a
        // new one are still to be written. Several can be set before one save, each for its own
        // field.
        if (id == kDesignationId)
            m_flags.designation = true;
        else if (id == kLocationId)
            m_flags.location = true;
        else if (id == kCollectionId)
            m_flags.collection = true;
        else if (id == kMasterMemoEditor)
            m_flags.memo = true;
        else if (id == CArtMasterDesc::kTemplate)
            m_flags.longDescription = true;
    }
    // Every change is passed on, flagged or not, so the card still learns that it was modified.
    return OnModification(wParam, lParam);
}

void CArtMasterView::OnFamilyChosen() {
    // The lookup tells its change before it stores it: the family is read from the record.
    if (m_family->IsBound() && m_family->IsInMinMax())
        m_family->StoreValue();
    CFamille family;
    const bool found = ReadMasterFamily(family);
    // Only a code that is filled in but unknown is undone here. An emptied field goes on, since a
    // master may have no family.
    if (!found && !Master().CodeFamilleMaster().empty()) {
        // A code that names no family is not kept.
        Master().SetCodeFamilleMaster("");
        m_family->ValueInString();
        return;
    }
    // Asked only when the family exists. Answering No leaves the location, the settings and the
    // suppliers as they are.
    if (found &&
        TaskMessageBox(this, tx::core::ResourceText(tx::res::ids::kAppliquerParametresFamille),
                       kTaskYes | kTaskNo, nullptr, TaskIcon::Information, 0) != IDYES) {
        // The variants keep their settings and take the family's code at the save.
        m_flags.familyApplied = true;
        return;
    }
    // An emptied family field gives true, so the save carries just the code to the variants, as
    // after a No. After a Yes it is false, because the full settings are applied instead.
    m_flags.familyApplied = !found;
    if (found) {
        TakeFamilyLocation(family);
        ApplyFamilyToVariants(family);
    }
}

void CArtMasterView::TakeFamilyLocation(CFamille& family) {
    // Copied into a string of its own rather than kept as a view of the family's buffer.
    const std::string location(family.Rec().TexteFam3());
    // A family without a location does not erase the master's, and an identical one must not flag
    // a change to carry over.
    if (location.empty() || location == Master().CodeLocalisationMaster())
        return;
    Master().SetCodeLocalisationMaster(location.c_str());
    m_location->ValueInString();
    // The location was set by code rather than typed, so the flag is raised here under the same
    // condition as in OnMasterFieldModified.
    if (!IsNewMaster() && !m_tree.IsEmpty())
        m_flags.location = true;
}

void CArtMasterView::ApplyFamilyToVariants(CFamille& family) {
    // Reaches the combinations added on the card; stored variants are left for the save. The cast
    // relies on the tree having been initialised with a CArticle table.
    m_tree.GetCombinations()->ChangeAppended([&family](EDataTable& table) {
        tx::cards::items::ApplyFamily(static_cast<CArticle&>(table), family.GetBuffer());
    });
    // The stored variants take the family's supplier with its settings at the save.
    const std::set<GammeCombinations::Codes> stored = StoredCombinations();
    // Stored combinations are filtered out, so the supplier is proposed now only for those not yet
    // written.
    GiveFamilySupplier(family, [&stored](const GammeCombinations::Codes& codes) {
        return stored.count(codes) == 0;
    });
    // A new master has no stored variants, so there is nothing for the save to bring up to date.
    m_familySettingsToStored = !IsNewMaster();
}

// Proposes the family's supplier for the combinations the caller's test accepts. The links stay in
// m_supplierLinks and are dropped when RefreshControls reloads an unmodified card.
void CArtMasterView::GiveFamilySupplier(
    CFamille& family, const std::function<bool(const GammeCombinations::Codes&)>& isChosen) {
    const std::string supplier(family.Rec().CodeFourn());
    // An empty supplier, or one that no longer exists, proposes nothing and leaves earlier
    // proposals alone.
    if (supplier.empty() || !tx::cards::items::VariantSupplierLinks::SupplierExists(supplier))
        return;
    GammeCombinations& combinations = *m_tree.GetCombinations();
    for (const size_t index : combinations.Under({}, {})) {
        const GammeCombinations::Codes& codes = combinations.CodesAt(index);
        // The code of a new master may still change or be made at the save, so its variants have
        // no final code yet and an empty one is passed.
        if (isChosen(codes))
            m_supplierLinks.Propose(codes, IsNewMaster() ? Chaine() : VariantCode(codes), supplier,
                                    combinations.Record(index));
    }
}

// Compares by item code: the codes in the table are collected first, then the tree's combinations
// whose VariantCode is among them are kept. With A and B stored and A, B and C in the tree, the
// result is the combinations of A and B.
std::set<GammeCombinations::Codes> CArtMasterView::StoredCombinations() {
    std::set<std::string> stored;
    CArticle items;
    tx::cards::items::ForEachVariant(items, Master().CodeMaster(), {}, {}, [&] {
        stored.emplace(items.Rec().Code());
        return true;
    });
    std::set<GammeCombinations::Codes> found;
    GammeCombinations& combinations = *m_tree.GetCombinations();
    for (const size_t index : combinations.Under({}, {}))
        if (stored.count(VariantCode(combinations.CodesAt(index)).c_str()) != 0)
            found.insert(combinations.CodesAt(index));
    return found;
}

LRESULT CArtMasterView::OnTreeSelectionChanged(WPARAM, LPARAM) {
    // The figures depend on the selected node, so the page in view has to work them out again.
    RefreshActivePage();
    return 0;
}

void CArtMasterView::OnTreeLevelsChanged() {
    if (CWnd* group = GetDlgItem(int(kTreeGroupId)))
        group->SetWindowText(CombinationsCaption(m_tree).c_str());
    // The order and choice of levels belong to the master's record, so changing them modifies the
    // card. OnModification is called directly, as no field is involved and no flag for the
    // variants applies.
    OnModification(0, 0);
}

void CArtMasterView::OnTreeBarCommand(UINT id) {
    // Taken before the command runs, since it is the only way to tell afterwards which
    // combinations are new.
    const std::vector<GammeCombinations::Codes> before = m_tree.GetCombinations()->Current();
    m_tree.OnTreeCommand(id);
    // The combinations added take the family's supplier as they took its settings.
    CFamille family;
    // Only a growing list matters: a command that removes combinations or leaves their number
    // unchanged stops here, before the family is read. Going from 6 to 8 combinations lets the two
    // new ones through the test below.
    if (m_tree.GetCombinations()->Current().size() <= before.size() || !ReadMasterFamily(family))
        return;
    const std::set<GammeCombinations::Codes> held(before.begin(), before.end());
    GiveFamilySupplier(
        family, [&held](const GammeCombinations::Codes& codes) { return held.count(codes) == 0; });
}

void CArtMasterView::OnTimer(UINT_PTR id) {
    if (id != kReloadTimer) {
        ReferenceCard::OnTimer(id);
        return;
    }
    // The timer would keep firing, and one reload is enough.
    KillTimer(kReloadTimer);
    // The tree shows the variants as the save left them, unless the user is editing again.
    if (m_treeSaved && !IsModified() && GetRecordBuffer())
        ReloadTree();
}

void CArtMasterView::OnUpdateTreeBarCommand(CCmdUI* pCmdUI) {
    // The tree decides which of its commands apply, so the state of the bar follows its selection
    // and contents.
    pCmdUI->Enable(m_tree.IsTreeCommandEnabled(pCmdUI->m_nID));
}
