// The report callback of the stock availability print: each stocked item's stock, then its open
// order lines with the quantity left available after each.
#include "dictionary/rec/ArtMaster.h"
#include "dictionary/rec/Article.h"
#include "dictionary/rec/ArticlesDispo.h"
#include "dictionary/rec/Famille.h"
#include "dictionary/rec/StatArt.h"
#include "documents/CLigne.h"
#include "documents/CPiece.h"
#include "platform/dictionary/DRubricTable.h"
#include "print/stats/AvailabilityPrint.h"
#include "print/stats/StatPrint.h"
#include "tables/base/AppTables.h"
#include "tables/items/ArticleSatellites.h"
#include "tables/items/CArticle.h"
#include "tables/reference/CDepot.h"
#include "tables/stats/CStatArt.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace tx::print::stats {

namespace {

using tx::rec::ArticlesDispo;

// PlayRecord takes these numbers to choose the section, so they must match the report models.
enum DispoSection {
    kDispoDepotHeader = 0,
    kDispoItem = 1,
    kDispoLinesHead = 2,
    kDispoCustomerLine = 3,
    kDispoSupplierLine = 4,
    kDispoItemTotals = 5,
    kDispoGenericFooter = 6,
    kDispoDepotFooter = 7,
};

// The quantities the record shows: what stays available, what customers await, what suppliers
// will deliver and what customers ordered.
struct DispoQuantities {
    double available = 0, customers = 0, suppliers = 0, ordered = 0;

    // The record comes by value but is only a view on the job's buffer, so these writes reach what
    // the report shows.
    void Into(ArticlesDispo record) const {
        record.SetQteDisponible(available);
        record.SetQteCdeClient(customers);
        record.SetQteCdeFourn(suppliers);
        record.SetQteCommandee(ordered);
    }
    void Add(const DispoQuantities& other) {
        available += other.available;
        customers += other.customers;
        suppliers += other.suppliers;
        ordered += other.ordered;
    }
};

// Plays the report from the outside in: Run goes through the warehouses, Depot through the items,
// Item prints the stock and Lines the orders. The sections read two shared buffers, the job's
// options record and m_line, so both must hold the right figures before each PlayRecord. A zero in
// m_played stops every loop.
class DispoPlay {
public:
    DispoPlay(tx::report::SReport* context, SPrintDispoStock& job)
        : m_job(job), m_report(context), m_items(job.Items), m_record(job.Record.data()),
          m_line(tx::rec::StatArt::kBufferLength, 0) {}

    uint32_t Run() {
        Bind();
        // The twelve months that end with the month of the expected delivery.
        m_end = m_job.Delivery;
        // With a delivery on 15 March 2024, the end goes to 1 April and back one day to 31 March
        // 2024, and the start becomes 1 April 2023. Setting the day to 1 first keeps the month
        // steps clear of short months.
        m_end.day = 1;
        m_end.SetNbMonths(1);
        m_end.Add(-1, 0, 0);
        m_start = m_job.Delivery;
        m_start.day = 1;
        m_start.SetNbMonths(-11);
        // The callback gets a null code when the print covers the whole firm; returning false ends
        // the run through the warehouses.
        PlayDepots(m_depots, m_job.DepotMode, m_job.DepotFrom, m_job.DepotTo,
                   [this](const char* code) {
                       Depot(code);
                       return m_played != 0;
                   });
        if (!m_printed) {
            TellNothingToPrint();
            return 0;
        }
        if (m_played == 0)
            return 1;
        m_report.End();
        return 0;
    }

private:
    void Bind() {
        AddInfosToReport(&m_job);
        tx::report::AddRubricToReport(m_job.ReportName, m_job.Record.data(), m_job.ActivePrint());
        BindTableRecord(m_job, m_article);
        BindTableRecord(m_job, m_families);
        BindTableRecord(m_job, m_lines);
        BindTableRecord(m_job, m_documents);
        // The statistics are bound to m_line rather than to m_stat's own buffer, so the item's,
        // the group's and the warehouse's figures can each be copied in and shown through the same
        // fields.
        BindTableRecord(m_job, m_stat, m_line.data());
        BindTableRecord(m_job, m_generics);
        BindTableRecord(m_job, m_depots);
        // Ordered by item code, the items gather under their generic item.
        const DVariable* code = m_items.GetRubric()->FindVariable("Code");
        // If the variable is not found there is no grouping.
        m_generic = code != nullptr && int32_t(code->GetAccelerator()) == m_job.SortVariable;
    }

