/*
 * Edits one family record through pages that are built once in Create and reloaded from the record
 * buffer by RefreshControls, which also keeps a byte copy of the record in m_reference. Saving
 * passes through ValidateRecord, whose last step compares the buffer with that copy and prepares
 * m_propagation, then through OnRecordSaved, which stores the memo and web data, applies
 * m_propagation and takes a new reference. Three web pages come and go with the record's bWeb
 * flag, so they are reached through GetPage, which gives nullptr while they are out of the sheet.
 */
#include "cards/items/CFamilleView.h"

#include "cards/items/AccountEdits.h"
#include "cards/items/CModifParamsArticles.h"
#include "cards/items/FamilyFormulaPages.h"
#include "cards/items/FamilyPages.h"
#include "cards/items/FamilyWebPages.h"
#include "cards/parties/NotesPage.h"
#include "core/FormulaParser.h"
#include "core/ResourceText.h"
#include "dictionary/rec/Famille.h"
#include "resources/StringIds.h"
#include "tables/base/TextesCles.h"
#include "tables/items/ArticleSociete.h"
#include "tables/items/CArticle.h"
#include "windows/frames/EPropertySheet.h"

#include <algorithm>
#include <cstring>

IMPLEMENT_DYNCREATE(CFamilleView, tx::parties::ReferenceCard)

BEGIN_MESSAGE_MAP(CFamilleView, tx::parties::ReferenceCard)
ON_UPDATE_COMMAND_UI(ID_CARD_DELETE, OnUpdateNoDelete)
ON_WM_DESTROY()
END_MESSAGE_MAP()

namespace {

using tx::cards::items::FamilyVariable;
using tx::rec::Famille;

enum : UINT { kFamilyCodeId = 26991, kFamilyLabelId = 26993, kFamilyPagesPlace = 27249 };
enum : UINT {
    kFamilyStatsTemplate = 4391,
    kFamilyStatsCombo = 25974,
    kFamilyStockTemplate = 28041
};
constexpr int kFamiliesRight = 68;
// The memo of a family is a memo of this kind, under the family's code.
constexpr int32_t kFamilyMemoKind = 3;

} // namespace

CFamilleView::CFamilleView() : ReferenceCard(4105, kFamilyCodeId, kFamiliesRight) {
    // The callback reads the code when it is called, and gives an empty one while the card has no
    // record buffer.
    tx::cards::items::ComputeWithTable(m_stats, m_statTable, [this] {
        return GetRecordBuffer() ? std::string(Famille(GetRecordBuffer()).CodeFam())
                                 : std::string();
    });
    // A family that does not move stock shows its turnover only, its quantities in hours when
    // it is billed by the hour.
    m_stats.turnoverOnly = [this] {
        return GetRecordBuffer() && Famille(GetRecordBuffer()).bNonStocke() != 0;
    };
    m_stats.hours = [this] {
        return GetRecordBuffer() && Famille(GetRecordBuffer()).Option4() != 0;
    };
    m_stats.settingsKey = "Famille Article";
    TakeListSearchText(Famille::kCodeFamWidth, Famille::kLibFamOffset, Famille::kLibFamWidth);
}

CFamilleView::~CFamilleView() = default;

BOOL CFamilleView::Create(CWnd* pParent, CCreateContext* pContext) {
    if (!CFichiersView::Create(pParent, pContext) ||
        !Bind(*this, kFamilyCodeId, FamilyVariable("CodeFam")) ||
        !Bind(*this, kFamilyLabelId, FamilyVariable("LibFam")))
        return FALSE;
    using namespace tx::cards::items;
    // Keeps m_pageKinds and m_pages in step, since GetPage finds a page by its position in the
    // first and takes it from the second. The pointer returned is not an owner: m_pages keeps the
    // page.
    auto add = [this](Page kind, std::unique_ptr<tx::parties::RecordPage> page) {
        m_pageKinds.push_back(kind);
        return m_pages.emplace_back(std::move(page)).get();
    };
    add(kGeneral, std::make_unique<CFamGeneralites>(*this));
    m_info = static_cast<tx::parties::NotesPage*>(
        add(kInfo, std::make_unique<tx::parties::NotesPage>(*this, 4106, m_memo, m_infoShown)));
    add(kStats,
        std::make_unique<CardStatsPage>(*this, kFamilyStatsTemplate, kFamilyStatsCombo, m_stats));
    // Without this page the later ones move up, so a Page value is not an index: kTaxes is 4 but
    // its page then sits at index 3.
    if (StatsByWarehouse())
        add(kStockState,
            std::make_unique<CardStockStatePage>(*this, kFamilyStockTemplate, m_stats));
    add(kTaxes, std::make_unique<CFamTVATPF>(*this));
    add(kLandedCost, std::make_unique<CFamFraisApproche>(*this));
    add(kFormula, std::make_unique<CFamFormulaEditor>(*this));
    m_rounding = static_cast<CFamArrondi*>(add(kRounding, std::make_unique<CFamArrondi>(*this)));
    add(kAccounts, std::make_unique<CFamComptes>(*this));
    add(kWeb, std::make_unique<CFamWeb>(*this));
    // The tree is made from m_pages, so the fixed pages must have been added by now.
    m_sheet = tx::parties::MakePageTree(*this, kFamilyPagesPlace, m_pages);
    if (!m_sheet)
        return FALSE;
    // Building the pages showed each once: none has been shown to the user yet.
    m_infoShown = false;
    m_stats.statsShown = m_stats.stockStateShown = false;
    // Comes after the shown flags are cleared, so that what this page change sets is kept.
    ShowPage(kGeneral);
    return TRUE;
}

