// The catalogue publication's windows.
#include "exchange/webshop/OxaExportConfigUI.h"

#include "core/AppServices.h"
#include "exchange/webshop/OxaProgress.h"
#include "resources/StringIds.h"
#include "windows/controls/ProgressDialogs.h"

namespace {

namespace ids = tx::res::ids;

constexpr UINT kOxaExportIconShop = 4815, kOxaExportIconDevice = 6889;

Chaine OxaString(uint32_t id) {
    Chaine text;
    text.LoadString(id);
    return text;
}

Chaine OxaCount(uint32_t id, int32_t count) {
    Chaine text;
    text.FormatRes(id, int(count));
    return text;
}

} // namespace

COxaExportConfigUI::COxaExportConfigUI(CWnd* owner, uint16_t mode)
    : COxaExportConfig(mode), m_owner(owner) {}

COxaExportConfigUI::~COxaExportConfigUI() = default;

// The dialog exists just while Export runs: it is created first and dropped afterwards whatever
// the result. The overrides below test m_progress because it is null before and after that.
bool COxaExportConfigUI::Run() {
    m_progress = std::make_unique<CProgressClientIcon>(GetMode() == 0 ? kOxaExportIconShop
                                                                      : kOxaExportIconDevice);
    m_progress->Create(m_owner);
    m_progress->SetCaption(OxaString(ids::kOxaPreparationCatalogue).c_str());
    m_progress->SetRange(0, 100);
    const bool sent = Export();
    m_progress->DestroyWindow();
    m_progress.reset();
    return sent;
}

// Answers true whatever happens, so this dialog never cancels the publication; kind, index and
// total are not shown.
bool COxaExportConfigUI::OnRecord(int, const Chaine& code, const Chaine& label, int, int) {
    if (m_progress)
        m_progress->SetTexts(code.c_str(), label.c_str());
    return true;
}

bool COxaExportConfigUI::OnProgress(int step, uint32_t done, uint32_t total) {
    if (m_progress)
        tx::webshop::ShowLibraryProgress(*m_progress, step, done, total);
    return true;
}

// A non-empty text becomes the argument of the message's format; without one the message is loaded
// as it stands. The result also stays in m_lastMessage, which GetLastMessage returns.
void COxaExportConfigUI::OnError(uint32_t messageId, const Chaine& text) {
    Chaine message;
    if (text.IsEmpty())
        message.LoadString(messageId);
    else
        message.FormatRes(messageId, text.c_str());
    m_lastMessage = message;
    TaskMessageBox(m_owner, message, kTaskOk, nullptr, TaskIcon::Error, 0);
}

// A zero count gets a "nothing to send" line when its flag asked for that data, and no line
// otherwise; categories have no such line. For example, mode 0 with kSendItems and kSendContacts,
// 12 products and no users gives the item count, then the no-contact text, and nothing about
// grids.
Chaine COxaExportConfigUI::Summary(const Counts& counts) const {
    const uint8_t flags = GetFlags();
    Chaine text;
    if (counts.products != 0)
        text += OxaCount(ids::kOxaArticlesAEnvoyer, counts.products);
    else if ((flags & kSendItems) != 0)
        text += OxaString(ids::kInvAucunArticle) + "\n";
    if (counts.categories != 0)
        text += OxaCount(ids::kOxaFamillesAEnvoyer, counts.categories);
    if (GetMode() == 0 && counts.grids != 0)
        text += OxaCount(ids::kOxaRemisesAEnvoyer, counts.grids);
    else if (GetMode() == 0 && (flags & kSendDiscountGrids) != 0)
        text += OxaString(ids::kOxaAucuneRemise);
    if (counts.users != 0)
        text += OxaCount(GetMode() == 0 ? ids::kOxaContactsAEnvoyer : ids::kOxaClientsAEnvoyer,
                         counts.users);
    else if ((flags & kSendContacts) != 0)
        text += OxaString(ids::kOxaAucunContact);
    if (counts.salesReps != 0)
        text += OxaCount(ids::kOxaCommerciauxAEnvoyer, counts.salesReps);
    else if ((flags & kSendSalesReps) != 0)
        text += OxaString(ids::kOxaAucunCommercial) + "\n";
    return text;
}

bool COxaExportConfigUI::ConfirmSend(const Counts& counts) {
    Chaine message = Summary(counts);
    // Hidden while a message box is up. Only a Yes shows it again; on the other paths it stays
    // hidden until Run destroys it.
    if (m_progress)
        m_progress->ShowWindow(SW_HIDE);
    if (!(counts.products || counts.salesReps || counts.grids || counts.users)) {
        m_lastMessage = message;
        TaskMessageBox(m_owner, message, kTaskOk, nullptr, TaskIcon::Information, 0);
        return false;
    }
    message += OxaString(ids::kOxaConfirmezEnvoi);
    if (GetMode() == 0)
        message += " " + OxaString(ids::kOxaLeSite) + GetDestination() + "?";
    else
        message += " " + GetDestination();
    // Any result other than Yes is a refusal; the full question is then kept as the last message.
    if (TaskMessageBox(m_owner, message, kTaskYes | kTaskNo, nullptr, TaskIcon::Information, 0) !=
        kResultYes) {
        m_lastMessage = message;
        return false;
    }
    // The same dialog now serves the sending, with its own caption and a range starting at 1
    // instead of 0.
    if (m_progress) {
        m_progress->ShowWindow(SW_SHOW);
        m_progress->SetCaption(OxaString(ids::kOxaEnvoiDonnees).c_str());
        m_progress->SetRange(1, 100);
        m_progress->SetDetailText("");
    }
    return true;
}
