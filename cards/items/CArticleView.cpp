// The item card: its head, its page sheet and the display of a record.
#include "cards/items/CArticleView.h"

#include "cards/items/CArtComplement.h"
#include "cards/items/CArtComposants.h"
#include "cards/items/CArtComptes.h"
#include "cards/items/CArtDesc.h"
#include "cards/items/CArtDivers.h"
#include "cards/items/CArtFormuleCalcul.h"
#include "cards/items/CArtFrn.h"
#include "cards/items/CArtInfos.h"
#include "cards/items/CArtNouveauxTarifs.h"
#include "cards/items/CArtPageLies.h"
#include "cards/items/CArtQteInitiale.h"
#include "cards/items/CArtTarifs.h"
#include "cards/items/InitialQuantityRows.h"
#include "cards/items/ItemFields.h"
#include "cards/items/ItemPageSheet.h"
#include "cards/items/ItemWebPages.h"
#include "cards/items/ItemWorkCopies.h"
#include "cards/parties/ChampPersoPage.h"
#include "core/AppServices.h"
#include "core/ResourceText.h"
#include "dictionary/rec/Article.h"
#include "dictionary/rec/Collection.h"
#include "dictionary/rec/Famille.h"
#include "dossier/DossierApp.h"
#include "platform/dictionary/DDico.h"
#include "platform/dictionary/DRubricTable.h"
#include "platform/engine/ESchema.h"
#include "resources/StringIds.h"
#include "tables/base/Transaction.h"
#include "tables/items/ArticleSociete.h"
#include "tables/items/CArticle.h"
#include "tables/reference/CDepot.h"
#include "windows/CardView.h"
#include "windows/InPlaceControl.h"
#include "windows/bound/EDateEdit.h"

#include <algorithm>
#include <cstring>

IMPLEMENT_DYNCREATE(CArticleView, CFichiersView)

BEGIN_MESSAGE_MAP(CArticleView, CFichiersView)
ON_MESSAGE(tx::windows::kMsgFieldModified, OnItemFieldModified)
ON_UPDATE_COMMAND_UI(ID_CARD_DELETE, OnUpdateItemDelete)
END_MESSAGE_MAP()

using tx::cards::items::BindItemField;
using tx::cards::items::CArtQteInitiale;
using tx::rec::Article;

namespace {

enum : UINT {
    kFormId = 4119,
    kCodeLabel = 25271,
    kCode = 25113,
    kFamily = 25115,
    kDesignation = 25114,
    kCollectionLabel = 27498,
    kCollection = 27502,
    kInitialQuantityLabel = 25434,
    kInitialQuantity = 25431,
    kDateLabel = 25818,
    kDate = 26841,
    kPlaceholder = 27249,
};

// The stock figures of the head: caption, value, and the item field shown.
struct StockFigure {
    UINT caption, value;
    const char* field;
};
constexpr StockFigure kStockFigures[] = {
    {25441, 25176, "QteInventaire"}, {25435, 25170, "QteEntrees"},   {25436, 25171, "QteSorties"},
    {25437, 25172, "StockReel"},     {25438, 25173, "QteCdeClient"}, {25439, 25174, "QteCdeFourn"},
    {25440, 25175, "StockVirtuel"},  {25474, 25473, "PUMP"},
};

// The date an initial quantity enters stock: today, or the default warehouse's last inventory
// when that is later.
} // namespace

CArticleView::CArticleView()
    : CFichiersView(kFormId), m_items(std::make_unique<CArticle>()),
      m_workCopies(std::make_unique<tx::cards::items::ItemWorkCopies>()) {
    m_initialDate = tx::cards::items::InitialQuantityDate();
    tx::cards::items::ComputeWithTable(m_stats, m_statTable, [this] { return GetRecordBuffer(); });
    // An item that does not move stock shows its turnover only, its quantities in hours when
    // it is billed by the hour.
    m_stats.turnoverOnly = [this] { return GetRecordBuffer() && m_items->IsNonStocke(true); };
    m_stats.hours = [this] {
        return GetRecordBuffer() && Article(GetRecordBuffer()).Option4() != 0;
    };
    m_stats.settingsKey = "Article";
    m_stats.averageCostInPrices = true;
    m_firstFieldId = kCode;
    m_checkCode = false; // the code is normalised, then checked, by the item's own checks
}

