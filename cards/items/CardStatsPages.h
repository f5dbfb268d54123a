// The statistics and stock-state pages of the item, master-item, family and collection cards,
// and the statistics page of the customer, supplier and party family cards. The statistics page
// shows the twelve months ending with the current one in three views chosen in a combo (stock
// in quantities, stock in values, turnover and margins), for one warehouse or all of them
// chosen on a row of tabs when the dossier has several, with turnover and margin in thousands
// when the "K" box is ticked (remembered per card). The stock-state page shows, as of today,
// one row per warehouse and their total. Both ask the card's statistics table to compute the
// record shown and know nothing else of the card.
#pragma once

#include "cards/items/StatGrids.h"
#include "cards/parties/ClientPage.h"
#include "cards/parties/StatsPageMaker.h"
#include "platform/ui/Controls.h"
#include "platform/ui/grid/UGCtrl.h"

#include <functional>
#include <memory>
#include <string>

class EDate;

namespace tx::stats {
class CStatArt;
class CStatCote;
class CStatMontantsAnnee;
} // namespace tx::stats

namespace tx::cards::items {

// What a card gives its statistics pages: the statistics record they show and how it is
// computed for the record on the card, whether that record shows turnover only and its
// quantities in hours, the settings key the "K" box is kept under, and the flags it clears when
// it shows another record. The grids keep their column widths under "Grilles/<key>/Stats...".
struct StatsSubject {
    // The statistics record, laid out as `zone` says (the card's statistics table's buffer).
    unsigned char* record = nullptr;
    const tx::stats::ZoneCalculee* zone = nullptr;
    // Clears the record and computes it for warehouse `depot` (every warehouse when null) over
    // the period; a period of no dates is today. 0 when the record has no statistics there
    // (the record is then cleared).
    std::function<int(const std::string* depot, const EDate& from, const EDate& to)> compute;
    std::function<bool()> turnoverOnly = [] { return false; };
    std::function<bool()> hours = [] { return false; };
    Chaine settingsKey;
    // The stock-state grid's layout name when it is not the card's own.
    Chaine stockStateLayout;
    // The stock state's average cost is a price (else a quantity-like figure).
    bool averageCostInPrices = false;
    bool statsShown = false;
    bool stockStateShown = false;
};

// Whether the dossier keeps its stock by warehouse (the cards then have a stock-state page).
bool StatsByWarehouse();

// The subject computed by a table that sums its items (families, collections) for the code
// `code` gives.
void ComputeWithTable(StatsSubject& subject, tx::stats::CStatCote& table,
                      std::function<std::string()> code);
// The subject computed by the item statistics for the item record `item` gives.
void ComputeWithTable(StatsSubject& subject, tx::stats::CStatArt& table,
                      std::function<const unsigned char*()> item);

class CardStatsPage : public tx::parties::RecordPage {
public:
    enum View { kQuantities, kValues, kTurnover };

    CardStatsPage(CFichiersView& card, UINT templateId, UINT viewComboId, StatsSubject& subject);
    ~CardStatsPage() override;

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;

    // Computes the record shown for the period and the chosen warehouse, and shows it.
    void CalculerStats();
    void SelectView(int view);
    int SelectedView() const;
    // 0 "Tous", then the warehouses; -1 without tabs.
    void SelectWarehouseTab(int tab);
    void SetThousands(bool on);
    bool IsViewComboShown() const;
    StatGridSource& Source(View view) { return *m_sources[view]; }
    CUGCtrl& Grid(View view) { return m_grids[view]; }

protected:
    void OnDestroy();
    void OnSelChangeVue();
    void OnSelChangeDepot(NMHDR*, LRESULT* result);
    void OnStatsEnK();
    DECLARE_MESSAGE_MAP()

private:
    void ShowView();

    UINT m_viewComboId;
    // Whether the stock grids were shown for the record: their layout is kept then.
    bool m_stockShown = false;
    StatsSubject& m_subject;
    CComboBox m_view;
    CTabCtrl m_tabs;
    bool m_hasTabs = false;
    std::array<std::unique_ptr<StatGridSource>, 3> m_sources;
    std::array<CUGCtrl, 3> m_grids;
};

// What tells the statistics pages of customers, suppliers and their families apart.
struct PartyStatsKind;

// The statistics page of a customer, a supplier or one of their families: the party's turnover
// (with its margin on the customers' side) over the twelve months ending with the current one,
// with what came before carried forward and the total, in thousands when the "K" box is ticked
// (remembered per kind of card).
class PartyStatsPage : public tx::parties::RecordPage {
public:
    PartyStatsPage(CFichiersView& card, tx::parties::PartyStats kind);
    ~PartyStatsPage() override;

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    // The page in view shows the record loaded.
    void Reload() override;

    void CalculerStats();
    void SetThousands(bool on);
    bool Thousands();
    PartyStatGridSource& Source() { return m_source; }
    CUGCtrl& Grid() { return m_grid; }
    bool StatsShown() const { return m_shown; }

protected:
    void OnDestroy();
    void OnStatsEnK();
    DECLARE_MESSAGE_MAP()

private:
    const PartyStatsKind& m_kind;
    std::unique_ptr<tx::stats::CStatMontantsAnnee> m_table;
    PartyStatGridSource m_source;
    CUGCtrl m_grid;
    bool m_shown = false;
};

// Gives the customer, supplier and family cards their statistics page.
void InstallPartyStatsPages();

class CardStockStatePage : public tx::parties::RecordPage {
public:
    CardStockStatePage(CFichiersView& card, UINT templateId, StatsSubject& subject);
    ~CardStockStatePage() override;

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;

    // Computes every warehouse's row as of today and the total row.
    void CalculerEtatStock();
    StockStateSource& Source() { return m_source; }

protected:
    void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    // Where the grid keeps its column widths.
    Chaine LayoutName() const;

    StatsSubject& m_subject;
    StockStateSource m_source;
    CUGCtrl m_grid;
};

} // namespace tx::cards::items
