/*
 * Shows one item's document lines and kit component lines in two grids, narrowed by kind, period,
 * currency and warehouse. The controls write their choices into m_criteres or the two bound dates,
 * then RefreshLignes sets the key ranges, the order and the total and reloads both grids.
 * OnInitialUpdate builds everything in a fixed order, because the period combo holds pointers to
 * the item code, the kind and the dates. When the item or the kind changes, the period is applied
 * again before the refresh. OnModify goes from the selected row to its document, and OnDestroy
 * saves the settings that the next opening reads.
 */
#include "cards/consult/ConsultArticleView.h"

#include "core/AppServices.h"
#include "core/Loc.h"
#include "core/ResourceText.h"
#include "dictionary/rec/Article.h"
#include "dictionary/rec/Piece.h"
#include "dossier/AppContext.h"
#include "entry/EntryHost.h"
#include "lists/grid/EGridLayout.h"
#include "lists/grid/GridProperty.h"
#include "lists/grid/ListItems.h"
#include "lists/program/ListTables.h"
#include "resources/StringIds.h"
#include "tables/base/AppTables.h"
#include "tables/base/TextesCles.h"
#include "tables/reference/CDevises.h"
#include "windows/CardView.h"
#include "windows/controls/ChoixSociete.h"

#include <QVBoxLayout>

#include <cstring>

namespace ids = tx::res::ids;
using namespace tx::documents;

// Run-time type information only: the constructor needs a Setup, so the framework cannot create
// this view by itself.
IMPLEMENT_DYNAMIC(CConsultArticleView, CFichiersView)

BEGIN_MESSAGE_MAP(CConsultArticleView, CFichiersView)
ON_WM_DESTROY()
ON_WM_SIZE()
ON_MESSAGE(tx::windows::kMsgFieldModified, OnModification)
ON_MESSAGE(WM_GRID_ROWCHANGED, OnGridRowChanged)
ON_BN_CLICKED(CConsultArticleView::kAfficheTotal, OnAfficheTotal)
ON_BN_CLICKED(CConsultArticleView::kCroissant, OnCroissant)
ON_CBN_SELCHANGE(CConsultArticleView::kDevise, OnChangeDevise)
ON_CBN_SELCHANGE(CConsultArticleView::kDepot, OnChangeDepot)
ON_COMMAND_RANGE(CConsultArticleView::kVoirComposants, CConsultArticleView::kVoirLignes, OnVoir)
ON_COMMAND(ID_GRID_OPEN, OnModify)
ON_UPDATE_COMMAND_UI(ID_GRID_OPEN, OnUpdateOpen)
ON_COMMAND(CConsultArticleView::kConsulter, OnConsulterSelection)
ON_UPDATE_COMMAND_UI(CConsultArticleView::kConsulter, OnUpdateOpen)
// The grids' menu opens the selected line's document by the card's modify command.
ON_UPDATE_COMMAND_UI(ID_CARD_MODIFY, OnUpdateOpen)
ON_UPDATE_COMMAND_UI(CConsultArticleView::kFrameCommand, OnUpdateFrameCommand)
ON_COMMAND(CConsultArticleView::kProprietes, OnProperties)
// A consultation lists lines: it creates, deletes and saves nothing.
ON_UPDATE_COMMAND_UI(ID_CARD_NEW, OnUpdateDisabled)
ON_UPDATE_COMMAND_UI(ID_CARD_DELETE, OnUpdateDisabled)
ON_UPDATE_COMMAND_UI(ID_CARD_SAVE, OnUpdateDisabled)
END_MESSAGE_MAP()

