/*
 * Lists the lines of the party on the card, one document kind per tab, searched by period or by
 * item, with an optional total in one currency. The handlers put the user's choices into members
 * and call Refresh, which sets the key range and redraws the grid. Filtering has two stages:
 * ApplyRange narrows by key to the customer and kind, then Keeps, called back through CLigneHisto,
 * tests line type, currency, and date or item. Keeps does not check the customer or the kind, so
 * neither stage can be dropped. OnInitialUpdate must have built the controls before a refresh.
 */
#include "doclists/lines/HistoriqueView.h"

#include "dictionary/rec/ArtFourn.h"
#include "dictionary/rec/Devises.h"
#include "dictionary/rec/Fourn.h"
#include "dictionary/rec/Localisation.h"
#include "dictionary/rec/ModeRegl.h"
#include "dictionary/rec/Promo.h"
#include "doclists/lists/PrefixLookup.h"

#include "core/AppServices.h"
#include "core/Loc.h"
#include "core/NumberText.h"
#include "core/ResourceText.h"
#include "dictionary/rec/Article.h"
#include "dictionary/rec/Client.h"
#include "dictionary/rec/Piece.h"
#include "documents/CPiece.h"
#include "dossier/AppContext.h"
#include "entry/EntryHost.h"
#include "lists/grid/GridProperty.h"
#include "lists/grid/ListItems.h"
#include "lists/program/ListTables.h"
#include "platform/ui/Frame.h"
#include "resources/StringIds.h"
#include "tables/base/AppTables.h"
#include "tables/items/CArticle.h"
#include "windows/CardView.h"
#include "windows/controls/LookupDialog.h"
#include "windows/controls/LookupEdits.h"

#include <QVBoxLayout>

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

namespace ids = tx::res::ids;
using namespace tx::documents;
using tx::rec::Ligne;

// Dynamic creation goes through the default constructor, so a view made this way shows the
// customer's side.
IMPLEMENT_DYNCREATE(CHistoriqueView, CFichiersView)

BEGIN_MESSAGE_MAP(CHistoriqueView, CFichiersView)
ON_WM_DESTROY()
ON_MESSAGE(tx::windows::kMsgFieldModified, OnModification)
ON_BN_CLICKED(CHistoriqueView::kParDate, OnParDate)
ON_BN_CLICKED(CHistoriqueView::kParArticle, OnParArticle)
ON_BN_CLICKED(CHistoriqueView::kCroissant, OnCroissant)
ON_BN_CLICKED(CHistoriqueView::kAfficheTotal, OnAfficheTotal)
ON_CBN_SELCHANGE(CHistoriqueView::kDevise, OnChangeDevise)
ON_EN_CHANGE(CHistoriqueView::kArticle, OnChangeArticle)
ON_MESSAGE(tx::windows::kMsgOpenList, OnOpenList)
ON_COMMAND(ID_GRID_OPEN, OpenSelectedPiece)
ON_UPDATE_COMMAND_UI(ID_GRID_OPEN, OnUpdateOpen)
ON_COMMAND(CHistoriqueView::kConsulter, OpenSelectedPiece)
ON_UPDATE_COMMAND_UI(CHistoriqueView::kConsulter, OnUpdateOpen)
ON_COMMAND(CHistoriqueView::kProprietes, OnProperties)
// The history lists lines: it creates, deletes and saves nothing.
ON_UPDATE_COMMAND_UI(ID_CARD_NEW, OnUpdateDisabled)
ON_UPDATE_COMMAND_UI(ID_CARD_DELETE, OnUpdateDisabled)
ON_UPDATE_COMMAND_UI(ID_CARD_SAVE, OnUpdateDisabled)
END_MESSAGE_MAP()

