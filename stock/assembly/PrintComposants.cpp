#include "stock/assembly/PrintComposants.h"

#include "core/ResourceText.h"
#include "dictionary/rec/Article.h"
#include "dictionary/rec/Depot.h"
#include "platform/dictionary/DRubricTable.h"
#include "platform/report/TReport.h"
#include "tables/base/AppTables.h"
#include "tables/base/TextesCles.h"
#include "tables/items/CArticle.h"
#include "tables/reference/CDepot.h"
#include "tables/stats/CStatArt.h"
#include "tables/stats/Reappro.h"

#include <memory>

namespace tx::stock {

namespace {

constexpr const char* kFamilleComposants = "Articles!Indisponibles";
// String ids of the print's titles.
constexpr uint32_t kTitreComposes = 5565;
constexpr uint32_t kTitreAssemblage = 5546;
constexpr uint32_t kTitreDesassemblage = 5566;
constexpr uint32_t kApercu = 5551;
constexpr uint32_t kArticlesIndisponibles = 5552;
// The replenishment proposal's mode that counts no order: the stock less what is needed.
constexpr int kModeIndisponibles = 255;

void BindTable(SPrintComposant& job, const EDataTable& table) {
    tx::report::AddRubricToReport(table.GetRubric()->GetName(), table.GetBuffer(),
                                  job.ActivePrint());
}

// The warehouse the list is printed for: the first item's one in a dossier of several
// warehouses, else the current one.
void LitDepot(CDepot& depots, const ComposantIndisponible& premier) {
    const bool propre = AppTables::Get().PlusieursDepots() && !premier.depot.empty();
    std::string cle(propre ? premier.depot : std::string(AppTables::Get().DepotDefaut().c_str()));
    cle.resize(tx::rec::Depot::kCodeWidth, '\0');
    if (depots.GetEqualKey(cle.data(), 0, int(cle.size())) < 0)
        depots.InitBuffer();
}

// Leaves in the item's record the quantity to order for what the operation needs and, for a
// named warehouse of a dossier of several, the stock there.
void PrepareArticle(CArticle& articles, tx::stats::CStatArt& stats,
                    const ComposantIndisponible& c) {
    tx::stats::DemandeReappro demande;
    demande.type = kModeIndisponibles;
    demande.depot = c.depot.empty() ? nullptr : c.depot.c_str();
    demande.deduction = c.Besoin();
    tx::stats::CalcQteReapproDepot(articles, stats, nullptr, demande);
    if (demande.depot != nullptr && AppTables::Get().PlusieursDepots())
        articles.Rec().SetStockReel(
            stats.StockALaDate(articles.Rec().Code(), demande.depot, EDate()));
}

} // namespace

PrintComposants::PrintComposants(SPrintComposant& job)
    : CDlgPrintDefault(tx::rec::Article::kTable, &job, kTemplate), m_composants(job) {
    SetMenuId(kMenu);
}

BOOL PrintComposants::OnInitDialog() {
    CDlgPrintDefault::OnInitDialog();
    if (m_composants.Composes)
        SetWindowText(tx::core::ResourceText(kTitreComposes));
    return TRUE;
}

uint32_t PrintComposantsReport(tx::report::SReport* context) {
    auto* job = static_cast<SPrintComposant*>(context->job);
    CArticle articles;
    articles.bSuspendCalc = true;
    CDepot depots;
    tx::stats::CStatArt stats(0, false);
    tx::report::TReport report(context);
    if (report.Start() == 0)
        return 1;
    AddInfosToReport(job);
    BindTable(*job, articles);
    BindTable(*job, depots);
    if (job->Composants.empty()) {
        report.End();
        return 0;
    }
    LitDepot(depots, job->Composants.front());
    for (const ComposantIndisponible& c : job->Composants) {
        // An item deleted since the check has no line.
        if (articles.GetEqualCode(c.article.c_str()) < 0)
            continue;
        PrepareArticle(articles, stats, c);
        if (report.Play(0) == 0)
            return 1;
    }
    report.End();
    return 0;
}

bool ImprimeComposants(std::vector<ComposantIndisponible> composants, bool desassemblage) {
    auto job = std::make_unique<SPrintComposant>();
    job->Composants = std::move(composants);
    job->Composes = desassemblage;
    job->ReportName = kFamilleComposants;
    job->Title = tx::core::ResourceText(desassemblage ? kTitreDesassemblage : kTitreAssemblage);
    const Chaine title =
        tx::core::ResourceText(kApercu) + tx::core::ResourceText(kArticlesIndisponibles);
    {
        PrintComposants dialog(*job);
        job->EndCode = dialog.DoModal();
    }
    if (!SetOutputForEndCode(*job, title))
        return false;
    job.release()->Run(&PrintComposantsReport, title, nullptr);
    return true;
}

} // namespace tx::stock