namespace {

// These texts name the saved settings, and this one also ends the layout name of the components
// grid. Changing one loses what users have stored under it.
constexpr const char* kComposants = "Composants";
constexpr const char* kAffichageTotal = "Affichage Total";
constexpr const char* kDirectionTri = "DirectionTri";
constexpr const char* kDateDebut = "Date Début";
constexpr const char* kDateFin = "Date Fin";

// The variables the lines grid's properties offer beside the default columns.
const std::vector<uint32_t> kVariablesCachees = {18967};

// The component lines are found on key 1 (item code, date), or on key 5 (item code, kind,
// date) for one kind.
constexpr int kCleComposants = 1;
constexpr int kCleComposantsNature = 5;

// The right that opens a document of `kind`: purchases 170, sales 169, stock 171.
unsigned DroitPiece(int kind) {
    // The range tests rely on the order of the document kinds: those from kCommandeFournisseur to
    // kFactureFournisseur must stay contiguous, as must those from kDevis to kTicket. A kind
    // outside both ranges falls to the stock right.
    if (kind >= kCommandeFournisseur && kind <= kFactureFournisseur)
        return 170;
    if (kind >= kDevis && kind <= kTicket)
        return 169;
    return 171;
}

// The key of an item's lines, `kind` after its code when one tab is shown.
std::string CleArticle(const std::string& article, const uint8_t* kind) {
    // The code is laid out at the width of its column, so the kind byte lands where the key
    // expects it. Without a kind, the key is a prefix that covers the item's lines of every kind.
    std::string key = KeyText(article, tx::rec::Ligne::kCodeArticleWidth);
    if (kind != nullptr)
        key += char(*kind);
    return key;
}

// The earliest and latest dates at `dateOffset` of `table` within `key` (on key `index`).
void EtendPeriode(EDataTable& table, int index, const std::string& key, uint32_t dateOffset,
                  sDate& debut, sDate& fin, bool first) {
    table.SetCurKey(index);
    // The same partial key serves as both bounds, which keeps the records that begin with it. The
    // key must order them by date right after that prefix, since the first and last records are
    // taken as the earliest and latest.
    table.SetKeyRange(index, key.data(), int(key.size()), key.data(), int(key.size()));
    const auto dateOf = [&] {
        EDate date;
        // Copied byte by byte, as a field inside a packed record may not be aligned for a direct
        // read.
        std::memcpy(&date, table.GetBuffer() + dateOffset, sizeof date);
        return date;
    };
    if (table.GetFirst() >= 0) {
        const EDate date = dateOf();
        // With `first` the dates found replace the old ones; without it they can only widen the
        // period. Lines from 03/02 to 10/05 followed by components from 15/01 to 20/04 give 15/01
        // to 10/05.
        if (first || date < EDate(debut))
            debut = date;
    }
    if (table.GetLast() >= 0) {
        const EDate date = dateOf();
        if (first || EDate(fin) < date)
            fin = date;
    }
}

} // namespace

void EComboHistoArt::SetDatesFromTable() {
    int month = 0;
    const int index = GetCurSel();
    // Only the entry for the whole history takes its dates from the tables; for any other entry,
    // or before SetLignes has given the pointers, the dates stay as they are.
    if (m_article == nullptr || m_start == nullptr || m_end == nullptr || index < 0 ||
        EntryAt(index, month) != tx::period::Entry::All)
        return;
    const bool oneKind = m_kindShown != nullptr && *m_kindShown != CriteresLignes::kAllKinds;
    GDataTable lines{int(tx::rec::Ligne::kTable)}, components{int(tx::rec::LigneComp::kTable)};
    lines.SetReadLinks(false);
    components.SetReadLinks(false);
    EtendPeriode(lines, m_key, CleArticle(*m_article, nullptr), m_dateOffset, *m_start, *m_end,
                 true);
    // The key number and the key text follow the same test: key 5 expects a kind byte after the
    // item code, while key 1 has the date there.
    EtendPeriode(components, oneKind ? kCleComposantsNature : kCleComposants,
                 CleArticle(*m_article, oneKind ? m_kindShown : nullptr),
                 tx::rec::LigneComp::kDateLigneOffset, *m_start, *m_end, false);
}

// The settings key is built from the title, so consultations with different titles keep separate
// settings.
CConsultArticleView::CConsultArticleView(const Setup& setup)
    : CFichiersView(setup.dialog), m_setup(setup),
      m_settingsKey(kRegAppUser, tx::core::ResourceText(setup.title)) {
    m_baseTitle = Title();
    m_lockRecords = false;
}

CConsultArticleView::~CConsultArticleView() = default;

