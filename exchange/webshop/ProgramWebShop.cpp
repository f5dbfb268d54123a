// The application's web-shop commands.
#include "exchange/webshop/ProgramWebShop.h"

#include "core/LanguageInfos.h"
#include "core/ResourceText.h"
#include "dossier/EEventLog.h"
#include "env/DateText.h"
#include "env/TimeStamp.h"
#include "env/TimeZone.h"
#include "exchange/webshop/OxaExportConfigUI.h"
#include "exchange/webshop/OxaImportPiecesUI.h"
#include "exchange/webshop/OxaParams.h"
#include "exchange/webshop/ParamsOxatis.h"
#include "exchange/webshop/WizXMLImport.h"
#include "platform/os/ShellOpen.h"
#include "resources/StringIds.h"
#include "tables/reference/JlEnvoiOxatis.h"

namespace tx::webshop {

namespace {

namespace ids = tx::res::ids;

// Consulting or administering needs the whole account; creating a site does not.
bool NeedsWholeAccount(unsigned id) {
    return id == kCommandeConsulterSite || id == kCommandeAdministrerSite;
}

} // namespace

Chaine WebShopPage(unsigned id, const COxaParams& params) {
    Chaine site = params.GetURL();
    if (site.IsEmpty())
        site.FormatRes(ids::kOxaUrlModele, params.GetUser().c_str());
    const uint32_t page = id == kCommandeCreerSite       ? ids::kOxaPageCreation
                          : id == kCommandeConsulterSite ? ids::kOxaPageConsultation
                                                         : ids::kOxaPageAdministration;
    Chaine address;
    address.FormatRes(page, site.c_str());
    return address;
}

namespace {

bool HasWholeAccount(const COxaParams& params) {
    return !params.GetUser().IsEmpty() && !params.GetPassword().IsEmpty() &&
           !params.GetURL().IsEmpty();
}

} // namespace

void SendItemsToWebShop(const std::vector<int32_t>& positions, CWnd* parent) {
    if (!HasWholeAccount(COxaParams()) && OpenParamsOxatis(parent) != IDOK)
        return;
    COxaExportConfigUI publication(parent, 0);
    publication.SetExplicitItems(positions);
    publication.SetFlags(COxaExportConfig::kSendItems | COxaExportConfig::kIncremental);
    publication.Run();
}

namespace {

// A bound of the downloaded period as the user reads a moment: the start of its first day or
// the end of its last, in the short date and time.
Chaine PeriodBoundText(const sDate& date, bool end) {
    ETimeStamp stamp;
    stamp.Set(date.year, date.month, date.day, end ? 23 : 0, end ? 59 : 0, end ? 59 : 0,
              end ? 999 : 0, ETimeZone::Local());
    return FormatTimeStamp(ELanguageInfos(), stamp);
}

// The download of the period, then the period in the dossier's event log whatever the outcome.
void DownloadAndLog(COxaImportPiecesUI& download, const sDate& from, const sDate& to) {
    download.PeriodFrom = from;
    download.PeriodTo = to;
    download.LockId = COxaImportPieces::kOrderImportLock;
    download.Run();
    Chaine text = download.LastMessage;
    if (!text.IsEmpty())
        text += "\r\n";
    Chaine period;
    period.FormatRes(ids::kDuAu, PeriodBoundText(from, false).c_str(),
                     PeriodBoundText(to, true).c_str());
    AddEventLog(Chaine("DOW"), text + period, Chaine(), false);
}

} // namespace

void DownloadOrders(CWnd* parent) {
    CWizXMLImport wizard(parent);
    if (wizard.DoModal() != ID_WIZFINISH)
        return;
    COxaImportPiecesUI download(parent);
    download.DateFilter = wizard.m_dateFilter;
    if (const Chaine depot = CJlEnvoiOxatis().GetDepotCode(); !depot.IsEmpty())
        download.Warehouse = depot.Left(5);
    DownloadAndLog(download, wizard.m_from, wizard.m_to);
}

void DownloadOrdersUnattended(int mode, CWnd* parent) {
    sDate from, to;
    from.Today();
    to.Today();
    if (mode != kModeServeurDuJour)
        from.PreviousDay();
    COxaImportPiecesUI download(parent);
    download.Mode = uint16_t(mode);
    download.ShowSummary = false;
    DownloadAndLog(download, from, to);
}

bool RunWebShopCommand(unsigned id, CWnd* parent) {
    if (id == kCommandeTelechargerCommandes) {
        DownloadOrders(parent);
        return true;
    }
    if (id == kCommandeEnvoiCatalogue) {
        SendCatalogue(parent);
        return true;
    }
    if (id == kCommandeEnvoiPDA) {
        SendToDevice(parent);
        return true;
    }
    if (id != kCommandeCreerSite && !NeedsWholeAccount(id))
        return false;
    const COxaParams params;
    if (NeedsWholeAccount(id) && !HasWholeAccount(params)) {
        OpenParamsOxatis(parent);
        return true;
    }
    ShellOpenProgramFile(WebShopPage(id, params), parent);
    return true;
}

} // namespace tx::webshop
