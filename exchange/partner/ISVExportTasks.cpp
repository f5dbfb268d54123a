// The partner exchange's exports: the dossier's items (with their families), customers, sales
// representatives and discount grids handed to the partner as a saved web-shop configuration,
// with the ranges, filters and incremental mode the request asks for.
#include "core/ChainePath.h"
#include "exchange/partner/ISVEngine.h"
#include "exchange/partner/ISVExportConfig.h"
#include "tables/base/AppTables.h"
#include "tables/reference/JlEnvoiOxatis.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <optional>
#include <string>

namespace {

using Config = COxaExportConfig;

// Copies `text` into the bound `field` (cut to fit with its terminator).
template <size_t N> void IsvPutBound(char (&field)[N], const Chaine& text) {
    std::memset(field, 0, N);
    std::strncpy(field, text.c_str(), N - 1);
}

// A range of the request: only when both of its ends are given.
template <size_t N>
bool IsvRange(const IsvRequestDocument& request, const char* first, const char* last,
              char (&from)[N], char (&to)[N]) {
    if (!request.Has(first) || !request.Has(last))
        return false;
    IsvPutBound(from, request.Text(first));
    IsvPutBound(to, request.Text(last));
    return true;
}

// A moment written "2026-03-01T08:30:00" (or a date alone) as yyyymmddhhmmss; nothing when it
// holds no whole date.
std::optional<int64_t> IsvMoment(const Chaine& text) {
    std::string digits;
    for (const char* p = text.c_str(); *p != 0 && digits.size() < 14; ++p)
        if (std::isdigit(static_cast<unsigned char>(*p)))
            digits += *p;
    if (digits.size() < 8)
        return std::nullopt;
    digits.resize(14, '0');
    return std::stoll(digits);
}

} // namespace

bool CISVEngine::RequestedWarehouse(Chaine& code) const {
    code = m_request->Text("deposit");
    code.MakeUpper();
    // The first entry of the application's list is not a warehouse.
    const auto& depots = AppTables::Get().ListeDepots;
    const bool known = depots.size() >= 2 &&
                       std::any_of(depots.begin() + 1, depots.end(),
                                   [&](const auto& d) { return d.code.CompareNoCase(code) == 0; });
    code = code.Left(5);
    return known;
}

int CISVEngine::RunExport(COxaExportConfigISV& exporter, uint8_t flags, bool noImages,
                          std::initializer_list<uint8_t> journalKinds) {
    // The response file is the saved configuration; the engine answers on its own only when
    // the run stopped before saving.
    m_response.reset();
    if (m_request->IsTrue("resetintelligentexport")) {
        CJlEnvoiOxatis journal(true);
        for (const uint8_t kind : journalKinds)
            journal.DeleteKind(kind);
    }
    exporter.SetNoImages(noImages);
    exporter.SetFlags(
        uint8_t(flags | (m_request->IsTrue("intelligentexport") ? Config::kIncremental : 0)));
    exporter.Export();
    m_errorMessage += exporter.GetLastMessage() + "\n";
    m_summaryMessage = exporter.GetSummary();
    return exporter.GetErrorCode();
}

int CISVEngine::ExportArticles() {
    const IsvRequestDocument& request = *m_request;
    const bool categories = request.IsTrue("exportcategories");
    Config::ItemSelection selection{};
    // Any status of item.
    selection.items.Statut = -1;
    uint32_t criteria = 0;
    if (IsvRange(request, "firstcode", "lastcode", selection.items.CodeDe, selection.items.CodeA))
        criteria |= Config::kItemCodes;
    if (IsvRange(request, "firstfamily", "lastfamily", selection.items.FamilleDe,
                 selection.items.FamilleA))
        criteria |= Config::kItemFamilies;
    if (IsvRange(request, "firstprovider", "lastprovider", selection.supplierFrom,
                 selection.supplierTo))
        criteria |= Config::kItemSuppliers;
    COxaExportConfigISV exporter(m_responsePath);
    if (request.Has("deposit")) {
        Chaine code;
        if (!RequestedWarehouse(code))
            return kIsvUnknownWarehouse;
        exporter.SetPartnerWarehouse(code);
    }
    if (request.IsTrue("soldonthewebfilter"))
        criteria |= Config::kItemsOnTheWeb;
    if (request.IsTrue("excludedormantfilter"))
        criteria |= Config::kItemsAwake;
    if (request.IsTrue("stockchangesfilter"))
        criteria |= Config::kItemsStockChanged;
    if (const std::optional<int64_t> since = IsvMoment(request.Text("lastchangedatefilter"))) {
        exporter.SetPartnerChangedSince(*since);
        criteria |= Config::kItemsChangedSince;
    }
    const uint64_t mask = request.UInt64("includedatafilter").value_or(0);
    exporter.SetItemSelection(selection, criteria, uint32_t(mask), uint32_t(mask >> 32));
    const uint8_t flags = uint8_t(Config::kSendItems | (categories ? 0 : Config::kNoFamilies));
    return RunExport(exporter, flags, !request.IsTrue("exportimages"), {CJlEnvoiOxatis::kArticle});
}

int CISVEngine::ExportClients() {
    const IsvRequestDocument& request = *m_request;
    Config::CustomerSelection selection{};
    uint32_t criteria = 0;
    if (IsvRange(request, "firstcode", "lastcode", selection.codeMin, selection.codeMax))
        criteria |= Config::kCustomerCodes;
    if (IsvRange(request, "firstfamily", "lastfamily", selection.familleMin, selection.familleMax))
        criteria |= Config::kCustomerFamilies;
    if (IsvRange(request, "firstsalesrep", "lastsalesrep", selection.representantMin,
                 selection.representantMax))
        criteria |= Config::kCustomersOfSalesRep;
    COxaExportConfigISV exporter(m_responsePath);
    if (criteria != 0)
        exporter.SetCustomerSelection(selection, criteria);
    return RunExport(exporter, Config::kSendContacts, true,
                     {CJlEnvoiOxatis::kClient, CJlEnvoiOxatis::kContact});
}

int CISVEngine::ExportSalesReps() {
    COxaExportConfigISV exporter(m_responsePath);
    return RunExport(exporter, Config::kSendSalesReps, true, {CJlEnvoiOxatis::kRepresentant});
}

int CISVEngine::ExportDiscountGrids() {
    COxaExportConfigISV exporter(m_responsePath);
    return RunExport(exporter, Config::kSendDiscountGrids, true, {CJlEnvoiOxatis::kRemise});
}