Chaine CConsultArticleView::Title() const {
    return tx::core::ResourceText(m_setup.title);
}

void CConsultArticleView::OnInitialUpdate() {
    CFichiersView::OnInitialUpdate();
    // Without a record nothing below is built, which is why OnUpdate, OnUpdateOpen and OnDestroy
    // test the grids with IsWindow.
    if (GetRecordBuffer() == nullptr)
        return;
    const Chaine title = Title();
    if (CWnd* box = GetDlgItem(int(kVoirComposants)))
        box->SendMessage(BM_SETCHECK, ERegValue(m_settingsKey, kComposants).GetBool(true));
    // This box starts checked each time: its state is not saved, unlike that of the components
    // box.
    if (CWnd* box = GetDlgItem(int(kVoirLignes)))
        box->SendMessage(BM_SETCHECK, 1);
    ReadArticle();
    m_showTotal = ERegValue(m_settingsKey, kAffichageTotal).GetBool(false);
    if (CWnd* box = GetDlgItem(int(kAfficheTotal)))
        box->SendMessage(BM_SETCHECK, m_showTotal ? 1 : 0);
    InitOnglets();
    m_dataLignes.SetData(&Lignes());
    m_dataComposants.SetData(&Composants());
    // The two layout names differ by the suffix added for the components, so each grid keeps its
    // own columns.
    const Chaine prefix = EGridLayout::GetLayoutVersionPrefix() + title;
    InitGrid(m_gridLignes, m_dataLignes, m_settingsLignes, kGrilleLignes, prefix,
             m_setup.colonnesLignes);
    InitGrid(m_gridComposants, m_dataComposants, m_settingsComposants, kGrilleComposants,
             prefix + kComposants, m_setup.colonnesComposants);
    m_debut.Today();
    m_fin = m_debut;
    EComboDefaultDate::ReadSavedDate(title, kDateDebut, m_debut);
    EComboDefaultDate::ReadSavedDate(title, kDateFin, m_fin);
    tx::lists::CreateInPlaceOf(m_periode, *this, kPeriode);
    tx::lists::CreateInPlaceOf(m_editDu, *this, kDu);
    tx::lists::CreateInPlaceOf(m_editAu, *this, kAu);
    // The edits work on the view's own dates, so a handler reads m_debut and m_fin directly
    // instead of asking the controls.
    m_editDu.BindDate(&m_debut);
    m_editAu.BindDate(&m_fin);
    m_editDu.SetComboPeriode(&m_periode);
    m_editAu.SetComboPeriode(&m_periode);
    InitDevises();
    InitDepots();
    if (m_croissant.SubclassDlgItem(kCroissant, this))
        m_croissant.SetAscending(ERegValue(m_settingsKey, kDirectionTri).GetBool(false));
    m_periode.SetTable(tx::rec::Ligne::kTable, 0);
    // Addresses are passed, not values: when ReadArticle or TakeKind changes these members, the
    // combo sees the new item or kind at its next ApplyPeriod. The members must therefore outlive
    // its use of them.
    m_periode.SetLignes(&m_article, &m_criteres.kind, m_setup.clePeriode, m_setup.datePeriode);
    // Notifications are turned off before Init, since the grids are not placed yet; the forced
    // refresh at the end does the first listing.
    m_periode.m_notifyAtInit = false;
    m_periode.Init(&m_editDu, &m_editAu, &m_debut, &m_fin, title.c_str(), true, sDate{},
                   int(AppTables::Get().ListeDepots.size()));
    m_periode.ApplyPeriod();
    PlaceGrids();
    ShowTotalControls();
    UpdateTitle();
    RefreshLignes(true);
}

void CConsultArticleView::ReadArticle() {
    const tx::rec::Article item(GetRecordBuffer());
    m_article = std::string(TexteChampZ(item.Code()));
    m_designation = std::string(TexteChampZ(item.Designation()));
}

