#include "print/options/RecordListPrint.h"

#include "core/ResourceText.h"
#include "dictionary/rec/Banque.h"
#include "dictionary/rec/CNC8.h"
#include "dictionary/rec/CondLiv.h"
#include "dictionary/rec/Depot.h"
#include "dictionary/rec/Devises.h"
#include "dictionary/rec/FamCli.h"
#include "dictionary/rec/Famille.h"
#include "dictionary/rec/FamilleFourn.h"
#include "dictionary/rec/Localisation.h"
#include "dictionary/rec/ModeRegl.h"
#include "dictionary/rec/ModeTransport.h"
#include "dictionary/rec/NAF.h"
#include "dictionary/rec/NatTrans.h"
#include "dictionary/rec/Promo.h"
#include "dictionary/rec/Remise.h"
#include "dictionary/rec/Representant.h"
#include "dictionary/rec/Unite.h"
#include "dossier/DossierApp.h"
#include "platform/dictionary/DRubricTable.h"
#include "platform/engine/EDataTable.h"
#include "platform/report/TReport.h"
#include "print/framework/PrintDlg.h"
#include "print/framework/PrintJob.h"
#include "print/framework/PrintServices.h"
#include "print/options/OptionDefault.h"
#include "resources/StringIds.h"

#include <functional>
#include <memory>

namespace tx::print {

namespace {

namespace ids = tx::res::ids;

struct ListReport {
    uint32_t table;
    uint32_t title;     // the report's title; names the PDF file
    const char* family; // the model family
    std::function<std::unique_ptr<CPrintDefaultPage>()> page;
};

template <class Page> std::function<std::unique_ptr<CPrintDefaultPage>()> PageOf() {
    return [] { return std::make_unique<Page>(); };
}

const std::vector<ListReport>& Reports() {
    static const std::vector<ListReport> reports = {
        {tx::rec::Banque::kTable, ids::kListeBanques, "Impression Banques",
         PageOf<COptionFicheBanque>()},
        {tx::rec::Remise::kTable, ids::kListeCodesRemises, "Codes Remises",
         PageOf<COptionFicheCodeRemise>()},
        {tx::rec::Representant::kTable, ids::kListeCommerciaux, "ImpressionRepresent",
         PageOf<COptionFicheCommercial>()},
        {tx::rec::CondLiv::kTable, ids::kListeCondLiv, "ConditionsLivraisons",
         PageOf<COptionFicheCondLiv>()},
        {tx::rec::Depot::kTable, ids::kListeDepots, "ImpressionDepots",
         PageOf<COptionFicheDepot>()},
        {tx::rec::Devises::kTable, ids::kListeDevises, "Impression Devises",
         PageOf<COptionFicheDevise>()},
        {tx::rec::FamCli::kTable, ids::kListeFamillesClients, "Familles de clients",
         PageOf<COptionFamFicheCli>()},
        {tx::rec::FamilleFourn::kTable, ids::kListeFamillesFourn, "FamillesFourn",
         PageOf<COptionFicheFamFrn>()},
        {tx::rec::Famille::kTable, ids::kListeFamillesArticles, "Familles Articles",
         PageOf<COptionFamArt>()},
        {tx::rec::Localisation::kTable, ids::kListeLocalisations, "Localisations",
         PageOf<COptionFicheLocal>()},
        {tx::rec::ModeRegl::kTable, ids::kListeModesReglement, "Modes de R\xE8glement",
         PageOf<COptionFicheModeRegl>()},
        {tx::rec::ModeTransport::kTable, ids::kListeModesTransport, "Mode de Transports",
         PageOf<COptionFicheModeTrans>()},
        {tx::rec::NAF::kTable, ids::kListeCodesNAF, "Codes NAF", PageOf<COptionFicheCodeNAF>()},
        {tx::rec::NatTrans::kTable, ids::kListeNaturesTrans, "NatureTransactions",
         PageOf<COptionFicheNaturetrans>()},
        {tx::rec::CNC8::kTable, ids::kListeNC8, "Impression NC8", PageOf<COptionFicheNC8>()},
        {tx::rec::Promo::kTable, ids::kListePromotions, "Promotions", PageOf<COptionFichePromos>()},
        {tx::rec::Unite::kTable, ids::kListeUnites, "Unit\xE9s", PageOf<COptionFicheUnite>()},
    };
    return reports;
}

const ListReport* Find(uint32_t table) {
    for (const ListReport& report : Reports())
        if (report.table == table)
            return &report;
    return nullptr;
}

// The job of a list: the table it reads, opened for the run.
class SPrintList : public SPrintOption {
public:
    explicit SPrintList(uint32_t table) : Table(DossierApp::AllocTable(table)) {}
    std::unique_ptr<EDataTable> Table;
};

// The list's dialog: its "Général" page; the key read by is the order chosen there.
class CPrintListDlg : public CPrintDlg {
public:
    CPrintListDlg(const ListReport& report, SPrintList* job)
        : CPrintDlg(report.table, job), m_general(report.page()) {
        AddPage(m_general.get());
        Chaine title = tx::core::ResourceText(ids::kImpressionPrefix);
        title += tx::core::ResourceText(report.title);
        SetReportTitle(title);
    }
    bool ValidateOptions() override {
        CPrintDlg::ValidateOptions();
        GetJob()->KeyRange.key = GetSortKeyNumber();
        return true;
    }

protected:
    BOOL OnInitDialog() override {
        CPrintDlg::OnInitDialog();
        EnableExportAvance(false);
        return TRUE;
    }

private:
    std::unique_ptr<CPrintDefaultPage> m_general;
};

uint32_t ReportList(tx::report::SReport* context) {
    auto* job = static_cast<SPrintList*>(context->job);
    tx::report::TReport report(context);
    EDataTable* table = job->Table.get();
    if (table == nullptr || !table->IsOpen() || report.Start() == 0)
        return 1;
    AddRecordToReport(job, nullptr);
    table->SetKeyRange(std::max(job->KeyRange.key, 0), nullptr, 0, nullptr, 0);
    table->SetOrder(job->Ascending != 0);
    table->SetCondition(job->Filter);
    AddInfosToReport(job);
    tx::report::AddRubricToReport(table->GetRubric()->GetName(), table->GetBuffer(),
                                  job->ActivePrint());
    if (PlayTableRecords(report, *table, *job, false) == 0)
        return 1;
    report.End();
    return 0;
}

} // namespace

std::vector<uint32_t> RecordListTables() {
    std::vector<uint32_t> tables;
    for (const ListReport& report : Reports())
        tables.push_back(report.table);
    return tables;
}

bool PrintRecordList(uint32_t table, const std::vector<int32_t>& selection) {
    const ListReport* report = Find(table);
    if (report == nullptr || Dictionary() == nullptr)
        return false;
    RegisterOptionPageTemplates();
    auto job = std::make_unique<SPrintList>(table);
    job->ReportName = report->family;
    job->Selection = selection;
    const Chaine title = tx::core::ResourceText(report->title);
    {
        CPrintListDlg dialog(*report, job.get());
        job->EndCode = dialog.DoModal();
        if (!SetOutputForEndCode(*job, title))
            return false;
        const EIxIndex* index = dialog.GetSortIndex();
        Chaine runTitle = job->EndCode == kEndPreview
                              ? tx::core::ResourceText(ids::kApercuPrefix) + title
                              : title;
        job.release()->Run(&ReportList, runTitle, nullptr, index);
    }
    return true;
}

} // namespace tx::print
