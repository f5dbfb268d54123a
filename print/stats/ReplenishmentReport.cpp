// The report callback of the replenishment print: each item to order with its quantity, with
// the footers of its family, supplier or location.
#include "dictionary/rec/ArtFourn.h"
#include "dictionary/rec/Article.h"
#include "dictionary/rec/Famille.h"
#include "dictionary/rec/Fourn.h"
#include "dictionary/rec/Localisation.h"
#include "documents/QteReappro.h"
#include "platform/dictionary/DRubricTable.h"
#include "print/stats/ReplenishmentPrint.h"
#include "print/stats/StatPrint.h"
#include "tables/base/AppTables.h"
#include "tables/items/ArticleSatellites.h"
#include "tables/items/CArticle.h"
#include "tables/reference/CDepot.h"
#include "tables/stats/Reappro.h"

#include <array>
#include <cstring>
#include <map>
#include <string>

namespace tx::print::stats {

namespace {

enum ReapproSection {
    kReapproDepotHeader = 0,
    kReapproItem = 1,
    kReapproDepotFooter = 5,
    kReapproEnd = 6,
};

// The groups an order may begin with: the item's field, the table of its records, the width of
// their code and the section of the group's footer.
struct ReapproGroup {
    const char* itemField;
    uint32_t table;
    size_t codeWidth;
    int footer;
};
constexpr std::array<ReapproGroup, 3> kReapproGroups{{
    {"CodeFam", tx::rec::Famille::kTable, tx::rec::Famille::kCodeFamWidth, 2},
    {"CodeFourn", tx::rec::Fourn::kTable, tx::rec::Fourn::ksFrnCodeWidth, 3},
    {"TexteFam3", tx::rec::Localisation::kTable, tx::rec::Localisation::kCodeLocalisationWidth, 4},
}};

class ReapproPlay {
public:
    ReapproPlay(tx::report::SReport* context, SPrintReappro& job)
        : m_job(job), m_report(context), m_items(job.Items) {
        for (size_t i = 0; i < kReapproGroups.size(); ++i)
            m_related[i] = std::make_unique<EDataTable>(int(kReapproGroups[i].table));
        m_links.SetReadLinks(false);
    }

    uint32_t Run() {
        Bind();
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
        m_played = m_report.PlayRecord(kReapproEnd);
        if (m_played == 0)
            return 1;
        m_report.End();
        return 0;
    }

private:
    void Bind() {
        AddRecordToReport(&m_job, nullptr);
        AddInfosToReport(&m_job);
        BindTableRecord(m_job, m_article);
        for (const auto& table : m_related)
            BindTableRecord(m_job, *table);
        BindTableRecord(m_job, m_depots);
        // The order's first field may group the items.
        const DRubricTable* items = m_items.GetRubric();
        for (size_t i = 0; i < kReapproGroups.size() && items != nullptr; ++i) {
            const DVariable* field = items->FindVariable(kReapproGroups[i].itemField);
            if (field != nullptr && int32_t(field->GetAccelerator()) == m_job.SortVariable)
                m_group = &kReapproGroups[i];
        }
    }

    // The items of one warehouse (of the whole firm without one), closed by the last group's
    // footer and, for a warehouse, its own.
    void Depot(const char* depot) {
        m_depotPrinted = m_groupPrinted = false;
        ReadInJobOrder(m_items, m_job);
        for (int32_t pos = m_items.GetFirst(); pos >= 0 && m_played != 0; pos = m_items.GetNext())
            Item(FieldText(tx::rec::Article(m_items.GetBuffer()).Code()), depot);
        if (m_group != nullptr && m_groupPrinted && m_played != 0)
            m_played = m_report.PlayRecord(m_group->footer);
        if (depot != nullptr && m_depotPrinted && m_played != 0)
            m_played = m_report.PlayRecord(kReapproDepotFooter);
    }

    void Item(const std::string& code, const char* depot) {
        if (m_article.GetEqualCode(code) < 0)
            return;
        tx::rec::Article item = m_article.Rec();
        if (m_article.IsNonStocke(true) || !m_job.TakesState(item.Statut()))
            return;
        if (QuantityToOrder(code, depot) == 0 || !m_job.FromSuppliers(code.c_str()) ||
            !m_job.InCollections(FieldText(item.CodeCollection()).c_str()))
            return;
        if (depot != nullptr && !m_depotPrinted) {
            m_played = PlayDepotHeader(m_report, m_printed, kReapproDepotHeader);
            if (m_played == 0)
                return;
        }
        if (m_group != nullptr) {
            std::string value = GroupCode(item);
            if (m_groupPrinted && value != m_groupValue)
                m_played = m_report.PlayRecord(m_group->footer);
            m_groupValue = std::move(value);
        }
        ReadRelated(item);
        const int played = m_report.PlayRecord(kReapproItem);
        m_played = m_played != 0 ? played : 0;
        m_printed = m_groupPrinted = m_depotPrinted = true;
    }