void CConsultArticleView::InitOnglets() {
    tx::lists::CreateInPlaceOf(m_onglets, *this, kOnglets);
    // Tabs are inserted in the order of m_kinds, and TakeKind uses the tab's index to find the
    // kind again. Both must keep the same order and length.
    m_kinds = Kinds();
    for (const uint8_t kind : m_kinds)
        m_onglets.InsertItem(m_onglets.GetItemCount(),
                             kind == CriteresLignes::kAllKinds
                                 ? tx::core::ResourceText(ids::kTousLesDepots).c_str()
                                 : tx::entry::KindPlural(kind).c_str());
    m_onglets.SetCurSel(0);
    // Set by hand to match the tab just selected, so Kinds() has to return kAllKinds first.
    m_criteres.kind = CriteresLignes::kAllKinds;
}

void CConsultArticleView::InitDevises() {
    if (!m_devises.SubclassDlgItem(kDevise, this))
        return;
    CDevises::FillComboDevises(m_listeDevises, nullptr, true, true);
    tx::windows::Remplit(m_devises, m_listeDevises);
    // Entry 0 stands for every currency, which the filter expresses as an empty code.
    m_devises.SetCurSel(0);
    m_criteres.devise.clear();
}

void CConsultArticleView::InitDepots() {
    if (!m_depots.SubclassDlgItem(kDepot, this))
        return;
    const auto& depots = AppTables::Get().ListeDepots;
    m_criteres.depot = DepotInitial();
    m_depots.AddString(tx::core::ResourceText(ids::kTousDepotsStock).c_str());
    int selected = 0;
    // Starts at 1 because the text for all warehouses takes the place of table entry 0. Combo and
    // table indices then agree: choosing entry 2 means depots[2], as OnChangeDepot expects.
    for (size_t i = 1; i < depots.size(); ++i) {
        m_depots.AddString(depots[i].libelle.c_str());
        if (depots[i].code.c_str() == m_criteres.depot)
            selected = int(i);
    }
    m_depots.SetCurSel(selected);
    ShowControl(kDepot, AppTables::Get().PlusieursDepots());
}

void CConsultArticleView::InitGrid(CGridCtrl& grid, CGridData& data, CGridSettings& settings,
                                   UINT place, const Chaine& layoutName,
                                   const std::vector<uint32_t>& columns) {
    CWnd* placeholder = GetDlgItem(int(place));
    if (placeholder == nullptr ||
        !grid.Create(nullptr, "", WS_CHILD | WS_VISIBLE | WS_TABSTOP, CRect{}, this, place + 10))
        return;
    // The grid fills its place, which the window lays out.
    auto* layout = new QVBoxLayout(placeholder->GetWidget());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(grid.GetWidget());
    data.SetGridCtrl(&grid);
    grid.SetGridData(&data);
    // The path must be set before Load and LoadColumns, which read what is stored under it.
    settings.SetKeyPath(layoutName);
    grid.SetSettings(&settings);
    settings.Load(grid);
    // The default columns are added only when no stored column was loaded; otherwise they would
    // come on top of the user's own choice.
    if (settings.LoadColumns(grid) == 0)
        for (const uint32_t id : columns)
            data.AddVariableColumn(id);
    grid.OnSetup();
    grid.LoadPopupMenu(kMenuGrille);
    grid.EnablePopupMenu(true);
}

void CConsultArticleView::OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) {
    CFichiersView::OnUpdate(pSender, lHint, pHint);
    if (pHint == nullptr || GetRecordBuffer() == nullptr || !m_gridLignes.IsWindow())
        return;
    // The list moved to another item: its lines are listed.
    ReadArticle();
    // Comes before the refresh because the period for the whole history depends on the item. The
    // refresh needs no force: the item code is part of what it compares.
    m_periode.ApplyPeriod();
    RefreshLignes(false);
    UpdateTitle();
}

void CConsultArticleView::UpdateTitle() {
    m_title = m_article.empty() ? std::string() : m_article + " - " + m_designation;
    // m_keyText points into m_title's own characters, so it has to be set again after each change
    // of m_title. It is null when there is no item.
    m_keyText = m_title.empty() ? nullptr : m_title.c_str();
    CFichiersView::UpdateTitle();
}

