#include "print/options/RecordListPrint.h"

#include "core/ResourceText.h"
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
        {1161, ids::kListeBanques, "Impression Banques", PageOf<COptionFicheBanque>()},
        {2104, ids::kListeCodesRemises, "Codes Remises", PageOf<COptionFicheCodeRemise>()},
        {2118, ids::kListeCommerciaux, "ImpressionRepresent", PageOf<COptionFicheCommercial>()},
        {1338, ids::kListeCondLiv, "ConditionsLivraisons", PageOf<COptionFicheCondLiv>()},
        {1362, ids::kListeDepots, "ImpressionDepots", PageOf<COptionFicheDepot>()},
        {7392, ids::kListeDevises, "Impression Devises", PageOf<COptionFicheDevise>()},
        {4761, ids::kListeFamillesClients, "Familles de clients", PageOf<COptionFamFicheCli>()},
        {10059, ids::kListeFamillesFourn, "FamillesFourn", PageOf<COptionFicheFamFrn>()},
        {1379, ids::kListeFamillesArticles, "Familles Articles", PageOf<COptionFamArt>()},
        {1878, ids::kListeLocalisations, "Localisations", PageOf<COptionFicheLocal>()},
        {1902, ids::kListeModesReglement, "Modes de R\xE8glement", PageOf<COptionFicheModeRegl>()},
        {9006, ids::kListeModesTransport, "Mode de Transports", PageOf<COptionFicheModeTrans>()},
        {14086, ids::kListeCodesNAF, "Codes NAF", PageOf<COptionFicheCodeNAF>()},
        {9034, ids::kListeNaturesTrans, "NatureTransactions", PageOf<COptionFicheNaturetrans>()},
        {15431, ids::kListeNC8, "Impression NC8", PageOf<COptionFicheNC8>()},
        {15023, ids::kListePromotions, "Promotions", PageOf<COptionFichePromos>()},
        {2132, ids::kListeUnites, "Unit\xE9s", PageOf<COptionFicheUnite>()},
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
    int played = 1;
    if (job->PrintSelection != 0 && !job->Selection.empty()) {
        for (const int32_t position : job->Selection)
            if (table->RePos(position, false) >= 0 && (played = report.Play(0)) == 0)
                break;
    } else {
        for (int32_t pos = table->GetFirst(); pos >= 0; pos = table->GetNext())
            if ((played = report.Play(0)) == 0)
                break;
    }
    if (played == 0)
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
        switch (job->EndCode) {
        case kEndPdf: {
            job->OutputKind = tx::report::kOutputPdf;
            job->PrinterId = tx::report::kPrinterPdf;
            const PrintHost& host = GetPrintHost();
            job->SetPrefOutputPathName(host.tempPdfPath ? host.tempPdfPath(title) : Chaine());
            break;
        }
        case kEndExport:
            job->OutputKind = tx::report::kOutputExport;
            break;
        case kEndPrint:
            break;
        case kEndPreview:
            if (GetPrintHost().newPreview)
                job->Document = GetPrintHost().newPreview(title);
            break;
        default:
            return false;
        }
        const EIxIndex* index = dialog.GetSortIndex();
        Chaine runTitle = job->EndCode == kEndPreview
                              ? tx::core::ResourceText(ids::kApercuPrefix) + title
                              : title;
        job.release()->Run(&ReportList, runTitle, nullptr, index);
    }
    return true;
}

} // namespace tx::print