void CFamilleView::OnDestroy() {
    // WM_DESTROY reaches the card before its child windows are destroyed, so the layout can still
    // be read here. The pointer is null if Create stopped before making the page.
    if (m_rounding)
        m_rounding->SaveLayout();
    ReferenceCard::OnDestroy();
}

tx::parties::RecordPage* CFamilleView::GetPage(Page page) const {
    if (page == kWebMain || page == kWebStock || page == kWebReferencing) {
        // The flag decides, not the pointers: web page objects taken out of the sheet stay in
        // their members until new ones replace them.
        if (!m_webShown)
            return nullptr;
        if (page == kWebMain)
            return m_webMain.get();
        return page == kWebStock ? static_cast<tx::parties::RecordPage*>(m_webStock.get())
                                 : m_webReferencing.get();
    }
    for (size_t i = 0; i < m_pageKinds.size(); ++i)
        if (m_pageKinds[i] == page)
            return m_pages[i].get();
    return nullptr;
}

void CFamilleView::ShowPage(Page page) {
    // A page the card does not have, or a card whose sheet was not made, leaves the view as it is.
    if (tx::parties::RecordPage* shown = GetPage(page); shown && m_sheet)
        m_sheet->SetActivePage(shown);
}

void CFamilleView::UpdateWebPages() {
    if (!m_sheet || !GetRecordBuffer())
        return;
    const bool wanted = Famille(GetRecordBuffer()).bWeb() != 0;
    // RefreshControls calls this for each record it shows, so pages are rebuilt only when the flag
    // really differs from what the sheet holds.
    if (wanted == m_webShown)
        return;
    using namespace tx::cards::items;
    // Read before pages are added or removed, as either can change the active page.
    const int active = m_sheet->GetActiveIndex();
    if (wanted) {
        // Pages taken out lost their windows: they come back as new ones.
        m_webMain = std::make_unique<CFamWebPrincipal>(*this);
        m_webStock = std::make_unique<CFamWebStockDispo>(*this);
        m_webReferencing = std::make_unique<CFamWebReferencement>(*this);
        m_sheet->AddPage(m_webMain.get());
        m_sheet->AddPage(m_webStock.get());
        m_sheet->AddPage(m_webReferencing.get());
    } else {
        // The index is looked up again for each page, because removing one shifts those behind it.
        for (const CPropertyPage* page :
             {static_cast<const CPropertyPage*>(m_webMain.get()),
              static_cast<const CPropertyPage*>(m_webStock.get()),
              static_cast<const CPropertyPage*>(m_webReferencing.get())})
            m_sheet->RemovePage(m_sheet->GetPageIndex(page));
    }
    m_webShown = wanted;
    // An active index of 12 becomes 9 when the removal leaves ten pages; an index still in range
    // is unchanged.
    if (active >= 0)
        m_sheet->SetActivePage(std::min(active, m_sheet->GetPageCount() - 1));
}

void CFamilleView::SetNewFamilyDefaults() {
    // The buffer must exist: RefreshControls checks it before calling.
    Famille family(GetRecordBuffer());
    const uint8_t ttc = ArticleSociete::Get().calculTTCAchatCoef;
    family.SetbCalculTTCAchatCoef(ttc);
    for (int n = 0; n < 5; ++n)
        family.SetArrondi(n, ttc);
    // A copy of a family is a new family: its code is typed again.
    if (IsDuplicating())
        family.SetCodeFam("");
}

void CFamilleView::RefreshControls() {
    unsigned char* record = GetRecordBuffer();
    // Position -1 is a family not yet stored. Once the user has changed it, a refresh must not put
    // the defaults over what was typed, except for a duplicate, which takes them whatever its
    // modified state.
    if (record && GetPosition() == -1 && (IsDuplicating() || !IsModified()))
        SetNewFamilyDefaults();
    // Runs after the defaults are set, so that the bound fields show them.
    ReferenceCard::RefreshControls();
    if (!record)
        return;
    for (const auto& page : m_pages)
        if (page->IsWindow())
            page->Reload();
    // A refresh during editing skips this block, so a memo being typed is not replaced by the
    // stored one.
    if (!IsModified()) {
        LoadMemo();
        if (m_webMain)
            m_webMain->Forget();
    }
    // Comes before the loop below, which then also reloads web pages that have just been added.
    UpdateWebPages();
    for (Page web : {kWebMain, kWebStock, kWebReferencing})
        if (tx::parties::RecordPage* page = GetPage(web); page && page->IsWindow())
            page->Reload();
    RafraichirPageActive();
    // A copy of the bytes, not a pointer: later edits change the buffer alone, and AskPropagation
    // finds them by comparing the two.
    m_reference.assign(record, record + Famille::kBufferLength);
}