namespace {

// Names under which the user's choices are stored. Changing one loses the choice already saved.
constexpr const char* kAffichageTotal = "Affichage Total";
constexpr const char* kDirectionTri = "DirectionTri";
// ApplyRange must write the key's fields in exactly the order given here.
constexpr int kKeyByDate = 2; // customer, kind
constexpr int kKeyByItem = 4; // kind, line type, customer, currency, item
constexpr uint8_t kArticleLine = 1;

// The lines' default columns: date, prefix, number, item, designation, quantity, net unit
// price and net amount.
const std::vector<uint32_t> kColumns = {18660, 18653, 18654, 18658, 18659, 18661, 18944, 18682};
// Left out of the properties sheet: a variable (and the tables of links of each side).
const std::vector<uint32_t> kHiddenVariables = {18967};

// `text` written at `to` in a field of `width` bytes, zero-padded.
void PutText(unsigned char* to, const std::string& text, size_t width) {
    // At most width - 1 bytes are copied, so the last byte stays zero: "ABCD" in a field of 4
    // becomes "ABC" and a zero. `width` must be at least 1, or the subtraction wraps round.
    std::memset(to, 0, width);
    std::memcpy(to, text.data(), std::min(text.size(), width - 1));
}

} // namespace

// The customer's side: its sales kinds, opened with right 169.
CHistoriqueView::CHistoriqueView()
    : CHistoriqueView(Side{kTemplate,
                           {kFacture, kBonLivraison, kCommandeClient, kDevis},
                           169,
                           {tx::rec::Fourn::kTable, tx::rec::Promo::kTable,
                            tx::rec::Devises::kTable, tx::rec::ModeRegl::kTable,
                            tx::rec::ArtFourn::kTable, tx::rec::Localisation::kTable}}) {}

// `side.kinds` must not be empty, as its first entry becomes the current kind. m_lines receives
// the view while it is still being built, which works because CLigneHisto only stores the
// reference.
CHistoriqueView::CHistoriqueView(Side side)
    : CFichiersView(side.templateId), m_side(std::move(side)), m_kind(m_side.kinds.front()),
      m_settingsKey(kRegAppUser, tx::core::ResourceText(ids::kHistorique)), m_lines(*this) {
    m_baseTitle = tx::core::ResourceText(ids::kHistorique);
    m_lockRecords = false;
}

CHistoriqueView::~CHistoriqueView() = default;

// Without a record it stops before any control is created. That is why other methods test
// m_grid.IsWindow() before they use the grid.
void CHistoriqueView::OnInitialUpdate() {
    CFichiersView::OnInitialUpdate();
    if (auto* frame = dynamic_cast<CMDIChildWnd*>(GetParentFrame()))
        frame->AddWindowMenu(kMenuFenetre);
    const unsigned char* record = GetRecordBuffer();
    if (record == nullptr)
        return;
    const Party party = ReadParty(record);
    m_customer = party.code;
    m_customerTitle = m_customer.empty() ? std::string() : m_customer + " - " + party.name;
    m_showTotal = ERegValue(m_settingsKey, kAffichageTotal).GetBool(false);
    if (CWnd* box = GetDlgItem(int(kAfficheTotal)))
        box->SendMessage(BM_SETCHECK, m_showTotal ? 1 : 0);
    if (m_croissant.SubclassDlgItem(kCroissant, this))
        m_croissant.SetAscending(ERegValue(m_settingsKey, kDirectionTri).GetBool(false));
    // The period starts as today alone. The edits and the period combo are all given the addresses
    // of m_start and m_end, the members that Keeps compares.
    m_start.Today();
    m_end = m_start;
    tx::lists::CreateInPlaceOf(m_periode, *this, kPeriode);
    tx::lists::CreateInPlaceOf(m_editDu, *this, kDu);
    tx::lists::CreateInPlaceOf(m_editAu, *this, kAu);
    m_editDu.BindDate(&m_start);
    m_editAu.BindDate(&m_end);
    m_editDu.SetComboPeriode(&m_periode);
    m_editAu.SetComboPeriode(&m_periode);
    m_periode.m_notifyAtInit = false;
    m_periode.Init(&m_editDu, &m_editAu, &m_start, &m_end,
                   tx::core::ResourceText(ids::kHistorique).c_str(), false, sDate{}, 0);
    InitArticle();
    if (CWnd* radio = GetDlgItem(int(kParDate)))
        radio->SendMessage(BM_SETCHECK, 1);
    ShowSearchBy(false);
    InitOnglets();
    InitDevises();
    InitGrid();
    UpdateTitle();
    // Comes last because it needs the customer, the kind, the currency and the grid set up above.
    Refresh(true);
}