CArticleView::~CArticleView() {
    // The pages go before the sheet that shows them.
    if (m_sheet)
        m_sheet->DestroyWindow();
    m_prices.reset();
    m_newPrices.reset();
    m_complement.reset();
    m_components.reset();
    m_suppliers.reset();
    m_infos.reset();
    m_description.reset();
    m_accounts.reset();
    m_formula.reset();
    m_linked.reset();
    m_webPresentation.reset();
    m_webMain.reset();
    m_webStock.reset();
    m_webReferencing.reset();
    m_statsPage.reset();
    m_stockPage.reset();
    m_initialPage.reset();
    m_sheet.reset();
    // Rows never saved go with the card.
    if (GetRecordBuffer())
        ClearWorkingCopies();
}

BOOL CArticleView::Create(CWnd* pParent, CCreateContext* pContext) {
    if (!CFichiersView::Create(pParent, pContext))
        return FALSE;
    BindHead();
    return TRUE;
}

void CArticleView::BindHead() {
    using tx::windows::CreateInPlaceOf;
    // The head's fields take their places' turns: the keyboard goes through them as they are
    // laid out, the code, the family and the collection on the first row, then the designation.
    using tx::windows::CreateInPlaceAtItsTurn;
    CreateInPlaceAtItsTurn(m_code, *this, kCode);
    CreateInPlaceAtItsTurn(m_family, *this, kFamily);
    CreateInPlaceAtItsTurn(m_designation, *this, kDesignation);
    CreateInPlaceAtItsTurn(m_collection, *this, kCollection);
    CreateInPlaceAtItsTurn(m_initialQuantity, *this, kInitialQuantity);
    m_date = std::make_unique<EDateEdit>();
    CreateInPlaceAtItsTurn(*m_date, *this, kDate);
    BindItemField(m_code, "Code", nullptr);
    BindItemField(m_family, "CodeFam", nullptr);
    BindItemField(m_designation, "Designation", nullptr);
    BindItemField(m_collection, "CodeCollection", nullptr);
    BindItemField(m_initialQuantity, "QteStockInitial", nullptr);
    m_date->BindDate(&m_initialDate);
    for (EEdit* edit : {&m_code, &m_designation, &m_initialQuantity, static_cast<EEdit*>(&*m_date)})
        edit->InitControl();
    m_family.AdoptTable(DossierApp::AllocTable(tx::rec::Famille::kTable), 0, -1);
    m_collection.AdoptTable(DossierApp::AllocTable(tx::rec::Collection::kTable), 0, -1);
    for (size_t i = 0; i < m_stock.size(); ++i) {
        CreateInPlaceOf(m_stock[i], *this, kStockFigures[i].value);
        BindItemField(m_stock[i], kStockFigures[i].field, nullptr);
    }
    // The collection's caption is the dictionary's header of the item's collection field.
    const DVariable* collection = ESchema::Current()->GetDico()->FindVariable(
        std::string(Article::kName) + ".CodeCollection");
    if (CWnd* label = GetDlgItem(int(kCollectionLabel)); label && collection)
        label->SetWindowText((collection->GetHeader() + " :").c_str());
}

void CArticleView::CreateSheet() {
    CWnd* placeholder = GetDlgItem(int(kPlaceholder));
    if (!placeholder)
        return;
    m_sheet = std::make_unique<tx::cards::items::ItemPageSheet>(placeholder);
    m_prices = std::make_unique<tx::cards::items::CArtTarifs>(*this);
    m_complement = std::make_unique<tx::cards::items::CArtComplement>(*this);
    m_misc = std::make_unique<tx::cards::items::CArtDivers>(*this);
    m_components = std::make_unique<tx::cards::items::CArtComposants>(*this);
    m_infos = std::make_unique<tx::cards::items::CArtInfos>(*this);
    m_description = std::make_unique<tx::cards::items::CArtDesc>(*this);
    m_newPrices = std::make_unique<tx::cards::items::CArtNouveauxTarifs>(*this);
    m_suppliers = std::make_unique<tx::cards::items::CArtFrn>(*this);
    m_accounts = std::make_unique<tx::cards::items::CArtComptes>(*this);
    m_formula = std::make_unique<tx::cards::items::CArtFormuleCalcul>(*this);
    m_linked = std::make_unique<tx::cards::items::CArtPageLies>(*this);
    m_customFields = std::make_unique<tx::parties::CChampPerso>(*this, 4142, "VarPerso/Article",
                                                                Article::kTable, 2331, true);
    m_webPresentation = std::make_unique<tx::cards::items::CArtWebPresentation>(*this);
    m_statsPage = std::make_unique<tx::cards::items::CardStatsPage>(*this, 4136, 25143, m_stats);
    if (tx::cards::items::StatsByWarehouse())
        m_stockPage = std::make_unique<tx::cards::items::CardStockStatePage>(*this, 28038, m_stats);
    m_sheet->AddPage(m_prices.get());
    m_sheet->AddPage(m_complement.get());
    m_sheet->AddPage(m_misc.get());
    if (!m_items->IsArticleGamme())
        m_sheet->AddPage(m_components.get());
    m_sheet->AddPage(m_infos.get());
    m_sheet->AddPage(m_description.get());
    m_sheet->AddPage(m_newPrices.get());
    m_sheet->AddPage(m_suppliers.get());
    m_sheet->AddPage(m_accounts.get());
    m_sheet->AddPage(m_linked.get());
    m_sheet->AddPage(m_customFields.get());
    m_sheet->AddPage(m_webPresentation.get());
    m_sheet->AddPage(m_formula.get());
    m_sheet->AddPage(m_statsPage.get());
    if (m_stockPage)
        m_sheet->AddPage(m_stockPage.get());
    m_sheet->SetActivePage(0);
    m_sheet->CreateInParent(WS_CHILD | WS_VISIBLE | WS_TABSTOP, WS_EX_CONTROLPARENT);
    placeholder->ShowWindow(SW_SHOW);
}

