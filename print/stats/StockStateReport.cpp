// The report callback of the stock state print: item by item, the period's opening stock,
// entries, exits and final stock month by month, with the charts.
#include "core/Cp1252.h"
#include "core/ResourceText.h"
#include "dictionary/rec/ArtMaster.h"
#include "dictionary/rec/Article.h"
#include "dictionary/rec/Famille.h"
#include "dictionary/rec/Fourn.h"
#include "dictionary/rec/Localisation.h"
#include "dictionary/rec/StatArt.h"
#include "platform/dictionary/DRubricTable.h"
#include "print/stats/StockStatePrint.h"
#include "resources/StringIds.h"
#include "tables/items/CArticle.h"
#include "tables/reference/CDepot.h"
#include "tables/stats/CStatArtEtatStock.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <vector>

namespace tx::print::stats {

namespace {

namespace ids = tx::res::ids;
using tx::rec::StatArt;

// Section numbers of the report model as PlayRecord takes them. The numbers 2 to 5 are the group
// footers listed in kStockStateGroups.
enum StockStateSection {
    kStockStateDepotHeader = 0,
    kStockStateItem = 1,
    kStockStateDepotTotal = 6,
    kStockStateGrandTotal = 7
};

// The groups an order may begin with: the item's field, the table of its records, the width of
// their code and the section of the group's footer.
struct StockStateGroup {
    const char* itemField;
    uint32_t table;
    size_t codeWidth;
    int footer;
};
// The position in this array is also the position in m_related, and GroupTitle chooses the label
// by the footer number. A new group needs its case there, or it falls to the location's label.
constexpr std::array<StockStateGroup, 4> kStockStateGroups{{
    {"CodeFam", tx::rec::Famille::kTable, tx::rec::Famille::kCodeFamWidth, 2},
    {"CodeArtMaster", tx::rec::ArtMaster::kTable, tx::rec::ArtMaster::kCodeMasterWidth, 3},
    {"CodeFourn", tx::rec::Fourn::kTable, tx::rec::Fourn::ksFrnCodeWidth, 4},
    {"TexteFam3", tx::rec::Localisation::kTable, tx::rec::Localisation::kCodeLocalisationWidth, 5},
}};

// The chart `name` (a string id) titled `title`: each month's final stock, and on graphs that
// show three series its entries and exits; quantities, or the values with `values`. Figures
// below 0 are drawn as 0.
void FeedStockStateChart(tx::report::TReport& report, uint32_t name, const Chaine& title,
                         const StatArt stat, bool values) {
    if (!report.HasCharts())
        return;
    const auto drawn = [](double figure) { return std::max(figure, 0.0); };
    // Quantities and values alternate in the statistics columns, quantity first. For the fourth
    // month, i = 3, the quantity is column 6 and the value column 7.
    const int pick = values ? 1 : 0;
    tx::report::CChartList list = report.Charts(tx::core::ResourceText(name).c_str());
    // The same chart is filled again for each line printed, so the figures of the line before are
    // cleared first.
    list.KillData();
    list.SetHeader(0, tx::core::ResourceText(ids::kStockFinal).c_str());
    list.SetGraphTitle(title.c_str());
    for (int i = 0; i < 12; ++i) {
        list.SetValue(i, 0, drawn(stat.ColMouvementNet(2 * i + pick)));
        list.SetText(i, 0, std::string(stat.ColLibelles(i)).c_str());
    }
    const std::array<uint32_t, 2> headers{ids::kKindEntrees, ids::kKindSorties};
    for (int g = 0; g < list.Size(); ++g) {
        tx::report::ChartGraph& graph = list[g];
        // Graphs of these two display kinds keep the final stock, series 0, as their one series.
        if (graph.DisplayKind() == 4 || graph.DisplayKind() == 13)
            continue;
        for (int s = 1; s <= 2; ++s) {
            // Text set on a graph directly is converted to UTF-8 here, unlike the text given to
            // the list above. Series 1 takes the first header, entries, and series 2 the second,
            // exits.
            graph.SetHeader(
                s, tx::core::Cp1252ToUtf8(tx::core::ResourceText(headers[size_t(s - 1)]).c_str()));
            for (int i = 0; i < 12; ++i) {
                tx::report::ChartPoint& point = graph.Point(i, s);
                point.value =
                    drawn(s == 1 ? stat.ColEntrees(2 * i + pick) : stat.ColSorties(2 * i + pick));
                point.text = tx::core::Cp1252ToUtf8(std::string(stat.ColLibelles(i)));
            }
        }
    }
}

// Goes through a std::string because a string_view need not end with a zero, which the Chaine
// constructor relies on.
Chaine StockStateText(std::string_view text) {
    return Chaine(std::string(text).c_str());
}

// Plays the report over the job: Run binds the records and goes through the warehouses, Depot
// through the items of one, and Item filters, computes, sums and prints. What is printed passes
// through m_line, the statistics record bound to the report. m_played holds the last result of the
// report, and 0 stops the loops and the totals that would follow.
class StockStatePlay {
public:
    StockStatePlay(tx::report::SReport* context, SPrintInventaire& job)
        : m_job(job), m_report(context), m_items(job.Items), m_line(StatArt::kBufferLength, 0) {
        for (size_t i = 0; i < kStockStateGroups.size(); ++i)
            m_related[i] = std::make_unique<EDataTable>(int(kStockStateGroups[i].table));
    }