void CHistoriqueView::InitArticle() {
    tx::lists::CreateInPlaceOf(m_article, *this, kArticle);
    tx::doclists::BindPrefixLookup(m_article, LookupRef::Article, m_articleTyped,
                                   int(sizeof m_articleTyped));
}

// A message whose window is not a GEditCombo opens nothing, but is answered in the same way.
LRESULT CHistoriqueView::OnOpenList(WPARAM, LPARAM lParam) {
    if (auto* edit = dynamic_cast<GEditCombo*>(reinterpret_cast<CWnd*>(lParam)))
        tx::windows::OpenLookupDialog(*edit, this);
    return -1;
}

// Tabs are inserted in the order of m_side.kinds, so a tab's index is also the index of its kind.
// OnModification relies on this.
void CHistoriqueView::InitOnglets() {
    tx::lists::CreateInPlaceOf(m_onglets, *this, kOnglets);
    for (const uint8_t kind : m_side.kinds)
        m_onglets.InsertItem(m_onglets.GetItemCount(), tx::entry::KindPlural(kind).c_str());
    m_onglets.SetCurSel(0);
    m_kind = m_side.kinds.front();
}

// Entry 0 stands for all currencies and is held as an empty m_currency. The record is read without
// a test because OnInitialUpdate has already returned when there is none.
void CHistoriqueView::InitDevises() {
    if (!m_devises.SubclassDlgItem(kDevise, this))
        return;
    m_devises.AddString(tx::core::ResourceText(ids::kToutesDevises).c_str());
    const std::string own = ReadParty(GetRecordBuffer()).currency;
    // The customer's currency is offered even when the dossier keeps no record of it (its own).
    std::vector<std::string> codes;
    for (const InfoDevise& info : AppTables::Get().ListeDevises)
        codes.emplace_back(info.code.c_str());
    // With A and B in the dossier and a customer in C, the codes become C, A, B and C is selected.
    if (!own.empty() && std::find(codes.begin(), codes.end(), own) == codes.end())
        codes.insert(codes.begin(), own);
    int selected = 0;
    for (const std::string& code : codes) {
        const int index = m_devises.AddString(code.c_str());
        if (code == own)
            selected = index;
    }
    m_devises.SetCurSel(selected);
    m_currency = selected > 0 ? m_devises.GetLBText(selected) : std::string();
    // Amounts in different currencies are not added up, so the total and its box show only when
    // one currency is chosen.
    ShowControl(kAfficheTotal, !m_currency.empty());
    ShowControl(kTotal, m_showTotal && !m_currency.empty());
}

void CHistoriqueView::InitGrid() {
    CWnd* place = GetDlgItem(kGrille);
    if (place == nullptr ||
        !m_grid.Create(nullptr, "", WS_CHILD | WS_VISIBLE | WS_TABSTOP, CRect{}, this, kGrille + 1))
        return;
    // The grid fills its place, which follows the window's size.
    auto* layout = new QVBoxLayout(place->GetWidget());
    // The layout belongs to the place's widget, which deletes it, and addWidget makes the grid's
    // widget a child of that place.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_grid.GetWidget());
    m_data.SetData(&m_lines);
    m_data.SetGridCtrl(&m_grid);
    m_grid.SetGridData(&m_data);
    m_gridSettings.SetKeyPath(tx::core::ResourceText(ids::kHistorique));
    m_grid.SetSettings(&m_gridSettings);
    m_gridSettings.Load(m_grid);
    // The default columns are added only when no saved column was loaded.
    if (m_gridSettings.LoadColumns(m_grid) == 0)
        for (const uint32_t id : kColumns)
            m_data.AddVariableColumn(id);
    m_grid.OnSetup();
    m_grid.LoadPopupMenu(kMenuGrille);
    m_grid.EnablePopupMenu(true);
}

