// The exchange of sales documents between installations on the application.
#include "shell/app/InstallExchange.h"

#include "dictionary/rec/Article.h"
#include "doclists/lists/DocListView.h"
#include "exchange/intercompany/EToEManager.h"
#include "exchange/intercompany/EnvoiEToE.h"
#include "exchange/intercompany/ProgramExchange.h"
#include "exchange/webshop/ProgramWebShop.h"
#include "lists/program/ListTables.h"
#include "shell/app/CommandLine.h"
#include "shell/app/DossierSession.h"
#include "shell/app/TarlenApp.h"
#include "shell/frame/MainFrame.h"

namespace tx::shell {

namespace {

// "De&vises".
constexpr unsigned kListeDevises = 6225;

// The sending firm: the open dossier's company.
Chaine CompanyName() {
    // Empty without an application or an open dossier, so the session is asked for its company
    // only while a dossier is open.
    CTarlenApp* app = TarlenApp();
    return app != nullptr && app->IsDossierOpen()
               ? app->GetDossierSession().GetApp().GetCompanyName()
               : Chaine();
}

} // namespace

// Fills the exchange hooks of the application, the item list, the mail manager, the main frame and
// the document lists. The callbacks look the application up when they run, not when they are
// installed.
void InstallExchange() {
    CTarlenApp::SetExchangeCommands([](unsigned id) {
        // True means the command was dealt with here. The ids with special conditions are tested
        // first, and the rest fall through to the two modules at the end.
        CTarlenApp* app = TarlenApp();
        // The command line's download runs without its wizard and ends the program.
        if (app != nullptr && id == tx::webshop::kCommandeTelechargerCommandes &&
            app->GetRunMode() == kRunWebDownload) {
            // The command line is parsed again into a local object to get the download number. The
            // exit comes after the download call has returned.
            GCommandLineInfo info;
            app->ParseCommandLine(info);
            tx::webshop::DownloadOrdersUnattended(info.m_nDownloadNumber, app->GetMainWnd());
            app->ExitCommandLineMode(0);
            return true;
        }
        // The devices' orders need a rate of the dossier's currency: its list opens instead.
        if (app != nullptr && id == tx::webshop::kCommandeReceptionPDA) {
            // The list command is posted, not sent, so it runs after this handler has returned.
            // The reception command counts as handled either way.
            if (app->CheckCurrencyRates())
                tx::webshop::ReceiveDeviceOrders(app->GetMainWnd());
            else if (CWnd* main = app->GetMainWnd())
                main->PostMessage(WM_COMMAND, kListeDevises);
            return true;
        }
        if (app != nullptr && id == tx::exchange::kCommandeEnvoiPiecesVente) {
            tx::exchange::EnvoiPiecesVente(CompanyName(), app->GetMainWnd());
            return true;
        }
        // The web-shop module is asked only when the exchange module has declined the id.
        return app != nullptr && (tx::exchange::RunExchangeCommand(id, app->GetMainWnd()) ||
                                  tx::webshop::RunWebShopCommand(id, app->GetMainWnd()));
    });
    RegisterListSelectionCommand(tx::rec::Article::kTable, tx::webshop::kCommandeEnvoiSiteWeb,
                                 [](CWnd*, const std::vector<int32_t>& positions) {
                                     CTarlenApp* app = TarlenApp();
                                     tx::webshop::SendItemsToWebShop(
                                         positions, app != nullptr ? app->GetMainWnd() : nullptr);
                                 });
    tx::exchange::GEToEManager::Instance().SetNotice([] {
        if (CTarlenApp* app = TarlenApp())
            tx::exchange::SignaleMailsEnAttente(app->GetTitreApplication(), app->GetMainWnd());
    });
    // The first callback reads the check time and the start-up setting each time it is called, and
    // the second starts the check.
    CMainFrame::SetMailCheck(
        [] {
            using Manager = tx::exchange::GEToEManager;
            return MailCheckSchedule{Manager::CheckTime(), Manager::CheckOnStart()};
        },
        [] { tx::exchange::GEToEManager::Instance().StartMailCheck(false); });
    CDocListView::SetExchangeSender(
        [](uint8_t kind, const std::vector<int32_t>& positions, CWnd* parent) {
            // The company name is read at sending time, so it belongs to the dossier open then,
            // not to the one open at start-up.
            tx::exchange::EnvoiPiecesEToE(kind, positions, CompanyName(), parent);
        });
}

} // namespace tx::shell