void CFamilleView::LoadMemo() {
    tx::parties::ReadMemo(m_memo, kFamilyMemoKind,
                          tx::parties::FieldText(Famille(GetRecordBuffer()).CodeFam()),
                          GetPosition() == -1);
    // Until the memo page has been shown, the text is read into m_memo without touching the page.
    if (m_infoShown)
        m_info->ShowMemo();
}

void CFamilleView::RafraichirPageActive() {
    m_stats.stockStateShown = false;
    if (!m_sheet)
        return;
    // The statistics are worked out for the record shown only when their page is in view.
    CPropertyPage* active = m_sheet->GetActivePage();
    // The active page does not change when another record is loaded, so the sheet has no reason to
    // activate it again; OnSetActive is called by hand to make it work on the new record.
    for (Page page : {kStats, kStockState, kWebMain, kWebStock})
        if (tx::parties::RecordPage* p = GetPage(page); p && p == active && p->IsWindow())
            p->OnSetActive();
}

bool CFamilleView::CheckAccounts() {
    if (tx::cards::items::RecordAccountsAccepted(
            Famille(GetRecordBuffer()),
            [this](const Chaine& account) { return CheckAccount(account); }))
        return true;
    // Brings the refused accounts into view before the save is abandoned.
    ShowPage(kAccounts);
    return false;
}

bool CFamilleView::CheckFormula() {
    // A trial run: the three variables get 1.0, so that a plain division by one of them is not a
    // division by zero. The result is dropped and the error text alone decides.
    CFormulaParser parser;
    for (int v = 1; v <= 3; ++v)
        parser.SetVariable(v, 1.0);
    int position = 0;
    Chaine error;
    parser.Calculate(tx::parties::FieldText(Famille(GetRecordBuffer()).FormuleQte()), 0, position,
                     error, false);
    if (error.IsEmpty())
        return true;
    Chaine message;
    message.FormatRes(tx::res::ids::kErreurFormuleCoefficient, error.c_str());
    TaskMessageBox(this, message, kTaskOk, nullptr, TaskIcon::Error, 0);
    return false;
}

bool CFamilleView::AskPropagation() {
    // The previous object was built on the CArticle replaced on the next line, so it must go
    // first.
    m_propagation.reset();
    m_propagationItems = std::make_unique<CArticle>();
    const unsigned char* record = GetRecordBuffer();
    m_propagation =
        std::make_unique<tx::cards::items::CModifParamsArticles>(*m_propagationItems, record, this);
    // A new family has no items yet, and nothing to compare with.
    if (GetPosition() == -1 || m_reference.empty())
        return true;
    // From here the family is stored and has a reference. The groups that differ are marked in the
    // dialog before it is known whether it will be shown.
    const tx::cards::items::FamilyGroups changed =
        tx::cards::items::ChangedFamilyGroups(m_reference.data(), record);
    m_propagation->Mark(changed);
    if (std::find(changed.begin(), changed.end(), true) == changed.end())
        return true;
    // The cast serves the record wrapper, which takes a non-const pointer; the code is only read.
    const std::string code =
        KeyText(Famille(const_cast<unsigned char*>(record)).CodeFam(), Famille::kCodeFamWidth);
    // A negative result means that no item carries this family code. The marks are then cleared
    // and the save goes on without a question.
    if (m_propagationItems->GetEqual(2, code.data(), int(code.size())) < 0) {
        m_propagation->Mark({});
        return true;
    }
    if (m_propagation->DoModal() == IDOK)
        return true;
    // Dropping the object on Cancel leaves OnRecordSaved nothing to apply.
    m_propagation.reset();
    return false;
}

BOOL CFamilleView::ValidateRecord() {
    // The order matters: each step runs only if the one before accepted, so the question about the
    // items is not asked for a record that the checks refuse.
    return CheckCode() && CheckAccounts() && CheckFormula() && AskPropagation();
}

void CFamilleView::OnRecordSaved() {
    const Famille family(GetRecordBuffer());
    // The memo follows the family it belongs to once the family is written.
    if (m_infoShown)
        m_info->WriteMemo(kFamilyMemoKind, tx::parties::FieldText(family.CodeFam()));
    // m_webShown also guards the pointer, which is null until the web pages are first added.
    if (m_webShown)
        m_webMain->Store(family.CodeFam());
    // Null when ValidateRecord has not prepared it; with no group marked, it was still created and
    // is called all the same.
    if (m_propagation)
        m_propagation->Appliquer();
    m_propagation.reset();
    // The saved state becomes the base of the next comparison, so the same changes are not offered
    // to the items again.
    m_reference.assign(GetRecordBuffer(), GetRecordBuffer() + Famille::kBufferLength);
}
