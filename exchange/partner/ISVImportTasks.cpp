// The partner exchange's imports of items and customers: a data file beside the request, read
// through an import format the user saved in the item or customer import wizard, with the
// import options the request gives. The data file is archived with the request.
#include "accounting/masterdata/SavedImport.h"
#include "core/ChainePath.h"
#include "core/NativePath.h"
#include "core/ResourceText.h"
#include "exchange/partner/ISVEngine.h"
#include "imports/ImportDestination.h"
#include "resources/StringIds.h"
#include "tables/items/CArticle.h"
#include "tables/items/CFamille.h"
#include "tables/parties/CClient.h"
#include "tables/parties/CFamillesTiers.h"
#include "tables/parties/CRepresentant.h"
#include "tables/payments/CModeRegl.h"
#include "tables/reference/ImportOptions.h"

#include <algorithm>
#include <fstream>
#include <string>

namespace {

namespace ids = tx::res::ids;
using tx::core::ResourceText;

constexpr const char* kIsvDefaultFormat = "ISV_IMPORT";
// Key widths (terminator included) of the codes a request may name as defaults.
constexpr uint32_t kIsvItemFamilyWidth = 9, kIsvCustomerFamilyWidth = 7, kIsvPaymentWidth = 7,
                   kIsvSalesRepWidth = 7;
// Status of new customers: 50 to 53, anything else 50.
constexpr int kIsvFirstStatus = 50, kIsvLastStatus = 53;
constexpr int kIsvRateCount = 5;

// The code the request gives under `element`, cut to the key of `table`, kept only when the
// table holds it.
std::string IsvExistingCode(const IsvRequestDocument& request, std::string_view element,
                            GDataTable& table, uint32_t width) {
    std::string code = request.Text(element).c_str();
    code.resize(std::min<size_t>(code.size(), width - 1));
    if (code.empty())
        return code;
    std::string key(width, '\0');
    std::copy(code.begin(), code.end(), key.begin());
    return table.GetEqual(0, key.data(), int(width)) >= 0 ? code : std::string();
}

Chaine IsvTableFileName(tx::imports::ImportDestinationTable& destination) {
    Chaine name;
    destination.GetFileName(name);
    return name.IsEmpty() ? Chaine("???") : name;
}

} // namespace

int CISVEngine::ImportArticles() {
    const IsvRequestDocument& request = *m_request;
    EArticleAuxImport options;
    options.MajTarifs = request.IsTrue("updaterates");
    options.CodeAuto = request.IsTrue("automaticcoding");
    options.RecalcPxVenteHT = request.IsTrue("changesellingprice");
    options.RecalcPxAchat = request.IsTrue("changepurchaseprice");
    options.RecalcCoeff = request.IsTrue("changecoefficient");
    options.ImportPxVenteHT = request.IsTrue("importsellingpriceexcludingtax");
    options.ImportPxVenteTTC = request.IsTrue("importsellingpricetaxinclusive");
    options.ImportCoeff = request.IsTrue("importcoefficient");
    options.RecopiePxAchatFournPrincipal = request.IsTrue("importupdatesupplierpurchaseprice");
    options.RazCoeff = request.IsTrue("resetcoefficient");
    options.ImportPxAchat = request.IsTrue("importpurchaseprice");
    const int rate = request.Int("rate").value_or(0);
    options.NumTarifMaj = uint8_t(rate >= 1 && rate <= kIsvRateCount ? rate : 0);
    CFamille families;
    options.CodeFamilleDefaut =
        IsvExistingCode(request, "defaultfamily", families, kIsvItemFamilyWidth);
    CArticle items;
    return RunParamImport(items, ids::kImportArticlesTitre, options);
}

