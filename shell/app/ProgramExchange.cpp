// The exchange of sales documents between installations on the application.
#include "shell/app/ProgramExchange.h"

#include "exchange/intercompany/ProgramExchange.h"
#include "exchange/webshop/ProgramWebShop.h"
#include "shell/app/TarlenApp.h"

namespace tx::shell {

void InstallProgramExchange() {
    CTarlenApp::SetExchangeCommands([](unsigned id) {
        CTarlenApp* app = TarlenApp();
        return app != nullptr && (tx::exchange::RunExchangeCommand(id, app->GetMainWnd()) ||
                                  tx::webshop::RunWebShopCommand(id, app->GetMainWnd()));
    });
}

} // namespace tx::shell
