// The settings the application itself reads and writes, and the names it declares at start.
#include "core/ResourceText.h"
#include "documents/DocumentContext.h"
#include "dossier/UserSettings.h"
#include "lists/grid/EGridLayout.h"
#include "platform/os/EFolder.h"
#include "platform/os/RegKey.h"
#include "resources/StringIds.h"
#include "shell/app/TarlenApp.h"

namespace ids = tx::res::ids;
using tx::core::ResourceText;

using tx::dossier::ClientServerModeSetting;
using tx::dossier::SavePrinterListSetting;

// The path is kept and written to the user's registry settings even when the folder does not open;
// only the demo flag depends on opening it.
void CTarlenApp::SetLastDossier(const Chaine& path) {
    m_strDossierPath = path;
    EFolder folder;
    // A path that cannot be opened counts as not demo, since IsDemo is asked only after a
    // successful Open.
    m_bDemoDossier = folder.Open(path) && folder.IsDemo();
    ERegValue(ERegKey(kRegAppUser, ResourceText(ids::kSettingLastDossierKey)),
              ResourceText(ids::kSettingLastDossierValue))
        .Set(path);
}

int CTarlenApp::GetClientServerMode() {
    // The default of -1 tells a missing setting from a stored 0: the first read writes 0, so this
    // getter can change the settings.
    if (ClientServerModeSetting().Get(-1) == -1)
        ClientServerModeSetting().Set(0);
    return ClientServerModeSetting().Get(0);
}

void CTarlenApp::SetClientServerMode(int mode) {
    ClientServerModeSetting().Set(mode);
}

int CTarlenApp::GetSavePrinterList() {
    return SavePrinterListSetting().Get(0);
}

void CTarlenApp::SetSavePrinterList(int flag) {
    SavePrinterListSetting().Set(flag);
}

bool CTarlenApp::IsRealStockInventory() {
    // The literal is split because a hex escape takes every hex digit that follows, and would
    // swallow the "e".
    return ERegValue(ERegKey(kRegAppUser, "Inventaire"), "Stock R\xE9"
                                                         "el")
        .GetBool(true);
}

// First KRInterne, then Compta Interne; callers rely on this order, both being plain bools.
std::pair<bool, bool> CTarlenApp::ReadInterneSettings() {
    const ERegKey settings(kRegAppMachine, "Settings");
    return {ERegValue(settings, "KRInterne").GetBool(false),
            ERegValue(settings, "Compta Interne").GetBool(false)};
}

Chaine CTarlenApp::GetLayoutVersion() {
    return EGridLayout::GetLayoutVersion();
}

Chaine CTarlenApp::GetToolbarsKey() {
    // A layout version of "5" gives "ToolBarsCJv5\ToolBars", so each version has its own key.
    return Chaine("ToolBarsCJv") + GetLayoutVersion() + "\\ToolBars";
}

void CTarlenApp::DeclareDocumentKindNames() {
    m_kindNames.Declare();
    DocumentContext& documents = DocumentContext::Get();
    documents.supplierKindNames = m_kindNames.purchasePlurals;
    documents.customerKindNames = m_kindNames.salesPlurals;
}