    // The items of one warehouse (of the whole firm without one), closed by the last generic
    // group's footer and, for a warehouse, its own.
    void Depot(const char* depot) {
        // Sums and quantities start afresh for each warehouse, but m_genericCode keeps its last
        // value; m_depotPrinted, false until an item prints, stops Item from closing a group with
        // it.
        m_groupSum.InitBuffer();
        m_depotSum.InitBuffer();
        m_depotQuantities = {};
        m_depotPrinted = false;
        ReadInJobOrder(m_items, m_job);
        for (int32_t pos = m_items.GetFirst(); pos >= 0 && m_played != 0; pos = m_items.GetNext())
            Item(FieldText(tx::rec::Article(m_items.GetBuffer()).Code()), depot);
        // Item closes a group only when another one starts, so the last group is closed here.
        if (m_generic && m_depotPrinted && m_played != 0 && !m_genericCode.empty())
            GenericFooter();
        if (depot != nullptr && m_depotPrinted && m_played != 0) {
            m_depotQuantities.Into(m_record);
            std::memcpy(m_line.data(), m_depotSum.GetBuffer(), m_line.size());
            m_played = m_report.PlayRecord(kDispoDepotFooter);
        }
    }

    void Item(const std::string& code, const char* depot) {
        // Leaving before the group test means that an unknown or non-stocked item neither opens
        // nor closes a group.
        if (m_article.GetEqualCode(code) < 0 || m_article.IsNonStocke(false))
            return;
        const tx::rec::Article item = m_article.Rec();
        if (m_generic) {
            std::string generic = FieldText(item.CodeArtMaster());
            // For items under G1, G1, then none, the G1 footer plays before the third item. The
            // empty code then becomes current, and no footer plays for it.
            if (m_depotPrinted && generic != m_genericCode) {
                if (!m_genericCode.empty())
                    GenericFooter();
                m_groupSum.InitBuffer();
            }
            m_genericCode = std::move(generic);
            if (m_played == 0)
                return;
        }
        // The header waits for the first item to print, so a warehouse without one leaves no empty
        // heading.
        if (depot != nullptr && !m_depotPrinted &&
            (m_played = PlayDepotHeader(m_report, m_printed, kDispoDepotHeader)) == 0)
            return;
        m_stat.InitBuffer();
        // When no statistics can be worked out, the item still prints, with an empty record.
        if ((depot != nullptr ? m_stat.CalcStat(item, depot, m_start, m_end)
                              : m_stat.CalcStatCumul(item, m_start, m_end)) == 0)
            m_stat.InitBuffer();
        ReadFamily(item);
        DispoQuantities quantities;
        quantities.available = m_stat.Rec().StockFinQte();
        quantities.Into(m_record);
        std::memcpy(m_line.data(), m_stat.GetBuffer(), m_line.size());
        m_played = m_report.PlayRecord(kDispoItem);
        m_groupSum.AddCumuls(m_stat.GetBuffer());
        m_depotSum.AddCumuls(m_stat.GetBuffer());
        m_printed = m_depotPrinted = true;
        if (m_played != 0)
            Lines(code, depot, quantities);
        // Added after Lines, which changes the quantities through its reference, so the warehouse
        // footer counts the stock left once the orders are served.
        m_depotQuantities.Add(quantities);
    }

