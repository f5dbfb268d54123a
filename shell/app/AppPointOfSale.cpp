// "Caisse" (6307): the point-of-sale program, started beside this one on the dossier opened last
// in this run.
#include "core/AppServices.h"
#include "core/ChainePath.h"
#include "core/NativePath.h"
#include "dossier/CFolder.h"
#include "platform/os/ShellOpen.h"
#include "resources/StringIds.h"
#include "shell/app/TarlenApp.h"

#include <string>

namespace {

constexpr const char* kPointOfSaleProgram = "Tillwick.exe";

} // namespace

void CTarlenApp::LaunchPointOfSale() {
    // No dossier opened yet in this run, or its file no longer usable: nothing starts.
    CFolder folder;
    if (m_lastOpenedDossier.IsEmpty() || folder.OpenAndCheck(m_lastOpenedDossier) == 0)
        return;
    const std::string program =
        tx::core::NativePath(GetModuleDirectory().GetResolvedPath(kPointOfSaleProgram));
    const std::string dossier = tx::core::NativePath(m_lastOpenedDossier);
    // The dossier's path goes whole as one argument, blanks and all.
    std::string reason;
    if (tx::os::StartProgram(program.c_str(), dossier.c_str(), &reason))
        return;
    const std::string commandLine = program + " \"" + dossier + "\"";
    Chaine message;
    message.FormatMessageRes(tx::res::ids::kCaisseImpossible, commandLine.c_str(), reason.c_str());
    ::TaskMessageBox(GetMainWnd(), message, kTaskOk, nullptr, TaskIcon::Error, 0);
}