// Updates without a hint, or arriving before the grid exists, stop after the base class. The
// refresh is not forced: the customer is one of the compared criteria, so an update for the same
// customer does not read the lines again.
void CHistoriqueView::OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) {
    CFichiersView::OnUpdate(pSender, lHint, pHint);
    const unsigned char* record = GetRecordBuffer();
    if (pHint == nullptr || record == nullptr || !m_grid.IsWindow())
        return;
    // The card moved to another customer: its lines are listed.
    const Party party = ReadParty(record);
    m_customer = party.code;
    m_customerTitle = m_customer + " - " + party.name;
    Refresh(false);
    UpdateTitle();
}

// The cast is there because the record type takes a writable pointer; the record is only read.
CHistoriqueView::Party CHistoriqueView::ReadParty(const unsigned char* record) const {
    const tx::rec::Client customer(const_cast<unsigned char*>(record));
    return {std::string(customer.sCliCode()), std::string(customer.sCliRaisonSoc()),
            std::string(customer.CodeDevise())};
}

void CHistoriqueView::UpdateTitle() {
    m_keyText = m_customerTitle.empty() ? nullptr : m_customerTitle.c_str();
    CFichiersView::UpdateTitle();
}

// Decides line by line what the key range cannot. In item mode the dates are ignored and an empty
// item keeps every code; "AB" keeps "AB12" as a beginning, but only "AB" as a whole code.
bool CHistoriqueView::Keeps(const Ligne& line) const {
    if (line.TypeLigne() != kArticleLine)
        return false;
    if (!m_currency.empty() && std::string(line.CodeDevise()) != m_currency)
        return false;
    if (m_byItem) {
        const std::string code(line.CodeArticle());
        return m_item.empty() || (m_itemExact ? code == m_item : code.rfind(m_item, 0) == 0);
    }
    const sDate date = line.DateLigne();
    // Both ends are included, so a start equal to the end keeps that day, and a start after the
    // end keeps nothing.
    return !(date < m_start) && !(m_end < date);
}

// Builds the key from its first field onwards, in one of two layouts: customer and kind for dates;
// kind, line type and customer for items. Refresh uses it on the grid's table and ComputeTotal on
// its own, so both read the same lines.
void CHistoriqueView::ApplyRange(CLigne& lines) const {
    // Room for the longest key: two one-byte fields, the customer, the currency and the item's
    // code.
    unsigned char low[Ligne::kCodeTiersWidth + 1 + Ligne::kCodeDeviseWidth +
                      Ligne::kCodeArticleWidth + 2] = {};
    int length = 0;
    const auto put = [&](const void* bytes, size_t size) {
        std::memcpy(low + length, bytes, size);
        length += int(size);
    };
    unsigned char customer[Ligne::kCodeTiersWidth];
    PutText(customer, m_customer, sizeof customer);
    if (!m_byItem) {
        put(customer, sizeof customer);
        put(&m_kind, 1);
    } else {
        put(&m_kind, 1);
        put(&kArticleLine, 1);
        put(customer, sizeof customer);
        // The currency and the item's code narrow the range only together, as the key holds
        // them.
        if (!m_currency.empty()) {
            unsigned char currency[Ligne::kCodeDeviseWidth];
            PutText(currency, m_currency, sizeof currency);
            put(currency, sizeof currency);
            // The code is written without padding, since it may be only a beginning. A whole code
            // gets the same range, and Keeps then drops the longer codes.
            put(m_item.data(), std::min(m_item.size(), size_t(Ligne::kCodeArticleWidth - 1)));
        }
    }
    const int key = m_byItem ? kKeyByItem : kKeyByDate;
    lines.SetCurKey(key);
    lines.SetKeyRange(key, low, length, nullptr, 0);
}

