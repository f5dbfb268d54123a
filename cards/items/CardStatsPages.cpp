/*
 * Runs the statistics tabs of the cards: quantities, values and turnover by warehouse, the yearly
 * turnover of a party, and the stock state by warehouse. A page asks for figures over a range of
 * dates, the calculation leaves them in a record buffer, and grid sources bound to that buffer
 * show them when the grids are redrawn. The buffer of a StatsSubject holds only the result of the
 * last compute call, so the pages built on one calculate again each time they become active.
 * Column widths and the thousands box are kept as settings between sessions.
 */
#include "cards/items/CardStatsPages.h"

#include "core/ResourceText.h"
#include "dictionary/rec/Client.h"
#include "dictionary/rec/FamCli.h"
#include "dictionary/rec/FamilleFourn.h"
#include "dictionary/rec/Fourn.h"
#include "dictionary/rec/StatCli.h"
#include "dictionary/rec/StatFamCli.h"
#include "dictionary/rec/StatFamFrn.h"
#include "dictionary/rec/StatFrn.h"
#include "platform/engine/EDate.h"
#include "platform/os/RegKey.h"
#include "platform/ui/TabNotify.h"
#include "resources/StringIds.h"
#include "tables/base/AppTables.h"
#include "tables/base/TextesCles.h"
#include "tables/stats/CStatArt.h"
#include "tables/stats/CStatCli.h"
#include "tables/stats/CStatCotes.h"
#include "windows/ControlTips.h"
#include "windows/InPlaceControl.h"
#include "windows/controls/GridLayoutStore.h"
#include "windows/frames/CFichiersView.h"

#include <QComboBox>