void CConsultArticleView::RefreshLignes(bool force) {
    const Applied now{m_criteres.kind, m_article, m_debut, m_fin};
    // The comparison covers the kind, the item and the two dates. Currency, warehouse and sort
    // direction are not in it, so their handlers pass `force`; without that, changing one of them
    // would leave the old rows on screen.
    if (!force && m_refreshed && now == m_applied)
        return;
    m_applied = now;
    m_refreshed = true;
    // The dates are copied into the criteria before SetRanges, so that the ranges and the row
    // filter work on the same period.
    m_criteres.debut = m_debut;
    m_criteres.fin = m_fin;
    SetRanges();
    const bool ascending = IsChecked(kCroissant);
    // The order has to be known before RefreshRows reloads the rows.
    m_dataLignes.SetOrder(ascending);
    m_dataComposants.SetOrder(ascending);
    ShowTotalControls();
    if (TotalPossible() && m_showTotal)
        StartTotal();
    m_dataLignes.RefreshRows(-1, true);
    m_dataComposants.RefreshRows(-1, true);
    m_gridLignes.Invalidate();
    m_gridComposants.Invalidate();
}

void CConsultArticleView::StartTotal() {
    m_total = ComputeTotal();
    WriteTotal();
}

void CConsultArticleView::WriteTotal() {
    SetDlgItemText(kTotal, ELoc::Instance()
                               .Language()
                               .FormatAmount(m_total, AppContext::Get().precisions.montant)
                               .c_str());
}

void CConsultArticleView::ShowTotalControls() {
    // m_showTotal is left alone when a total is not possible, so the user's choice comes back with
    // the next tab that allows one.
    const bool possible = TotalPossible();
    ShowControl(kAfficheTotal, possible);
    ShowControl(kTotal, possible && m_showTotal);
}

LRESULT CConsultArticleView::OnModification(WPARAM wParam, LPARAM) {
    switch (UINT(wParam)) {
    case kOnglets:
        TakeKind();
        break;
    case kPeriode:
        RefreshLignes(false);
        break;
    case kDu:
    case kAu:
        // While a date is being typed it may be invalid, and the last listing then stays. Repeated
        // messages with unchanged dates cost little, as RefreshLignes returns at once.
        if (m_debut.IsValid() && m_fin.IsValid())
            RefreshLignes(false);
        break;
    default:
        break;
    }
    return 0;
}

void CConsultArticleView::TakeKind() {
    const int tab = m_onglets.GetCurSel();
    if (tab < 0 || size_t(tab) >= m_kinds.size())
        return;
    // Stored first, because ApplyPeriod below reads the kind through the pointer given to the
    // combo and may change the dates that the refresh then uses.
    m_criteres.kind = m_kinds[size_t(tab)];
    const bool composants = ComposantsPossibles();
    for (const UINT id : {kVoirLignes, kVoirComposants})
        if (CWnd* box = GetDlgItem(int(id)))
            box->EnableWindow(composants);
    m_periode.ApplyPeriod();
    PlaceGrids();
    RefreshLignes(false);
}

LRESULT CConsultArticleView::OnGridRowChanged(WPARAM, LPARAM lParam) {
    // The grid the user works in is the one whose row a command opens.
    if (lParam == LPARAM(&m_gridComposants))
        m_fromComponents = true;
    else if (lParam == LPARAM(&m_gridLignes))
        m_fromComponents = false;
    return 0;
}

void CConsultArticleView::OnSize(UINT nType, int cx, int cy) {
    CFichiersView::OnSize(nType, cx, cy);
    PlaceGrids();
}