// Skips the work when the kind, item, dates and customer are those last applied. The search mode,
// the currency and the sort direction are not compared, so their handlers must pass `force`.
// Switching mode with no item typed, for example, would otherwise look like no change.
void CHistoriqueView::Refresh(bool force) {
    // In date mode the item counts as empty, so text left in its field does not cause a new read.
    std::string item = m_byItem ? m_item : std::string();
    const Criteria now{m_kind, item, m_start, m_end, m_customer};
    if (!force && m_refreshed && now == m_applied)
        return;
    m_applied = now;
    m_refreshed = true;
    ApplyRange(m_lines);
    m_data.SetOrder(IsChecked(kCroissant));
    if (m_showTotal)
        ComputeTotal();
    m_data.RefreshRows(-1, true);
    m_grid.Invalidate();
}

// Goes through a second table with the same range and filter, which leaves the grid's own table
// where it is. With no currency chosen the total is 0 and its control is hidden.
void CHistoriqueView::ComputeTotal() {
    m_total = 0;
    if (!m_currency.empty()) {
        CLigneHisto lines(*this);
        ApplyRange(lines);
        // A negative position ends the walk.
        for (int32_t pos = lines.GetFirst(); pos >= 0; pos = lines.GetNext())
            m_total += lines.Rec().MontantNetHT();
    }
    const Chaine text = FormatNumber(m_total, AppContext::Get().precisions.montant, 0,
                                     ELoc::Instance().Language().DecimalSeparator().c_str(), false);
    SetDlgItemText(kTotal, text.c_str());
    ShowControl(kTotal, m_showTotal && !m_currency.empty());
}

LRESULT CHistoriqueView::OnModification(WPARAM wParam, LPARAM) {
    switch (UINT(wParam)) {
    case kOnglets:
        // The index is checked because GetCurSel gives -1 when no tab is selected; the kind then
        // stays as it was.
        if (const int tab = m_onglets.GetCurSel(); tab >= 0 && size_t(tab) < m_side.kinds.size())
            m_kind = m_side.kinds[size_t(tab)];
        Refresh(false);
        break;
    case kDu:
    case kAu:
    case kPeriode:
        // While either date is invalid, the list stays on the last period applied.
        if (m_start.IsValid() && m_end.IsValid())
            Refresh(false);
        break;
    default:
        break;
    }
    return 0;
}

// Sets the mode and swaps the controls but does not refresh, because OnInitialUpdate calls it
// before the grid exists. Later callers refresh themselves.
void CHistoriqueView::ShowSearchBy(bool byItem) {
    m_byItem = byItem;
    for (const UINT id : {kPeriode, kLabelDu, kLabelAu, kDu, kAu})
        ShowControl(id, !byItem);
    ShowControl(kArticle, byItem);
}

void CHistoriqueView::OnParDate() {
    ShowSearchBy(false);
    Refresh(true);
}

void CHistoriqueView::OnParArticle() {
    ShowSearchBy(true);
    Refresh(true);
}

void CHistoriqueView::OnCroissant() {
    m_croissant.ShowDirection();
    ERegValue(m_settingsKey, kDirectionTri).SetBool(IsChecked(kCroissant));
    Refresh(true);
}

void CHistoriqueView::OnAfficheTotal() {
    m_showTotal = IsChecked(kAfficheTotal);
    ERegValue(m_settingsKey, kAffichageTotal).SetBool(m_showTotal);
    // Refresh skips the sum while the total is hidden, so it is computed when the box is ticked.
    // The rows do not depend on it and are not read again.
    if (m_showTotal)
        ComputeTotal();
    ShowControl(kTotal, m_showTotal && !m_currency.empty());
}

void CHistoriqueView::OnChangeDevise() {
    const int selected = m_devises.GetCurSel();
    m_currency = selected > 0 ? m_devises.GetLBText(selected) : std::string();
    ShowControl(kAfficheTotal, !m_currency.empty());
    // When the total is switched on, this also recomputes it and, through ComputeTotal, shows or
    // hides it for the new currency.
    Refresh(true);
}