void CArticleView::OnInitialUpdate() {
    CFichiersView::OnInitialUpdate();
    if (!GetRecordBuffer())
        return;
    // The item table works on the card's record: its price rules act on what the card shows.
    m_items->SetInitBufferOnAttach(false);
    m_items->AttachBuffer(GetRecordBuffer(), int(GetRecordSize()));
    m_items->bSansCoutParDefaut = true;
    m_loaded.assign(GetRecordBuffer(), GetRecordBuffer() + Article::kBufferLength);
    CreateSheet();
    RefreshControls();
}

void CArticleView::InitLayout() {
    if (CWnd* placeholder = GetDlgItem(int(kPlaceholder)))
        GetLayoutFactory().Add(*placeholder, CLayoutFactory::kAll);
}

// ---- display ----

void CArticleView::RefreshControls() {
    unsigned char* record = GetRecordBuffer();
    m_keyText = record ? reinterpret_cast<const char*>(record) : nullptr;
    if (record && m_sheet) {
        const bool isNew = IsNewItem();
        // Each record shown starts the warehouses' initial quantities again.
        if (m_initialRows)
            m_initialRows->Reset();
        UpdateInitialQuantity(isNew);
        ShowStockFigures(!isNew && !m_items->IsNonStocke(true));
        // With generated codes the save gives a new item its code: nothing to type.
        const bool typedCode = isNew && !ArticleSociete::Get().codeAuto;
        m_code.SetReadOnly(!typedCode);
        if (CWnd* label = GetDlgItem(int(kCodeLabel)))
            label->EnableWindow(typedCode);
        m_family.EnableWindow(Article(record).CodeArtMaster().empty());
        // The rows of the item shown before, and those left of this one, are not this
        // record's: its pages read them again.
        ClearWorkingCopies(m_loaded.data());
        ClearWorkingCopies(record);
        m_loaded.assign(record, record + Article::kBufferLength);
        m_familySettingsApplied = false;
        m_purchaseVatChosen = false;
        if (!isNew)
            ApplyFamilyDefaults();
        RefreshPages(false);
    }
    CFichiersView::RefreshControls();
}

void CArticleView::RefreshPages(bool fromFamily) {
    // A family applied keeps the rows the grid pages hold; a record shown starts them again,
    // and its texts are read again.
    if (!fromFamily) {
        m_flags = ItemPageFlags();
        if (m_infos) {
            m_infos->Forget();
            m_description->Forget();
        }
        if (m_webMain)
            m_webMain->Forget();
    }
    tx::cards::items::RedisplayBound(*this);
    if (!m_sheet)
        return;
    UpdateComponentsPage();
    UpdateStockStatePage();
    UpdateWebPages();
    for (int i = 0; i < m_sheet->GetPageCount(); ++i)
        if (auto* page = dynamic_cast<tx::cards::items::ItemPage*>(m_sheet->GetPage(i));
            page && page->IsWindow())
            page->Reload();
    if (m_customFields->IsWindow())
        m_customFields->Reload();
    if (CPropertyPage* active = m_sheet->GetActivePage(); active && active->IsWindow())
        active->OnSetActive();
}