    // The quantity to order of the current item, left in its record: in the warehouse, or over
    // every warehouse of a dossier that has several, or for the dossier's only one.
    double QuantityToOrder(const std::string& code, const char* depot) {
        const float supplierMultiple = MainSupplierMultiple(code);
        tx::stats::DemandeReappro demande;
        demande.type = m_job.Mode;
        if (m_job.SalesPeriod)
            demande.debut = m_job.Start, demande.fin = m_job.End;
        const bool several = AppTables::Get().PlusieursDepots();
        const auto compute = [&](const char* where) {
            // A warehouse's own multiple comes before the supplier's.
            const float own = several && where != nullptr ? m_reappro.GetMultiple(code, where) : 0;
            demande.multiple = own != 0 ? own : supplierMultiple;
            demande.depot = where;
            tx::stats::CalcQteReapproDepot(m_article, m_stats, &Pending(where), demande);
            return m_article.Rec().QteAReapprovisionner();
        };
        if (depot != nullptr) {
            compute(depot);
            if (several)
                ShowDepotFigures(code, depot);
        } else if (several) {
            const auto& depots = AppTables::Get().ListeDepots;
            double total = 0;
            for (size_t i = 1; i < depots.size(); ++i)
                total += compute(depots[i].code.c_str());
            m_article.Rec().SetQteAReapprovisionner(total);
        } else {
            compute(nullptr);
        }
        return m_article.Rec().QteAReapprovisionner();
    }

    // The stock and thresholds the line shows are the warehouse's.
    void ShowDepotFigures(const std::string& code, const char* depot) {
        float maxi = 0, mini = 0, multiple = 0;
        m_reappro.GetReappro(code, depot, maxi, mini, multiple);
        tx::rec::Article item = m_article.Rec();
        item.SetStockReel(m_stats.StockALaDate(code, depot, EDate()));
        item.SetStockMini(mini);
        item.SetStockMaxi(maxi);
    }

    // The order multiple of the item's main supplier; 0 (the item's own) without its link.
    float MainSupplierMultiple(const std::string& code) {
        const tx::rec::Article item = m_article.Rec();
        std::string key = FixedKey(code, tx::rec::Article::kCodeWidth);
        key += FixedKey(FieldText(item.CodeFourn()), tx::rec::Fourn::ksFrnCodeWidth);
        if (m_links.GetEqual(0, key.data(), int(key.size())) < 0)
            return 0;
        return tx::rec::ArtFourn(m_links.GetBuffer()).MultipleReappro();
    }

    // The outstanding orders of a warehouse (all of them without one), read once per run.
    tx::documents::CArticleQteReappro& Pending(const char* depot) {
        return m_pending[depot != nullptr ? std::string("=") + depot : std::string()];
    }

    std::string GroupCode(const tx::rec::Article& item) const {
        const DVariable* field = m_items.GetRubric()->FindVariable(m_group->itemField);
        if (field == nullptr)
            return {};
        const char* text = reinterpret_cast<const char*>(item.Data()) + field->GetOffset();
        return std::string(text, strnlen(text, field->GetWidth()));
    }

    // The records of the item's family, main supplier and location; an empty record where it has
    // none.
    void ReadRelated(const tx::rec::Article& item) {
        const std::array<std::string, kReapproGroups.size()> codes{
            FieldText(item.CodeFam()), FieldText(item.CodeFourn()), FieldText(item.TexteFam3())};
        for (size_t i = 0; i < kReapproGroups.size(); ++i) {
            const std::string key = FixedKey(codes[i], kReapproGroups[i].codeWidth);
            EDataTable& table = *m_related[i];
            if (codes[i].empty() || table.GetEqual(0, key.data(), int(key.size())) < 0)
                table.InitBuffer();
        }
    }

    SPrintReappro& m_job;
    TReportTarlen m_report;
    CRangePrintTable& m_items;
    CArticle m_article;
    tx::stats::CStatArt m_stats;
    CArtReappro m_reappro;
    EDataTable m_links{int(tx::rec::ArtFourn::kTable)};
    std::map<std::string, tx::documents::CArticleQteReappro> m_pending;
    CDepot m_depots;
    std::array<std::unique_ptr<EDataTable>, kReapproGroups.size()> m_related;
    const ReapproGroup* m_group = nullptr;
    std::string m_groupValue;
    bool m_printed = false, m_groupPrinted = false, m_depotPrinted = false;
    int m_played = 1;
};

} // namespace

uint32_t ReportReappro(tx::report::SReport* context) {
    return ReapproPlay(context, *static_cast<SPrintReappro*>(context->job)).Run();
}

} // namespace tx::print::stats