void CHistoriqueView::OnChangeArticle() {
    std::string text = GetDlgItemText(kArticle).c_str();
    // A whole code lists that item's lines, as does the designation of the item picked in the
    // list; any other text the codes that begin with it.
    CArticle items;
    m_itemExact = !text.empty() && items.GetEqualCode(text) >= 0;
    // The text must equal the designation of the list's current row, since that row may remain
    // from an earlier choice. The code then replaces the designation, because lines are compared
    // by code.
    if (const EDataTable* picked = m_article.GetTable();
        !m_itemExact && !text.empty() && picked != nullptr && picked->GetCurrent() >= 0) {
        const tx::rec::Article item(picked->GetBuffer());
        if (std::string(item.Designation()) == text) {
            text = std::string(item.Code());
            m_itemExact = true;
        }
    }
    // The same limit of width - 1 that ApplyRange puts on the code in the key.
    if (!m_itemExact && text.size() >= size_t(Ligne::kCodeArticleWidth))
        text.resize(Ligne::kCodeArticleWidth - 1);
    m_item = text;
    // Not forced, so a change that leaves the criteria the same costs no new read.
    Refresh(false);
}

// Opens the document of the first selected row only. The line gives its kind, prefix and number,
// which find the document; if there is no selection, no such document or no card opener, nothing
// happens.
void CHistoriqueView::OpenSelectedPiece() {
    if (!tx::entry::Host().HasRight(m_side.openRight)) {
        TaskMessageBox(nullptr, tx::core::ResourceText(ids::kPasLeDroit), kTaskOk, nullptr,
                       TaskIcon::Error, 0);
        return;
    }
    if (m_grid.GetNumberRows() == 0 || m_grid.RefreshSelection() == 0 ||
        m_grid.GetSelectedPositions().empty() ||
        m_lines.RePos(m_grid.GetSelectedPositions().front()) < 0)
        return;
    const Ligne line = m_lines.Rec();
    int32_t prefix = 0;
    // The prefix is taken as the raw four bytes of its field, and memcpy reads them whatever their
    // alignment in the record.
    std::memcpy(&prefix, line.Data() + Ligne::kPrefixeOffset, sizeof prefix);
    CPiece pieces;
    const int32_t piece = pieces.GetEqualPiece(char(line.TypePiece()), prefix, line.Numero());
    if (piece < 0)
        return;
    if (const CBrowseView::CardOpener opener = FindListCard(tx::rec::Piece::kTable))
        opener(pieces, piece);
}

void CHistoriqueView::OnUpdateOpen(CCmdUI* pCmdUI) {
    pCmdUI->Enable(m_grid.IsWindow() && m_grid.GetNumberRows() > 0);
}

void CHistoriqueView::OnProperties() {
    // The columns are saved first so that the settings given to the sheet match what the grid
    // shows now.
    m_gridSettings.SaveColumns(m_grid);
    CGridProperty sheet(m_gridSettings, m_grid, true, this);
    sheet.SetVariableList(kHiddenVariables);
    sheet.SetTableList(m_side.hiddenTables);
    sheet.DoModal();
}

// An id with no control in the template is ignored.
void CHistoriqueView::ShowControl(UINT id, bool show) {
    if (CWnd* control = GetDlgItem(int(id)))
        control->ShowWindow(show ? SW_SHOW : SW_HIDE);
}

// A missing box counts as unticked.
bool CHistoriqueView::IsChecked(UINT id) const {
    const CWnd* box = GetDlgItem(int(id));
    return box != nullptr && const_cast<CWnd*>(box)->SendMessage(BM_GETCHECK) != 0;
}

// The settings are saved before the base class call, while the box and the grid can still be read.
void CHistoriqueView::OnDestroy() {
    ERegValue(m_settingsKey, kAffichageTotal).SetBool(m_showTotal);
    ERegValue(m_settingsKey, kDirectionTri).SetBool(IsChecked(kCroissant));
    if (m_grid.IsWindow())
        m_gridSettings.SaveColumns(m_grid);
    CFichiersView::OnDestroy();
}