tx::cards::items::CArtComposants* CArticleView::ComponentsPage() const {
    return m_sheet && m_sheet->GetPageIndex(m_components.get()) >= 0 ? m_components.get() : nullptr;
}

void CArticleView::UpdateComponentsPage() {
    const bool wanted = !m_items->IsArticleGamme();
    // It comes back at its place, after "Divers".
    if (wanted && !ComponentsPage())
        m_sheet->InsertPage(m_sheet->GetPageIndex(m_misc.get()) + 1, m_components.get());
    else if (!wanted && ComponentsPage())
        m_sheet->RemovePage(m_sheet->GetPageIndex(m_components.get()));
}

void CArticleView::UpdateStockStatePage() {
    if (!m_stockPage)
        return;
    const bool wanted = !m_items->IsNonStocke(true);
    const int shown = m_sheet->GetPageIndex(m_stockPage.get());
    if (wanted == (shown >= 0))
        return;
    CPropertyPage* active = m_sheet->GetActivePage();
    if (wanted) {
        // A page taken out lost its window: the page comes back as a new one.
        m_stockPage = std::make_unique<tx::cards::items::CardStockStatePage>(*this, 28038, m_stats);
        m_sheet->AddPage(m_stockPage.get());
    } else {
        // Its layout was that of an item moving stock; the statistics take its place in view.
        m_stats.stockStateShown = false;
        if (active == m_stockPage.get())
            active = m_statsPage.get();
        m_sheet->RemovePage(shown);
    }
    if (active && m_sheet->GetPageIndex(active) >= 0)
        m_sheet->SetActivePage(active);
}

tx::cards::items::CArtWebPrincipal* CArticleView::WebMainPage() const {
    return m_webShown ? m_webMain.get() : nullptr;
}

void CArticleView::UpdateWebPages() {
    if (!m_sheet || !GetRecordBuffer())
        return;
    const bool wanted = Article(GetRecordBuffer()).bWeb() != 0;
    if (wanted == m_webShown)
        return;
    using namespace tx::cards::items;
    CPropertyPage* active = m_sheet->GetActivePage();
    if (wanted) {
        // Pages taken out lost their windows: they come back as new ones.
        m_webMain = std::make_unique<CArtWebPrincipal>(*this);
        m_webStock = std::make_unique<CArtWebStockDispo>(*this);
        m_webReferencing = std::make_unique<CArtWebReferencement>(*this);
        for (CPropertyPage* page : {static_cast<CPropertyPage*>(m_webMain.get()),
                                    static_cast<CPropertyPage*>(m_webStock.get()),
                                    static_cast<CPropertyPage*>(m_webReferencing.get())})
            m_sheet->AddPage(page);
    } else {
        const CPropertyPage* pages[] = {m_webMain.get(), m_webStock.get(), m_webReferencing.get()};
        // A web page in view gives its place to "Web".
        if (std::find(std::begin(pages), std::end(pages), active) != std::end(pages))
            active = m_webPresentation.get();
        for (const CPropertyPage* page : pages)
            m_sheet->RemovePage(m_sheet->GetPageIndex(page));
    }
    m_webShown = wanted;
    if (active && m_sheet->GetPageIndex(active) >= 0)
        m_sheet->SetActivePage(active);
}

void CArticleView::ClearWorkingCopies(const unsigned char* record) {
    const Article item(const_cast<unsigned char*>(record ? record : GetRecordBuffer()));
    m_workCopies->Clear(item.Code());
}

void CArticleView::UpdateInitialQuantity(bool newItem) {
    const bool moves = newItem && !m_items->IsNonStocke(false);
    // Several warehouses take their quantities on a page of their own.
    const bool several = ArticleSociete::Get().MultiDepot();
    const bool shown = moves && !several;
    for (UINT id : {kInitialQuantityLabel, kInitialQuantity, kDateLabel, kDate})
        if (CWnd* control = GetDlgItem(int(id)))
            control->ShowWindow(shown ? SW_SHOW : SW_HIDE);
    if (!m_sheet)
        return;
    const bool wanted = moves && several;
    CArtQteInitiale* page = InitialQuantitiesPage();
    if (wanted && !page) {
        if (!m_initialRows)
            m_initialRows = std::make_unique<tx::cards::items::InitialQuantityRows>();
        // A page taken out lost its window: it comes back as a new one, over the same rows.
        m_initialPage = std::make_unique<tx::cards::items::CArtQteInitiale>(*this, *m_initialRows);
        m_sheet->AddPage(m_initialPage.get());
    } else if (!wanted && page) {
        if (m_sheet->GetActivePage() == page)
            m_sheet->SetActivePage(m_prices.get());
        m_sheet->RemovePage(m_sheet->GetPageIndex(page));
    }
}

