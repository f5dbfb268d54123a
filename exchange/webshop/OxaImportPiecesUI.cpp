// The order download's windows.
#include "exchange/webshop/OxaImportPiecesUI.h"

#include "core/AppServices.h"
#include "core/ResourceText.h"
#include "core/UsageLog.h"
#include "exchange/webshop/ImportOxatisAffectClientDlg.h"
#include "exchange/webshop/OxaProgress.h"
#include "print/documents/PrintPieces.h"
#include "resources/StringIds.h"
#include "windows/controls/ProgressDialogs.h"

namespace {

namespace ids = tx::res::ids;

constexpr UINT kOxaImportIconShop = 4678, kOxaImportIconDevice = 6889;

// A count of zero gives an empty text, so the summary that joins these texts has no line for a
// kind of record of which nothing was created.
Chaine OxaImportCount(uint32_t id, int count) {
    Chaine text;
    if (count != 0)
        text.FormatRes(id, count);
    return text;
}

Chaine OxaDateText(const sDate& date) {
    return EDate(date).ToText(false);
}

// The usage log's counters of a download: the documents made, the items and the customers
// created.
void OxaCountUsage(const COxaImportPieces::Counts& counts) {
    // The three kinds of document share one counter: 1 quote, 4 orders and 2 invoices add 7 to it.
    // Shipping costs and payment methods are not counted here.
    constexpr int kDocuments = 31, kCustomers = 32, kItems = 33;
    tx::core::CountUsage(kDocuments, counts.quotes + counts.orders + counts.invoices);
    tx::core::CountUsage(kItems, counts.items);
    tx::core::CountUsage(kCustomers, counts.customers);
}

} // namespace

COxaImportPiecesUI::COxaImportPiecesUI(CWnd* owner) : m_owner(owner) {}

// Defined here rather than in the header, where CProgressClientIcon is only declared: the
// unique_ptr needs the complete type to delete it.
COxaImportPiecesUI::~COxaImportPiecesUI() = default;

// Import calls the overrides below while it works, so m_progress exists only between its creation
// here and the reset. Mode must be set before the call, since it picks the icon.
bool COxaImportPiecesUI::Run(const char* source) {
    m_progress = std::make_unique<CProgressClientIcon>(IsDeviceMode() ? kOxaImportIconDevice
                                                                      : kOxaImportIconShop);
    m_progress->Create(m_owner);
    m_progress->SetCaption(tx::core::ResourceText(ids::kOxaTelechargementCommandes).c_str());
    m_progress->SetRange(0, 100);
    const bool done = Import(source);
    m_progress->DestroyWindow();
    m_progress.reset();
    return done;
}

bool COxaImportPiecesUI::OnProgress(int step, uint32_t done, uint32_t total) {
    // Import can also be called without Run, in which case there is no dialog to update.
    if (m_progress)
        tx::webshop::ShowLibraryProgress(*m_progress, step, done, total);
    return true;
}

// The text arrives already filled, so the number is not needed. LastMessage keeps it for the
// caller after the box is closed.
void COxaImportPiecesUI::OnError(uint32_t, const Chaine& message) {
    LastMessage = message;
    TaskMessageBox(m_owner, message, kTaskOk, nullptr, TaskIcon::Error, 0);
}

int COxaImportPiecesUI::ChooseCustomer(const uint8_t* order, const uint8_t* buyer, char* code) {
    // The progress window is hidden first so that it does not stand in front of the modal dialog,
    // which receives the caller's 12-byte code buffer to fill.
    if (m_progress)
        m_progress->ShowWindow(SW_HIDE);
    CImportOxatisAffectClientDlg dialog(order, buyer, code, m_owner);
    return dialog.DoModal();
}

bool COxaImportPiecesUI::ConfirmNewAddresses(const Chaine& question) {
    // Only an explicit Yes adds the addresses; any other way of closing the box counts as no.
    return TaskMessageBox(m_owner, question, kTaskYes | kTaskNo, nullptr, TaskIcon::Information,
                          0) == kResultYes;
}

void COxaImportPiecesUI::OnEnd(const Counts& counts, const Created& created) {
    // Counted before the ShowSummary test, so that a download run from the command line is counted
    // as well.
    OxaCountUsage(counts);
    if (m_progress)
        m_progress->ShowWindow(SW_HIDE);
    if (!ShowSummary)
        return;
    // These modes take the wordings for a shop; the empty result then names the shop's address
    // besides the period.
    const bool server = (Mode >= 256 && Mode <= 258) || Mode == 0xFFFF;
    Chaine message;
    if (!counts.Any()) {
        if (server)
            message.FormatRes(ids::kOxaAucuneCommandeSite, ShopAddress.c_str(),
                              OxaDateText(PeriodFrom).c_str(), OxaDateText(PeriodTo).c_str());
        else
            message.FormatRes(Mode == kDeviceModeCradle || Mode == kDeviceModeMobile
                                  ? ids::kOxaAucunePiecePDA
                                  : ids::kOxaAucunePieceServeur,
                              OxaDateText(PeriodFrom).c_str(), OxaDateText(PeriodTo).c_str());
        LastMessage = message;
        TaskMessageBox(m_owner, message, kTaskOk, nullptr, TaskIcon::Information, 0);
        return;
    }
    if (IsDeviceMode())
        message += OxaImportCount(ids::kOxaDevisImportes, counts.quotes);
    message += OxaImportCount(ids::kOxaFacturesTelechargees, counts.invoices);
    message += OxaImportCount(server ? ids::kOxaCommandesTelechargees : ids::kOxaCommandesImportees,
                              counts.orders);
    message += OxaImportCount(ids::kOxaClientsCrees, counts.customers);
    message += OxaImportCount(ids::kOxaArticlesCrees, counts.items);
    message += OxaImportCount(ids::kOxaModesReglementCrees, counts.paymentMethods);
    message += OxaImportCount(ids::kOxaFraisPortCrees, counts.shippingCosts);
    // The message ends with the question whether to print, hence the Yes and No buttons below.
    message += tx::core::ResourceText(ids::kOxaImprimerCommandes);
    LastMessage = message;
    if (TaskMessageBox(m_owner, message, kTaskYes | kTaskNo, nullptr, TaskIcon::Information, 0) !=
        kResultYes)
        return;
    // One list goes to the print: the quotes first, then the orders, then the invoices.
    std::vector<int32_t> all = created.quotes;
    all.insert(all.end(), created.orders.begin(), created.orders.end());
    all.insert(all.end(), created.invoices.begin(), created.invoices.end());
    tx::print::PrintPieces(m_owner, nullptr, &all, nullptr, tx::print::kModePrint);
}