    // Returns 1 when there was nothing to print or the play ran to its end, 0 when it was stopped.
    // Without a printed line neither the grand total nor End is called.
    uint32_t Run() {
        Bind();
        if (!m_job.DepotMode) {
            Depot();
        } else {
            // Each warehouse of the range on its own, in code order.
            const std::string from = FixedKey(m_job.DepotFrom.c_str(), CDepot::kCodeLength);
            const std::string to = FixedKey(m_job.DepotTo.c_str(), CDepot::kCodeLength);
            m_depots.SetKeyRange(0, from.data(), int(from.size()), to.data(), int(to.size()));
            for (int32_t pos = m_depots.GetFirst(); pos >= 0 && m_played != 0;
                 pos = m_depots.GetNext())
                Depot();
        }
        if (!m_printed)
            return 1;
        if (m_played != 0)
            PlayTotal(m_total, kStockStateGrandTotal, ids::kTotalStock);
        m_report.End();
        return m_played != 0 ? 1 : 0;
    }

private:
    // The items of one warehouse (of every warehouse outside the warehouse mode), closed by the
    // last group's footer and, in the warehouse mode, the warehouse's.
    void Depot() {
        // Warehouse and group sums start afresh here, while m_total is left alone and runs over
        // all the warehouses.
        m_depotSum.InitBuffer();
        m_groupSum.InitBuffer();
        m_depotPrinted = m_groupPrinted = false;
        ReadInJobOrder(m_items, m_job);
        m_items.SetCondition(m_job.Filter);
        for (int32_t pos = m_items.GetFirst(); pos >= 0 && m_played != 0; pos = m_items.GetNext())
            Item(tx::rec::Article(m_items.GetBuffer()));
        // A footer is otherwise triggered by the next group's first item, which the last group
        // never gets.
        if (m_group != nullptr && m_groupPrinted && m_played != 0)
            PlayGroupFooter();
        if (m_job.DepotMode && m_depotPrinted && m_played != 0)
            PlayTotal(m_depotSum, kStockStateDepotTotal, ids::kTotalDepot);
    }

    // A total's figures, with the chart "Graphique Total" of its values titled `title`.
    void PlayTotal(tx::stats::CStatArt& sum, int section, uint32_t title) {
        // The report is bound to m_line, not to the sums, so a total has to be copied there before
        // its section plays.
        std::memcpy(m_line.data(), sum.GetBuffer(), m_line.size());
        FeedStockStateChart(m_report, ids::kGraphiqueTotal, tx::core::ResourceText(title),
                            StatArt(m_line.data()), true);
        m_played = m_report.PlayRecord(section);
    }

    void Bind() {
        m_job.BindOptions();
        BindTableRecord(m_job, m_items);
        // Bound to m_line instead of the table's own buffer, so that items, footers and totals can
        // appear in turn under one name. The vector must keep its size from here on, or the
        // address would no longer hold.
        BindTableRecord(m_job, m_stat, m_line.data());
        for (const auto& table : m_related)
            BindTableRecord(m_job, *table);
        BindTableRecord(m_job, m_depots);
        // The order's first field may group the items.
        const DRubricTable* items = m_items.GetRubric();
        for (size_t i = 0; i < kStockStateGroups.size() && items != nullptr; ++i) {
            const DVariable* field = items->FindVariable(kStockStateGroups[i].itemField);
            // The sort variable is the accelerator of the order's first field. When it matches
            // none of the four fields, m_group stays null and no group footer is printed.
            if (field != nullptr && int32_t(field->GetAccelerator()) == m_job.SortVariable)
                m_group = &kStockStateGroups[i];
        }
        m_total.InitBuffer();
        m_groupSum.InitBuffer();
    }

    // The item's code of the group `group` (its family, generic item ...).
    std::string GroupCode(const tx::rec::Article& item, const StockStateGroup& group) const {
        const DVariable* field = m_items.GetRubric()->FindVariable(group.itemField);
        if (field == nullptr)
            return {};
        // The code is read straight from the record at the offset the dictionary gives. strnlen
        // stops at the field's width, because a full field may have no closing zero.
        const char* text = reinterpret_cast<const char*>(item.Data()) + field->GetOffset();
        return std::string(text, strnlen(text, field->GetWidth()));
    }

