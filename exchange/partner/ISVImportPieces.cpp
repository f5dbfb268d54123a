// The partner's order import: the request file itself holds the orders, read by the web-shop
// order import in partner mode.
#include "exchange/partner/ISVImportPieces.h"

#include "core/ChainePath.h"
#include "core/NativePath.h"
#include "core/ResourceText.h"
#include "exchange/partner/ISVEngine.h"
#include "resources/StringIds.h"

namespace ids = tx::res::ids;

COxaImportPiecesISV::COxaImportPiecesISV() {
    Partner = true;
    Mode = kServerMode;
    ShowSummary = false;
}

bool COxaImportPiecesISV::OnProgress(int, uint32_t, uint32_t) {
    return true;
}

void COxaImportPiecesISV::OnError(uint32_t messageId, const Chaine& message) {
    LastMessage = message;
    ErrorCode = IsvCodeOfMessage(messageId);
}

int COxaImportPiecesISV::ChooseCustomer(const uint8_t*, const uint8_t*, char*) {
    return 0;
}

void COxaImportPiecesISV::OnEnd(const Counts& counts, const Created&) {
    Summary.Empty();
    if (!counts.Any()) {
        Summary = tx::core::ResourceText(ids::kIsvRienImporte);
        Tell(ids::kIsvRienImporte);
        return;
    }
    const std::pair<uint32_t, int> lines[] = {
        {ids::kOxaDevisImportes, counts.quotes},
        {ids::kIsvFacturesImportees, counts.invoices},
        {ids::kOxaCommandesImportees, counts.orders},
        {ids::kOxaClientsCrees, counts.customers},
        {ids::kOxaArticlesCrees, counts.items},
        {ids::kOxaModesReglementCrees, counts.paymentMethods},
        {ids::kOxaFraisPortCrees, counts.shippingCosts},
    };
    for (const auto& [id, count] : lines)
        if (count != 0)
            Summary += Chaine().FormatRes(id, count);
}

Chaine IsvPartnerPrefix(const Chaine& name) {
    const Chaine text = name.Left(28);
    if (text.GetLength() > 2 && text.Left(2) == "##")
        return text;
    return Chaine(" (") + text + ")";
}

int CISVEngine::ImportPieces() {
    // The response carries only the engine's elements.
    m_response.reset();
    COxaImportPiecesISV import;
    if (m_request->Has("isvname"))
        import.PartnerPrefix = IsvPartnerPrefix(m_request->Text("isvname"));
    import.LinesFromItems = m_request->IsTrue("fillmissinglinedata") ? 1 : 0;
    import.CompleteAddresses = m_request->IsTrue("fillmissingclientdata") ? 1 : 0;
    if (m_request->Has("deposit")) {
        Chaine code;
        if (!RequestedWarehouse(code))
            return kIsvUnknownWarehouse;
        import.Warehouse = code;
    }
    import.LockId = COxaImportPieces::kOrderImportLock;
    // The platform's library reads the file by the system's own path.
    import.Import(tx::core::NativePath(CombinePath(m_inFolder, m_currentInput)).c_str());
    if (!import.LastMessage.IsEmpty())
        m_errorMessage += import.LastMessage + "\n";
    if (!import.Summary.IsEmpty())
        m_summaryMessage = import.Summary;
    return import.ErrorCode;
}
