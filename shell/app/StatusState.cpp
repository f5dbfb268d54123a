// What the status bar shows: the user, the dossier's currency, the default warehouse, the text
// messages on their way and the partner exchange's indicator. The index manager, the print
// engine and the backup check do not exist yet: they report nothing running and nothing due.
#include "platform/os/KeyLocks.h"
#include "platform/sms/SmsSender.h"
#include "shell/app/PartnerExchange.h"
#include "shell/app/TarlenApp.h"
#include "shell/frame/MainFrame.h"
#include "tables/base/AppTables.h"
#include "tables/company/CSociete.h"
#include "tables/reference/CDepotUser.h"
#include "users/UserLogin.h"

StatusState CTarlenApp::GetStatusState() const {
    StatusState state;
    state.user = EUserLogin::Instance().GetCurrentUser();
    const tx::os::KeyLocks locks = tx::os::ReadKeyLocks();
    state.keyLocks[0] = locks.caps;
    state.keyLocks[1] = locks.num;
    state.keyLocks[2] = locks.scroll;
    tx::shell::StatusSources& s = state.sources;
    s.dossierOpen = m_bDossierOpen;
    s.smsSending = tx::sms::Sending();
    const AppTables& tables = AppTables::Get();
    if (!m_bDossierOpen || !tables.societe)
        return state;
    state.exchangeShown = tx::shell::PartnerExchangeShown();
    state.exchangeColor = tx::shell::PartnerExchangeColour(CLR_DEFAULT);
    s.currencyName = TexteChamp(tables.societe->Rec().LibelleDevise());
    s.warehouses = tables.ListeDepots.empty() ? 0 : int(tables.ListeDepots.size()) - 1;
    s.mainWarehouse = tables.DepotDefaut();
    s.defaultWarehouse = m_szDepotDefaut;
    s.defaultWarehouseName = GetLibelleDepot(m_szDepotDefaut.c_str());
    return state;
}