int CISVEngine::ImportClients() {
    const IsvRequestDocument& request = *m_request;
    EClientAuxImport options;
    // Nobody is there to answer the wizard's questions.
    options.ImportAuto = true;
    CFamCli families;
    options.CodeFamilleDefaut =
        IsvExistingCode(request, "defaultfamily", families, kIsvCustomerFamilyWidth);
    options.CodeAuto = request.IsTrue("automaticcoding");
    const int status = request.Int("status").value_or(kIsvFirstStatus);
    options.Classification =
        int16_t(status >= kIsvFirstStatus && status <= kIsvLastStatus ? status : kIsvFirstStatus);
    options.CompteAuto = request.IsTrue("automaticaccount");
    options.CopieAdresse = request.IsTrue("sameaddress");
    CModeRegl methods;
    options.CodeModeReglDefaut =
        IsvExistingCode(request, "methodofpayment", methods, kIsvPaymentWidth);
    CRepresentant reps;
    options.CodeRepresentantDefaut =
        IsvExistingCode(request, "salesperson", reps, kIsvSalesRepWidth);
    CClient customers;
    return RunParamImport(customers, ids::kImportClientTitre, options);
}

int CISVEngine::RunParamImport(GDataTable& table, uint32_t wizardTitle, EAuxImport& aux) {
    tx::imports::ImportEData destination(&table);
    const Chaine tableName = IsvTableFileName(destination);
    const Chaine format =
        m_request->Has("formatname") ? m_request->Text("formatname") : Chaine(kIsvDefaultFormat);
    Chaine dataFile = CombinePath(m_inFolder, m_currentInput).GetPathWithoutExtension() + ".IMP";
    if (m_request->Has("datafilename") &&
        !ResolveRequestPath(m_request->Text("datafilename"), m_inFolder, dataFile, PathUse::Read))
        return kIsvFailure;
    if (!dataFile.FileExists()) {
        m_summaryMessage.FormatRes(ids::kIsvImportNoData, tableName.c_str(), dataFile.c_str());
        return kIsvNoDataFile;
    }
    int result = kIsvOk;
    tx::accounting::ImportFormat saved;
    if (!tx::accounting::ChargeFormat(ResourceText(wizardTitle), format, saved)) {
        m_summaryMessage.FormatRes(ids::kIsvImportNoFormat, tableName.c_str(), format.c_str());
        result = kIsvUnknownFormat;
    }
    m_response->Set("formatname", format);
    m_response->Set("datafilename", dataFile);
    // The log goes where the request says, else beside the other files of the working folder
    // under the data file's name.
    Chaine logPath =
        CombinePath(m_rootFolder, dataFile.GetFileNamePart().GetPathWithoutExtension() + ".log");
    if (result == kIsvOk && m_request->Has("logfile") &&
        !ResolveRequestPath(m_request->Text("logfile"), m_rootFolder, logPath))
        result = kIsvFailure;
    if (result == kIsvOk) {
        for (int32_t& counter : aux.m_counters)
            counter = 0;
        tx::imports::ImportReport report;
        {
            std::ifstream in(tx::core::NativePath(dataFile), std::ios::binary);
            tx::imports::ImportSettings settings;
            settings.text = saved.texte;
            tx::imports::ImportDriver driver(table, aux,
                                             tx::accounting::FormatColumns(saved, destination));
            report = driver.Run(in, settings);
        }
        tx::accounting::ImportLog(Chaine("File#") + dataFile, report).WriteToFile(logPath);
        m_response->Set("logfile", logPath);
        const size_t rejected = report.refused + report.failed;
        const size_t read = report.created + report.updated + report.unchanged + rejected;
        if (read == 0)
            result = kIsvNothingRead;
        else if (report.created + report.updated == 0)
            result = kIsvNothingWritten;
        else if (rejected != 0 || !report.complete)
            result = kIsvRecordsRejected;
        m_summaryMessage.FormatRes(ids::kIsvImportSummary, tableName.c_str(), int(read),
                                   int(rejected), int(report.created), int(report.updated),
                                   int(report.unchanged));
    }
    ArchiveFile(dataFile, result == kIsvOk);
    return result;
}
