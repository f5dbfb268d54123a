// The catalogue publication for a partner (see ISVExportConfig.h).
#include "exchange/partner/ISVExportConfig.h"

#include "core/NativePath.h"
#include "core/ResourceText.h"
#include "exchange/partner/ISVEngine.h"
#include "platform/webshop/EOAWConfig.h"
#include "resources/StringIds.h"

namespace {

namespace ids = tx::res::ids;

// The line of `count` (message `some`), else, when that kind was asked, the line saying there
// is none (`none`).
Chaine IsvCountLine(int count, uint32_t some, bool asked, uint32_t none) {
    // A count of 0 gives the `none` text if the kind was asked for and an empty string if not, so
    // a summary does not mention kinds nobody requested.
    if (count != 0)
        return Chaine().FormatRes(some, count);
    return asked ? tx::core::ResourceText(none) : Chaine();
}

} // namespace

COxaExportConfigISV::COxaExportConfigISV(const Chaine& responsePath)
    : COxaExportConfig(kDeviceModeCradle), m_responsePath(responsePath) {
    SetPartner(true);
}

// Each call replaces the message and code of the one before, so only the last error is kept.
void COxaExportConfigISV::OnError(uint32_t messageId, const Chaine& text) {
    m_lastMessage.FormatRes(messageId, text.c_str());
    m_errorCode = IsvCodeOfMessage(messageId);
}

// Builds the summary from the counts. When there is nothing at all, it also records an error,
// which IsvCodeOfMessage turns into code 70, and returns false.
bool COxaExportConfigISV::ConfirmSend(const Counts& counts) {
    const uint8_t flags = GetFlags();
    if (!counts.Any()) {
        m_summary = tx::core::ResourceText(ids::kIsvRienAExporter);
        OnError(ids::kIsvRienAExporter, Chaine());
        return false;
    }
    // Passing false keeps the helper silent on zero products; the test below adds that line
    // itself, because its text needs a line break appended.
    m_summary = IsvCountLine(counts.products, ids::kIsvArticlesExportes, false, 0);
    if (counts.products == 0 && (flags & kSendItems) != 0)
        m_summary += tx::core::ResourceText(ids::kInvAucunArticle) + "\n";
    m_summary += IsvCountLine(counts.categories, ids::kIsvFamillesExportees, false, 0);
    m_summary += IsvCountLine(counts.grids, ids::kIsvGrillesExportees,
                              (flags & kSendDiscountGrids) != 0, ids::kOxaAucuneRemise);
    m_summary += IsvCountLine(counts.users, ids::kIsvClientsExportes, (flags & kSendContacts) != 0,
                              ids::kOxaAucunContact);
    m_summary += IsvCountLine(counts.salesReps, ids::kOxaCommerciauxAEnvoyer,
                              (flags & kSendSalesReps) != 0, ids::kOxaAucunCommercial);
    // Only the text for no sales representatives gets this line break; it closes the line added
    // just above.
    if (counts.salesReps == 0 && (flags & kSendSalesReps) != 0)
        m_summary += "\n";
    return true;
}

bool COxaExportConfigISV::Send(CEOAWSession& session, CEOAWConfig& config) {
    config.Flush();
    // The library writes the file at its native name.
    if (config.SaveTo(tx::core::NativePath(m_responsePath).c_str(), 0) != 0) {
        // This message has no case in IsvCodeOfMessage, so a failed save is reported as 99, with
        // the session's own error text in the message.
        OnError(ids::kOxaErreurTexte, session.GetLastErrorMsg());
        return false;
    }
    // Reached only after the response file has been saved.
    return OnSent();
}