tx::cards::items::CArtQteInitiale* CArticleView::InitialQuantitiesPage() const {
    return m_sheet && m_initialPage && m_sheet->GetPageIndex(m_initialPage.get()) >= 0
               ? m_initialPage.get()
               : nullptr;
}

void CArticleView::ShowStockFigures(bool show) {
    for (const StockFigure& figure : kStockFigures)
        for (UINT id : {figure.caption, figure.value})
            if (CWnd* control = GetDlgItem(int(id)))
                control->ShowWindow(show ? SW_SHOW : SW_HIDE);
}

namespace {

// The family of the item in `record`; false when it has none or it is not found.
bool ReadFamily(const unsigned char* record, CFamille& family) {
    const std::string code(Article(const_cast<unsigned char*>(record)).CodeFam());
    if (code.empty())
        return false;
    char key[tx::rec::Famille::kCodeFamWidth] = {};
    std::strncpy(key, code.c_str(), sizeof key - 1);
    return family.GetEqual(0, key, int(sizeof key)) >= 0;
}

} // namespace

void CArticleView::ApplyFamilyDefaults() {
    Article item(GetRecordBuffer());
    if (!m_items->ChargeDefautsFamille() && item.bCalculTTCAchatCoef() != 0)
        for (int n = 0; n < 5; ++n)
            item.SetArrondi(n, item.bCalculTTCAchatCoef());
}

int CArticleView::FamilyRecomputeChoice() {
    CFamille family;
    return ReadFamily(GetRecordBuffer(), family) ? family.Rec().ReglageFamInit() : 0;
}

// ---- changes ----

LRESULT CArticleView::OnItemFieldModified(WPARAM wParam, LPARAM lParam) {
    if (UINT(wParam) == kFamily) {
        // The lookup tells its change before it stores it: the family is read from the record.
        if (m_family.IsBound() && m_family.IsInMinMax())
            m_family.StoreValue();
        OnFamilyChosen();
    }
    return OnModification(wParam, lParam);
}

void CArticleView::OnFamilyChosen() {
    Article item(GetRecordBuffer());
    CFamille family;
    if (!ReadFamily(GetRecordBuffer(), family)) {
        // A code that names no family is not kept.
        if (!item.CodeFam().empty()) {
            item.SetCodeFam("");
            m_family.ValueInString();
        }
        UpdateInitialQuantity(IsNewItem());
        RefreshPages(true);
        return;
    }
    const Chaine question = tx::core::ResourceText(tx::res::ids::kAppliquerParametresFamille);
    m_familySettingsApplied = TaskMessageBox(this, question, kTaskYes | kTaskNo, nullptr,
                                             TaskIcon::Information, 0) == IDYES;
    if (m_familySettingsApplied) {
        bool groups[27];
        std::fill(std::begin(groups), std::end(groups), true);
        // The family's settings reach the supplier links too: the copy holds the stored ones
        // first, so that writing it back keeps them.
        CArtFourn& links = m_workCopies->Suppliers(item.Code(), !IsNewItem());
        // A supplier link made for the family's supplier takes the reorder multiple the item
        // has in the program's warehouse, as the replenishment rows being edited give it.
        if (m_suppliers->IsWindow())
            m_suppliers->SaveLines();
        CArtReappro* replenishment = m_flags.replenishmentLoaded
                                         ? &m_workCopies->Replenishment(item.Code(), false)
                                         : nullptr;
        m_items->AppliqueFamille(family.GetBuffer(), &links, replenishment, groups);
        m_flags.suppliersRewrite = true;
        UpdateInitialQuantity(IsNewItem());
        CCalculPrix& prices = *m_items->CalculPrix();
        for (int n = 0; n < 5; ++n)
            for (bool second : {false, true}) {
                prices.CalcPrixVente(n, false, second, 0);
                prices.ArrondirPrix(n, second);
            }
    }
    RefreshPages(true);
}

void CArticleView::OnSaleVatChanged() {
    Article item(GetRecordBuffer());
    if (!IsNewItem() || m_purchaseVatChosen || m_familySettingsApplied)
        return;
    item.SetTVAAchat(item.CodeTVA(0));
    if (m_suppliers->IsWindow())
        m_suppliers->Reload();
}

void CArticleView::OnUpdateItemDelete(CCmdUI* pCmdUI) {
    pCmdUI->Enable(FALSE);
}