void CConsultArticleView::PlaceGrids() {
    CWnd* lines = GetDlgItem(int(kGrilleLignes));
    CWnd* group = GetDlgItem(int(kGroupeComposants));
    CWnd* components = GetDlgItem(int(kGrilleComposants));
    if (lines == nullptr || group == nullptr || components == nullptr)
        return;
    // When the kind has no components, the lines show whatever their box says: the box is disabled
    // then and could not bring them back.
    const bool showLines = !ComposantsPossibles() || IsChecked(kVoirLignes);
    const bool showComponents = ComposantsPossibles() && IsChecked(kVoirComposants);
    lines->ShowWindow(showLines ? SW_SHOW : SW_HIDE);
    group->ShowWindow(showComponents ? SW_SHOW : SW_HIDE);
    components->ShowWindow(showComponents ? SW_SHOW : SW_HIDE);
    CRect client, area;
    GetClientRect(&client);
    // The area starts at the top left corner of the lines grid. That corner is never moved below,
    // even while the grid is hidden, so repeated calls give the same layout.
    lines->GetWindowRect(&area);
    ScreenToClient(&area);
    constexpr int kMargin = 10, kGroupTop = 20, kLowest = 4 * kGroupTop;
    // Until the window has its size, the grids keep the places of the dialog.
    if (client.bottom - kMargin < area.top + kLowest)
        return;
    area.bottom = client.bottom - kMargin;
    area.right = client.right - kMargin;
    CRect linesPlace = area, groupPlace = area;
    if (showLines && showComponents) {
        // Each grid gets about half: for an area from 100 to 500, the lines end at 300 and the
        // group starts at 305.
        linesPlace.bottom = area.top + area.Height() / 2;
        groupPlace.top = linesPlace.bottom + kMargin / 2;
    }
    lines->MoveWindow(linesPlace);
    group->MoveWindow(groupPlace);
    // The components grid lies inside its group box, with more room left at the top for the
    // caption. A group from 305 to 500 holds the grid from 325 to 490.
    CRect componentsPlace = groupPlace;
    componentsPlace.left += kMargin;
    componentsPlace.top += kGroupTop;
    componentsPlace.right -= kMargin;
    componentsPlace.bottom -= kMargin;
    components->MoveWindow(componentsPlace);
}

void CConsultArticleView::OnVoir(UINT id) {
    // One of the two grids always shows: the box that would hide the last one is checked again.
    if (!IsChecked(kVoirLignes) && !IsChecked(kVoirComposants))
        if (CWnd* box = GetDlgItem(int(id)))
            box->SendMessage(BM_SETCHECK, 1);
    // Only the layout changes here: RefreshLignes reloads both grids, hidden or not, so a grid
    // shown again already has its rows.
    PlaceGrids();
}

void CConsultArticleView::OnAfficheTotal() {
    m_showTotal = IsChecked(kAfficheTotal);
    ShowTotalControls();
    if (m_showTotal && TotalPossible())
        StartTotal();
}

void CConsultArticleView::OnCroissant() {
    m_croissant.ShowDirection();
    RefreshLignes(true);
}

void CConsultArticleView::OnChangeDevise() {
    const int selected = m_devises.GetCurSel();
    // Cleared first, so that entry 0 or a currency that cannot be found leaves every currency
    // listed. The item's data is the position of the currency's record.
    m_criteres.devise.clear();
    CDevises currencies;
    if (selected > 0 && size_t(selected) < m_listeDevises.Items().size() &&
        currencies.RePos(m_listeDevises.Items()[size_t(selected)].data) >= 0)
        m_criteres.devise = std::string(TexteChampZ(currencies.Rec().Code()));
    RefreshLignes(true);
}

void CConsultArticleView::OnChangeDepot() {
    const auto& depots = AppTables::Get().ListeDepots;
    const int selected = m_depots.GetCurSel();
    // Entry 0 stands for every warehouse.
    m_criteres.depot = selected > 0 && size_t(selected) < depots.size()
                           ? std::string(depots[size_t(selected)].code.c_str())
                           : std::string();
    RefreshLignes(true);
}