    // The item's open order lines due by the expected delivery, each with what stays available
    // after it, then their totals.
    void Lines(const std::string& code, const char* depot, DispoQuantities& quantities) {
        // With 10 in stock, a customer line of 6 with 2 delivered leaves 10 - 4 = 6 available, and
        // a supplier line of 5 then makes 11. The totals show 4 awaited by customers, 5 from
        // suppliers and 6 ordered.
        DispoQuantities totals;
        EDate last;
        bool counted = false;
        SetRangeCode(m_lines, 8, code, tx::rec::Article::kCodeWidth);
        m_lines.SetCurKey(8);
        for (int32_t pos = m_lines.GetFirst(); pos >= 0 && m_played != 0; pos = m_lines.GetNext()) {
            const tx::rec::Ligne line = m_lines.Rec();
            const int kind = line.TypePiece();
            // A line delivered beyond its quantity, such as 7 for 5, counts as 0 and is skipped
            // instead of adding stock.
            const double remaining = std::max(line.Quantite() - line.QuantiteLivree(), 0.0);
            // The order of the tests matters: OpenDocument reads the document that LineDepot may
            // consult, so it must come first. A line due on the delivery date itself is kept.
            if ((kind != tx::documents::kCommandeClient &&
                 kind != tx::documents::kCommandeFournisseur) ||
                line.HorsStatistiques() != 0 || remaining == 0 ||
                m_job.Delivery < line.DateLivraison() || !OpenDocument() ||
                (depot != nullptr && LineDepot() != depot))
                continue;
            // The heading plays only once a line qualifies, so an item without open orders shows
            // its stock alone.
            if (!counted && (m_played = m_report.PlayRecord(kDispoLinesHead)) == 0)
                break;
            counted = true;
            last = line.DateLivraison();
            if (line.TypeLigne() == CLigne::kArticle)
                LineAmountsFromDocument(m_lines, m_documents, true);
            DispoQuantities shown;
            if (kind == tx::documents::kCommandeClient) {
                quantities.available -= remaining;
                shown.customers = remaining;
                shown.ordered = line.Quantite();
            } else {
                quantities.available += remaining;
                shown.suppliers = remaining;
            }
            shown.available = quantities.available;
            shown.Into(m_record);
            totals.Add(shown);
            m_played = m_report.PlayRecord(
                kind == tx::documents::kCommandeClient ? kDispoCustomerLine : kDispoSupplierLine);
        }
        // Lifts the range on this item's code, also when a failed play ended the loop early.
        m_lines.SetKeyRange(8, nullptr, 0, nullptr, 0);
        if (!counted || m_played == 0)
            return;
        // The available quantity is not taken from totals, where it is a sum of running balances;
        // it stays as the last line left it.
        quantities.customers = totals.customers;
        quantities.suppliers = totals.suppliers;
        quantities.ordered = totals.ordered;
        quantities.Into(m_record);
        // The loop may have read skipped lines since, so the date of the last line kept is put
        // back into the record for the totals.
        m_lines.Rec().SetDateLivraison(last);
        m_played = m_report.PlayRecord(kDispoItemTotals);
    }

    // Reads the current line's document: whether it exists and is still open.
    bool OpenDocument() {
        sPieceKey key;
        // This relies on the line record starting with its document's key, laid out as in
        // sPieceKey.
        std::memcpy(&key, m_lines.GetBuffer(), sizeof key);
        return m_documents.GetEqualPiece(key) >= 0 && m_documents.IsModifiable();
    }

    // The warehouse of the current line: its own, else its document's, else the default one.
    std::string LineDepot() const {
        std::string depot = FieldText(m_lines.Rec().CodeDepot());
        if (depot.empty())
            depot = FieldText(m_documents.Rec().CodeDepot());
        if (depot.empty())
            depot = AppTables::Get().DepotDefaut().c_str();
        return depot;
    }

    void ReadFamily(const tx::rec::Article& item) {
        const std::string code = FieldText(item.CodeFam());
        const std::string key = FixedKey(code, tx::rec::Famille::kCodeFamWidth);
        // An empty code is not searched, and a missing family gives an empty record instead of the
        // previous item's.
        if (code.empty() || m_families.GetEqual(0, key.data(), int(key.size())) < 0)
            m_families.InitBuffer();
    }

    // The footer of the generic item gathered so far, with its items' figures.
    void GenericFooter() {
        const std::string key = FixedKey(m_genericCode, tx::rec::ArtMaster::kCodeMasterWidth);
        // A generic item that cannot be read still gets its footer, with the sums but an empty
        // record.
        if (m_generics.GetEqual(0, key.data(), int(key.size())) < 0)
            m_generics.InitBuffer();
        std::memcpy(m_line.data(), m_groupSum.GetBuffer(), m_line.size());
        m_played = m_report.PlayRecord(kDispoGenericFooter);
    }

    SPrintDispoStock& m_job;
    TReportTarlen m_report;
    CRangePrintTable& m_items;
    ArticlesDispo m_record;
    CArticle m_article;
    EDataTable m_families{int(tx::rec::Famille::kTable)};
    EDataTable m_generics{int(tx::rec::ArtMaster::kTable)};
    CLigne m_lines;
    CPiece m_documents;
    CDepot m_depots;
    tx::stats::CStatArt m_stat{0, false};
    tx::stats::CStatArt m_groupSum{0, false}, m_depotSum{0, false};
    std::vector<unsigned char> m_line; // the statistics record the report shows
    DispoQuantities m_depotQuantities;
    EDate m_start, m_end;
    bool m_generic = false;
    std::string m_genericCode;
    // The first covers the whole report and decides on the nothing-to-print message; the second is
    // reset for each warehouse and guards its header and footers.
    bool m_printed = false, m_depotPrinted = false;
    int m_played = 1;
};

} // namespace

// The cast holds only for a job of this type, which is what PrintDisponibilite runs with this
// callback.
uint32_t ReportDispoStock(tx::report::SReport* context) {
    return DispoPlay(context, *static_cast<SPrintDispoStock*>(context->job)).Run();
}

} // namespace tx::print::stats