namespace tx::cards::items {

namespace {

// The places are controls of the form that the grids replace. PartyStatsPage reuses the turnover
// place and CardStockStatePage the quantity place.
enum : UINT {
    kStatsThousands = 26075,
    kStatsWarehouses = 28072,
    kStatsQuantityPlace = 25759,
    kStatsValuePlace = 25761,
    kStatsTurnoverPlace = 25762,
};
// Wide enough for a month and its year, or a warehouse's name.
constexpr int kStatsHeadingWidth = 90;
// Indexed by view number, like kStatsGridKinds, kStatsGridLayouts, m_sources, m_grids and the
// entries of the view combo: all of them have to keep the same order.
constexpr UINT kStatsGridPlaces[] = {kStatsQuantityPlace, kStatsValuePlace, kStatsTurnoverPlace};
constexpr StatGridKind kStatsGridKinds[] = {StatGridKind::StockQuantity, StatGridKind::StockValue,
                                            StatGridKind::Turnover};

// The setting is stored under the card's own key, so each kind of card remembers its box
// separately.
ERegValue ThousandsSetting(const Chaine& key) {
    return ERegValue(ERegKey(kRegAppUser, key), tx::core::ResourceText(tx::res::ids::kStatsEnK));
}

// The warehouses of the dossier: entry 0 of the list stands for none.
const std::vector<InfoDepot>& Warehouses() {
    return AppTables::Get().ListeDepots;
}

std::string StatsText(const Chaine& text) {
    return std::string(text.c_str());
}

// The twelve calendar months ending with the current one.
void TwelveMonths(EDate& from, EDate& to) {
    // On 15 March 2024, `to` becomes 31 March 2024 and `from` goes to 1 March, then to 1 April
    // 2023. The day is set to 1 before moving back, so a 31st never lands in a shorter month.
    to.Today();
    to.SetLastDayOfMonth();
    from = to;
    from.day = 1;
    from.SetNbMonths(-11);
}

// Where a card's statistics grid keeps its column widths.
Chaine StatsLayout(const Chaine& cardKey, const char* grid) {
    // For the customer card's turnover grid this gives "Grilles/Client/Stats".
    return "Grilles/" + cardKey + "/" + grid;
}
constexpr const char* kStatsGridLayouts[] = {"Stats.Stock/Qte", "Stats.Stock/Val", "Stats"};

// Widths are matched by column position. Stored widths beyond the last column are ignored, and
// columns with no stored width, or one of 0 or less, keep the width they have.
void RestoreStatsWidths(CUGCtrl& grid, const Chaine& layout) {
    IGridLayoutStore* store = tx::windows::GetGridLayoutStore();
    if (!store || !grid.IsWindow())
        return;
    const std::vector<int> widths = store->ReadColumnWidths(layout);
    for (size_t c = 0; c < widths.size() && int(c) < grid.GetNumberCols(); ++c)
        if (widths[c] > 0)
            grid.SetColWidth(int(c), widths[c]);
}

void SaveStatsWidths(CUGCtrl& grid, const Chaine& layout) {
    IGridLayoutStore* store = tx::windows::GetGridLayoutStore();
    if (!store || !grid.IsWindow())
        return;
    std::vector<int> widths;
    for (int c = 0; c < grid.GetNumberCols(); ++c)
        widths.push_back(grid.GetColWidth(c));
    store->SaveColumnWidths(layout, widths);
}

} // namespace

bool StatsByWarehouse() {
    return AppTables::Get().PlusieursDepots();
}

// Binds the subject to `table`, which is captured by reference and whose buffer is shown directly,
// so the table has to outlive the subject's use. `code` is called at each calculation, not once
// here, so the figures follow the record shown at that time. A null `depot` means all warehouses
// together.
void ComputeWithTable(StatsSubject& subject, tx::stats::CStatCote& table,
                      std::function<std::string()> code) {
    subject.record = table.GetBuffer();
    subject.zone = &table.Zone();
    subject.compute = [&table, code = std::move(code)](const std::string* depot, const EDate& from,
                                                       const EDate& to) {
        // Clears what the previous record or warehouse left in the buffer; the second reset, when
        // nothing is found, makes the grids show empty totals.
        table.ResetCumuls();
        const int found = depot ? table.CalcStat(code(), *depot, from, to)
                                : table.CalcStatCumul(code(), from, to);
        if (found == 0)
            table.ResetCumuls();
        return found;
    };
}

// The same binding for items, under the same lifetime rule: the item record is fetched through
// `item` at each calculation, and InitBuffer does the clearing.
void ComputeWithTable(StatsSubject& subject, tx::stats::CStatArt& table,
                      std::function<const unsigned char*()> item) {
    subject.record = table.GetBuffer();
    subject.zone = &tx::stats::CStatArt::Zone();
    subject.compute = [&table, item = std::move(item)](const std::string* depot, const EDate& from,
                                                       const EDate& to) {
        table.InitBuffer();
        const tx::rec::Article article(const_cast<unsigned char*>(item()));
        const int found = depot ? table.CalcStat(article, *depot, from, to)
                                : table.CalcStatCumul(article, from, to);
        if (found == 0)
            table.InitBuffer();
        return found;
    };
}

// The view combo has no entry here: its choice arrives through the Qt signal connected in
// OnInitDialog.
BEGIN_MESSAGE_MAP(CardStatsPage, tx::parties::RecordPage)
ON_WM_DESTROY()
ON_BN_CLICKED(kStatsThousands, OnStatsEnK)
ON_NOTIFY(TCN_SELCHANGE, kStatsWarehouses, OnSelChangeDepot)
END_MESSAGE_MAP()

CardStatsPage::CardStatsPage(CFichiersView& card, UINT templateId, UINT viewComboId,
                             StatsSubject& subject)
    : RecordPage(card, templateId), m_viewComboId(viewComboId), m_subject(subject) {}

CardStatsPage::~CardStatsPage() {
    // The grids go before the sources they read.
    for (CUGCtrl& grid : m_grids)
        if (grid.IsWindow())
            grid.DestroyWindow();
}

BOOL CardStatsPage::OnInitDialog() {
    RecordPage::OnInitDialog();
    tx::windows::CreateInPlaceOf(m_view, *this, m_viewComboId);
    for (uint32_t text : {tx::res::ids::kVueStockQuantite, tx::res::ids::kVueStockValeurs,
                          tx::res::ids::kVueCAMarges})
        m_view.AddString(tx::core::ResourceText(text).c_str());
    // Qt emits `activated` only for a choice made by the user, so SelectView can set the combo
    // from CalculerStats without starting another calculation.
    if (auto* combo = qobject_cast<QComboBox*>(m_view.GetWidget()))
        QObject::connect(combo, &QComboBox::activated, combo, [this] { OnSelChangeVue(); });
    tx::windows::CreateInPlaceOf(m_tabs, *this, kStatsWarehouses);
    m_hasTabs = StatsByWarehouse();
    if (m_hasTabs) {
        // Tab 0 is all warehouses and tab i is entry i of the list, whose entry 0 is no warehouse.
        // CalculerStats relies on this to use the tab number as an index.
        m_tabs.InsertItem(0, tx::core::ResourceText(tx::res::ids::kTousLesDepots).c_str());
        for (size_t i = 1; i < Warehouses().size(); ++i)
            m_tabs.InsertItem(int(i), Warehouses()[i].libelle.c_str());
        m_tabs.SetCurSel(0);
    } else {
        m_tabs.ShowWindow(SW_HIDE);
    }
    // The box is set before the loop below, which reads it back to set up the sources.
    CheckButton(kStatsThousands, ThousandsSetting(m_subject.settingsKey).GetBool(false));
    tx::windows::SetItemTip(*this, kStatsThousands, tx::res::ids::kStatsEnKAide);
    for (int v = 0; v < 3; ++v) {
        // Each source takes the subject's record and zone now, so ComputeWithTable has to have
        // filled them before the page is initialised.
        m_sources[size_t(v)] =
            std::make_unique<StatGridSource>(kStatsGridKinds[v], m_subject.record, *m_subject.zone);
        m_sources[size_t(v)]->SetThousands(IsButtonChecked(kStatsThousands));
        tx::windows::CreateInPlaceOf(m_grids[size_t(v)], *this, kStatsGridPlaces[v]);
        m_grids[size_t(v)].SetDataSource(m_sources[size_t(v)].get());
        m_grids[size_t(v)].SetSideHeadingWidth(kStatsHeadingWidth);
        RestoreStatsWidths(m_grids[size_t(v)],
                           StatsLayout(m_subject.settingsKey, kStatsGridLayouts[v]));
    }
    if (!m_hasTabs)
        // The grids take the place of the tabs.
        if (CWnd* tabs = GetDlgItem(int(kStatsWarehouses)))
            for (CUGCtrl& grid : m_grids) {
                // Window rectangles are in screen coordinates, while MoveWindow expects the
                // page's. Only the top edge moves, so a grid grows upwards over the space of the
                // hidden tabs and keeps its bottom edge.
                CRect area, tabArea;
                grid.GetWindowRect(&area);
                tabs->GetWindowRect(&tabArea);
                ScreenToClient(&area);
                ScreenToClient(&tabArea);
                area.top = tabArea.top;
                grid.MoveWindow(area);
            }
    SelectView(kQuantities);
    return TRUE;
}

BOOL CardStatsPage::OnSetActive() {
    CalculerStats();
    return RecordPage::OnSetActive();
}

// m_stockShown dates from the last CalculerStats, so after a record with turnover only, the
// turnover widths are saved alone. A subject whose statistics were never shown saves nothing.
void CardStatsPage::OnDestroy() {
    // The layouts are kept from the grids the record last showed.
    if (m_subject.statsShown)
        for (int v = 0; v < 3; ++v)
            if (v == kTurnover || m_stockShown)
                SaveStatsWidths(m_grids[size_t(v)],
                                StatsLayout(m_subject.settingsKey, kStatsGridLayouts[v]));
    RecordPage::OnDestroy();
}

void CardStatsPage::SelectView(int view) {
    m_view.SetCurSel(view);
    ShowView();
}

// Anything but values or turnover, including -1 for no selection, counts as quantities, so the
// result can be compared with the grid indices in ShowView.
int CardStatsPage::SelectedView() const {
    const int view = m_view.GetCurSel();
    return view == kValues || view == kTurnover ? view : kQuantities;
}

bool CardStatsPage::IsViewComboShown() const {
    return m_view.IsWindowVisible();
}

void CardStatsPage::ShowView() {
    const int shown = SelectedView();
    for (int v = 0; v < 3; ++v)
        m_grids[size_t(v)].ShowWindow(v == shown ? SW_SHOW : SW_HIDE);
}

void CardStatsPage::OnSelChangeVue() {
    ShowView();
    CalculerStats();
}

// Calculates directly instead of counting on a notification from the tab control. Without tabs the
// call has no effect.
void CardStatsPage::SelectWarehouseTab(int tab) {
    if (!m_hasTabs)
        return;
    m_tabs.SetCurSel(tab);
    CalculerStats();
}

void CardStatsPage::OnSelChangeDepot(NMHDR*, LRESULT* result) {
    CalculerStats();
    *result = 0;
}

void CardStatsPage::SetThousands(bool on) {
    CheckButton(kStatsThousands, on);
    OnStatsEnK();
}

// Also called by SetThousands. Only the display changes: the source gets the new flag and its grid
// is redrawn, with no new calculation.
void CardStatsPage::OnStatsEnK() {
    const bool on = IsButtonChecked(kStatsThousands);
    ThousandsSetting(m_subject.settingsKey).SetBool(on);
    m_sources[kTurnover]->SetThousands(on);
    m_grids[kTurnover].RedrawAll();
}

void CardStatsPage::CalculerStats() {
    for (CUGCtrl& grid : m_grids)
        if (grid.IsWindow())
            grid.GotoRow(0);
    // A record with turnover only forces the turnover view and hides the combo. When a record with
    // stock follows, the combo comes back still on turnover, since its selection is not restored.
    m_stockShown = !m_subject.turnoverOnly();
    if (!m_stockShown) {
        SelectView(kTurnover);
        m_view.ShowWindow(SW_HIDE);
    } else {
        m_view.ShowWindow(SW_SHOW);
    }
    m_sources[kTurnover]->SetHours(m_subject.hours());
    EDate to, from;
    TwelveMonths(from, to);
    // Tab 0 passes a null warehouse, for all of them; tab 2 passes the code of list entry 2.
    // Without tabs the value is -1, which leads to the default warehouse, as does a tab beyond the
    // list.
    const int tab = m_hasTabs ? m_tabs.GetCurSel() : -1;
    if (tab == 0) {
        m_subject.compute(nullptr, from, to);
    } else {
        const std::string depot = StatsText(tab > 0 && size_t(tab) < Warehouses().size()
                                                ? Warehouses()[size_t(tab)].code
                                                : AppTables::Get().DepotDefaut());
        m_subject.compute(&depot, from, to);
    }
    ShowView();
    for (CUGCtrl& grid : m_grids)
        grid.RedrawAll();
    // Lets OnDestroy save the column widths, which it skips while no figures have been shown.
    m_subject.statsShown = true;
}

// Where a kind of party card finds its statistics: the page's form, the settings of its "K" box
// and grid, the statistics table and its layout, whether the margin is kept, and the code of
// the record shown.
struct PartyStatsKind {
    UINT templateId;
    const char* settingsKey;
    // A maker rather than a table, so each page creates and owns its own table and buffer.
    std::unique_ptr<tx::stats::CStatMontantsAnnee> (*table)();
    tx::stats::ZoneTiers zone;
    bool margin;
    std::string_view (*code)(unsigned char* record);
};

namespace {

// Gives the different table classes one function signature, so PartyStatsKind can hold a plain
// function pointer.
template <class Table> std::unique_ptr<tx::stats::CStatMontantsAnnee> MakeStatTable() {
    return std::make_unique<Table>();
}

const PartyStatsKind& KindOf(tx::parties::PartyStats kind) {
    using namespace tx::stats;
    // Indexed by the value of PartyStats, so the rows have to follow that enumeration's order. The
    // array is built once, at the first call, and a reference to an entry stays valid afterwards.
    // The customer kinds keep a margin, the supplier kinds do not.
    static const PartyStatsKind kinds[] = {
        {4104, "Client", &MakeStatTable<CStatCli>, ZoneTiersClients<tx::rec::StatCli>(), true,
         [](unsigned char* r) { return tx::rec::Client(r).sCliCode(); }},
        {4235, "Fourn", &MakeStatTable<CStatFrn>, ZoneTiersFournisseurs<tx::rec::StatFrn>(), false,
         [](unsigned char* r) { return tx::rec::Fourn(r).sFrnCode(); }},
        {4390, "Famille Client", &MakeStatTable<CStatFamCli>,
         ZoneTiersClients<tx::rec::StatFamCli>(), true,
         [](unsigned char* r) { return tx::rec::FamCli(r).CodeFam(); }},
        {4392, "Famille Fourn", &MakeStatTable<CStatFamFrn>,
         ZoneTiersFournisseurs<tx::rec::StatFamFrn>(), false,
         [](unsigned char* r) { return tx::rec::FamilleFourn(r).CodeFam(); }},
    };
    return kinds[size_t(kind)];
}

} // namespace

BEGIN_MESSAGE_MAP(PartyStatsPage, tx::parties::RecordPage)
ON_WM_DESTROY()
ON_BN_CLICKED(kStatsThousands, OnStatsEnK)
END_MESSAGE_MAP()

PartyStatsPage::PartyStatsPage(CFichiersView& card, tx::parties::PartyStats kind)
    : RecordPage(card, KindOf(kind).templateId), m_kind(KindOf(kind)), m_table(m_kind.table()),
      m_source(m_table->GetBuffer(), m_kind.zone, m_kind.margin) {}

// The grid window goes first, while the source and the table it reads still exist.
PartyStatsPage::~PartyStatsPage() {
    if (m_grid.IsWindow())
        m_grid.DestroyWindow();
}

BOOL PartyStatsPage::OnInitDialog() {
    RecordPage::OnInitDialog();
    CheckButton(kStatsThousands, ThousandsSetting(m_kind.settingsKey).GetBool(false));
    tx::windows::SetItemTip(*this, kStatsThousands, tx::res::ids::kStatsEnKAide);
    m_source.SetThousands(IsButtonChecked(kStatsThousands));
    tx::windows::CreateInPlaceOf(m_grid, *this, kStatsTurnoverPlace);
    m_grid.SetDataSource(&m_source);
    m_grid.SetSideHeadingWidth(kStatsHeadingWidth);
    RestoreStatsWidths(m_grid, StatsLayout(m_kind.settingsKey, "Stats"));
    return TRUE;
}

BOOL PartyStatsPage::OnSetActive() {
    CalculerStats();
    return RecordPage::OnSetActive();
}

// A visible page calculates at once; a hidden one waits for OnSetActive. Until then m_shown stays
// false, and OnDestroy saves no widths.
void PartyStatsPage::Reload() {
    m_shown = false;
    if (IsWindow() && IsWindowVisible())
        CalculerStats();
}

void PartyStatsPage::OnDestroy() {
    if (m_shown)
        SaveStatsWidths(m_grid, StatsLayout(m_kind.settingsKey, "Stats"));
    RecordPage::OnDestroy();
}

void PartyStatsPage::SetThousands(bool on) {
    CheckButton(kStatsThousands, on);
    OnStatsEnK();
}

bool PartyStatsPage::Thousands() {
    return IsButtonChecked(kStatsThousands);
}

void PartyStatsPage::OnStatsEnK() {
    const bool on = IsButtonChecked(kStatsThousands);
    ThousandsSetting(m_kind.settingsKey).SetBool(on);
    m_source.SetThousands(on);
    m_grid.RedrawAll();
}

void PartyStatsPage::CalculerStats() {
    if (m_grid.IsWindow())
        m_grid.GotoRow(0);
    // The totals are cleared first, so a card without a record shows an empty grid rather than the
    // previous party's figures.
    m_table->ResetCumuls();
    if (unsigned char* record = m_view.GetRecordBuffer()) {
        EDate to, from;
        TwelveMonths(from, to);
        if (m_table->CalcStat(TexteChampZ(m_kind.code(record)), from, to) == 0)
            m_table->ResetCumuls();
    }
    m_grid.RedrawAll();
    m_shown = true;
}

// Registers the maker through which the party cards obtain their statistics page, so it has to run
// before a card asks for one.
void InstallPartyStatsPages() {
    tx::parties::SetStatsPageMaker([](CFichiersView& card, tx::parties::PartyStats kind) {
        return std::make_unique<PartyStatsPage>(card, kind);
    });
}

BEGIN_MESSAGE_MAP(CardStockStatePage, tx::parties::RecordPage)
ON_WM_DESTROY()
END_MESSAGE_MAP()

CardStockStatePage::CardStockStatePage(CFichiersView& card, UINT templateId, StatsSubject& subject)
    : RecordPage(card, templateId), m_subject(subject) {}

// The subject's own layout name wins; otherwise the name is built from the card's key. Restoring
// and saving both go through here, so they use the same entry.
Chaine CardStockStatePage::LayoutName() const {
    return m_subject.stockStateLayout.IsEmpty()
               ? StatsLayout(m_subject.settingsKey, "Stats.Stock/EtatStock")
               : m_subject.stockStateLayout;
}

CardStockStatePage::~CardStockStatePage() {
    if (m_grid.IsWindow())
        m_grid.DestroyWindow();
}

BOOL CardStockStatePage::OnInitDialog() {
    RecordPage::OnInitDialog();
    // One row per warehouse, from list entry 1, then the total: a list of four entries gives three
    // warehouses and a total. With no warehouse the total row stands alone. CalculerEtatStock
    // counts on this order.
    std::vector<Chaine> headings;
    for (size_t i = 1; i < Warehouses().size(); ++i)
        headings.push_back(Warehouses()[i].libelle);
    headings.push_back(tx::core::ResourceText(tx::res::ids::kTotalStock));
    m_source.SetRows(std::move(headings));
    m_source.SetAverageCostInPrices(m_subject.averageCostInPrices);
    tx::windows::CreateInPlaceOf(m_grid, *this, kStatsQuantityPlace);
    m_grid.SetDataSource(&m_source);
    m_grid.SetSideHeadingWidth(kStatsHeadingWidth);
    RestoreStatsWidths(m_grid, LayoutName());
    return TRUE;
}

BOOL CardStockStatePage::OnSetActive() {
    CalculerEtatStock();
    return RecordPage::OnSetActive();
}

void CardStockStatePage::OnDestroy() {
    if (m_subject.stockStateShown)
        SaveStatsWidths(m_grid, LayoutName());
    RecordPage::OnDestroy();
}

void CardStockStatePage::CalculerEtatStock() {
    const EDate today; // no date: the statistics take today
    std::vector<StockStateSource::Row>& rows = m_source.Rows();
    // Row r stands for warehouse entry r + 1, and the last row for all warehouses, through a null
    // pointer. Every compute call overwrites the same buffer, so a row has to be read out before
    // the next one is calculated.
    for (size_t r = 0; r < rows.size(); ++r) {
        if (r + 1 == rows.size()) {
            m_subject.compute(nullptr, today, today);
        } else {
            const std::string depot = StatsText(Warehouses()[r + 1].code);
            m_subject.compute(&depot, today, today);
        }
        const tx::stats::ZoneCalculee& z = *m_subject.zone;
        unsigned char* b = m_subject.record;
        // Works on the buffer just filled, so it has to come after compute and before the values
        // are read.
        tx::stats::CalcValeurMoyenne(b, z);
        using tx::stats::LitDouble;
        // The values are assigned by position and have to stay in the order of the members of
        // StockStateSource::Row.
        rows[r] = {LitDouble(b, z.inventaireAppliquee), LitDouble(b, z.fin.entrees),
                   LitDouble(b, z.fin.sorties),         LitDouble(b, z.stockFin),
                   LitDouble(b, z.fin.cdeClients),      LitDouble(b, z.fin.cdeFourn),
                   LitDouble(b, z.stockVirtuel),        LitDouble(b, z.valeurUnitaire)};
    }
    // From here the subject's buffer holds the figures of the total row; CardStatsPage calculates
    // its own again when it is activated.
    m_grid.SetNumberRows(long(rows.size()));
    m_grid.RedrawAll();
    m_subject.stockStateShown = true;
}

} // namespace tx::cards::items