void CConsultArticleView::OnModify() {
    CGridCtrl& grid = m_fromComponents ? m_gridComposants : m_gridLignes;
    EDataTable& table = m_fromComponents ? Composants() : Lignes();
    // The tests run in this order for a reason: the first selected position is read only once the
    // list is known not to be empty, and RePos then loads that record into the buffer used below.
    if (grid.GetNumberRows() == 0 || grid.RefreshSelection() == 0 ||
        grid.GetSelectedPositions().empty() || table.RePos(grid.GetSelectedPositions().front()) < 0)
        return;
    // Both tables must begin alike for this to work: the kind in byte 0, the prefix in bytes 1 to
    // 4 and the number in bytes 5 to 8.
    const int kind = int8_t(table.GetBuffer()[0]);
    // Checked before the document is looked up. The right depends on the row's own kind, not on
    // the tab, since the first tab mixes kinds.
    if (!tx::entry::Host().HasRight(int(DroitPiece(kind)))) {
        TaskMessageBox(nullptr, tx::core::ResourceText(ids::kPasLeDroit), kTaskOk, nullptr,
                       TaskIcon::Error, 0);
        return;
    }
    int32_t prefix = 0, number = 0;
    std::memcpy(&prefix, table.GetBuffer() + 1, sizeof prefix);
    std::memcpy(&number, table.GetBuffer() + 5, sizeof number);
    CPiece pieces;
    // The line holds no position of its document, so the three parts of its key are used to find
    // it; a negative result means there is none and nothing opens.
    const int32_t piece = pieces.GetEqualPiece(char(kind), prefix, number);
    if (piece < 0)
        return;
    if (const CBrowseView::CardOpener opener = FindListCard(tx::rec::Piece::kTable))
        opener(pieces, piece);
}

void CConsultArticleView::OnConsulterSelection() {
    // This command always opens from the lines grid. The flag stays that way afterwards, so
    // OnProperties also turns to the lines until a row changes in the components grid.
    m_fromComponents = false;
    OnModify();
}

void CConsultArticleView::OnUpdateOpen(CCmdUI* pCmdUI) {
    // Rows in either grid are enough to enable the command; whether the active grid has a
    // selection is tested in OnModify.
    pCmdUI->Enable((m_gridLignes.IsWindow() && m_gridLignes.GetNumberRows() > 0) ||
                   (m_gridComposants.IsWindow() && m_gridComposants.GetNumberRows() > 0));
}

void CConsultArticleView::OnUpdateFrameCommand(CCmdUI* pCmdUI) {
    pCmdUI->Enable(TRUE);
}

void CConsultArticleView::OnProperties() {
    CGridCtrl& grid = m_fromComponents ? m_gridComposants : m_gridLignes;
    CGridSettings& settings = m_fromComponents ? m_settingsComposants : m_settingsLignes;
    // Saved first, so that the sheet, which is built on these settings, starts from the columns
    // now in the grid.
    settings.SaveColumns(grid);
    CGridProperty sheet(settings, grid, true, this);
    if (!m_fromComponents)
        sheet.SetVariableList(kVariablesCachees);
    sheet.DoModal();
}

void CConsultArticleView::ShowControl(UINT id, bool show) {
    if (CWnd* control = GetDlgItem(int(id)))
        control->ShowWindow(show ? SW_SHOW : SW_HIDE);
}

bool CConsultArticleView::IsChecked(UINT id) const {
    const CWnd* box = GetDlgItem(int(id));
    // A control missing from the dialog counts as unchecked. The cast is there because SendMessage
    // is not const, though the query changes nothing.
    return box != nullptr && const_cast<CWnd*>(box)->SendMessage(BM_GETCHECK) != 0;
}

void CConsultArticleView::OnDestroy() {
    const Chaine title = Title();
    // An invalid date is not written, so the last valid one saved remains for the next opening.
    if (m_debut.IsValid())
        EComboDefaultDate::SaveDate(title, kDateDebut, m_debut);
    if (m_fin.IsValid())
        EComboDefaultDate::SaveDate(title, kDateFin, m_fin);
    // The boxes and grids are read before the base handler runs, while the child windows still
    // exist.
    ERegValue(m_settingsKey, kAffichageTotal).SetBool(m_showTotal);
    ERegValue(m_settingsKey, kDirectionTri).SetBool(IsChecked(kCroissant));
    ERegValue(m_settingsKey, kComposants).SetBool(IsChecked(kVoirComposants));
    if (m_gridLignes.IsWindow())
        m_settingsLignes.SaveColumns(m_gridLignes);
    if (m_gridComposants.IsWindow())
        m_settingsComposants.SaveColumns(m_gridComposants);
    CFichiersView::OnDestroy();
}