    void Item(const tx::rec::Article& item) {
        if (!m_job.FromSuppliers(item) || !m_job.InCollections(item) ||
            CArticle::IsNonStocke(item, true))
            return;
        if (m_group != nullptr) {
            std::string value = GroupCode(item, *m_group);
            // Until the warehouse has a printed line there is no group to close, so the code is
            // just noted.
            if (!m_depotPrinted) {
                m_groupValue = std::move(value);
            } else if (value != m_groupValue) {
                // Families A, A, B: the footer of A plays when B arrives. That must come before
                // ReadRelated below, as GroupTitle still needs the record of family A.
                m_groupValue = std::move(value);
                if (m_groupPrinted)
                    PlayGroupFooter();
            }
        }
        m_stat.InitBuffer();
        const std::string depot(m_depots.Rec().Code());
        // In the warehouse mode the figures are those of the warehouse m_depots stands on;
        // otherwise they are cumulated over the warehouses.
        const bool computed =
            (m_job.DepotMode ? m_stat.CalcStat(item, depot, m_job.Start, m_job.End)
                             : m_stat.CalcStatCumul(item, m_job.Start, m_job.End)) != 0;
        if (!computed && m_job.ZeroStock == 0)
            return;
        ReadRelated(item);
        // A second test for items that had figures to compute but end the period with a quantity
        // of 0. Both tests yield to the option that keeps items without stock.
        if (m_stat.Rec().StockFinQte() == 0 && m_job.ZeroStock == 0)
            return;
        // Played at the first item kept, so a warehouse where nothing is kept gets no header and
        // no page.
        if (m_job.DepotMode && !m_depotPrinted)
            m_played = PlayDepotHeader(m_report, m_printed, kStockStateDepotHeader);
        // The sums are fed after the last test, so the totals hold what the item lines show and
        // nothing from items left out.
        if (m_group != nullptr)
            m_groupSum.AddCumuls(m_stat.GetBuffer());
        m_total.AddCumuls(m_stat.GetBuffer());
        m_depotSum.AddCumuls(m_stat.GetBuffer());
        std::memcpy(m_line.data(), m_stat.GetBuffer(), m_line.size());
        FeedStockStateChart(m_report, ids::kGraphiqueArticle, StockStateText(item.Designation()),
                            StatArt(m_line.data()), false);
        m_played = m_report.PlayRecord(kStockStateItem);
        m_printed = m_groupPrinted = m_depotPrinted = true;
    }

    // The records of the item's family, generic item, main supplier and location; an empty
    // record where it has none.
    void ReadRelated(const tx::rec::Article& item) {
        for (size_t i = 0; i < kStockStateGroups.size(); ++i) {
            const std::string code = GroupCode(item, kStockStateGroups[i]);
            const std::string key = FixedKey(code, kStockStateGroups[i].codeWidth);
            EDataTable& table = *m_related[i];
            // Clearing the record keeps the family or supplier of the previous item from showing
            // beside one that has none.
            if (code.empty() || table.GetEqual(0, key.data(), int(key.size())) < 0)
                table.InitBuffer();
        }
    }

    Chaine GroupTitle() const {
        // m_group points into kStockStateGroups, so the distance from its start is the index of
        // the matching table. It must not be null here; the callers test it.
        const size_t at = size_t(m_group - kStockStateGroups.data());
        unsigned char* record = m_related[at]->GetBuffer();
        switch (m_group->footer) {
        case 2:
            return StockStateText(tx::rec::Famille(record).LibFam());
        case 3:
            return StockStateText(tx::rec::ArtMaster(record).LibelleMaster());
        case 4:
            return StockStateText(tx::rec::Fourn(record).sFrnRaisonSoc());
        default:
            return StockStateText(tx::rec::Localisation(record).LibelleLocalisation());
        }
    }

    void PlayGroupFooter() {
        std::memcpy(m_line.data(), m_groupSum.GetBuffer(), m_line.size());
        FeedStockStateChart(m_report, ids::kGraphiqueFamilleArticle, GroupTitle(),
                            StatArt(m_line.data()), false);
        m_played = m_report.PlayRecord(m_group->footer);
        // Emptied for the next group. With m_groupPrinted false, a group whose items are all left
        // out prints no footer.
        m_groupSum.InitBuffer();
        m_groupPrinted = false;
    }

    SPrintInventaire& m_job;
    TReportTarlen m_report;
    // A reference to the job's own table, so the bounds set by the dialog apply to the walk.
    CRangePrintTable& m_items;
    tx::stats::CStatArtEtatStock m_stat;
    tx::stats::CStatArt m_groupSum{0, false}, m_total{0, false}, m_depotSum{0, false};
    CDepot m_depots;
    std::array<std::unique_ptr<EDataTable>, kStockStateGroups.size()> m_related;
    std::vector<unsigned char> m_line; // the statistics record the report shows
    const StockStateGroup* m_group = nullptr;
    std::string m_groupValue;
    // These cover the whole run, the current group and the current warehouse. The last two fall
    // back to false as their scope starts again, the first never does.
    bool m_printed = false, m_groupPrinted = false, m_depotPrinted = false;
    // Starts at 1 because the loops test it before anything has been played.
    int m_played = 1;
};

} // namespace

uint32_t ReportEtatStock(tx::report::SReport* context) {
    // The cast relies on this callback being run with an SPrintInventaire job, as PrintEtatDeStock
    // does.
    return StockStatePlay(context, *static_cast<SPrintInventaire*>(context->job)).Run();
}

} // namespace tx::print::stats
