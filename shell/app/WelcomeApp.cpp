// The application's side of the welcome screen: the dossiers it lists, the opening, backup and
// year deletion of a chosen dossier, and the commands held back while the screen holds the
// start.
#include "core/ResourceText.h"
#include "maintenance/DelExercices.h"
#include "platform/ui/CmdTarget.h"
#include "platform/ui/TaskDialog.h"
#include "platform/ui/WaitCursor.h"
#include "resources/StringIds.h"
#include "shell/app/BackupProposal.h"
#include "shell/app/RecentDossiers.h"
#include "shell/app/ServiceTimers.h"
#include "shell/app/TarlenApp.h"
#include "shell/app/WelcomeGate.h"
#include "shell/frame/MainFrame.h"
#include "shell/frame/WelcomeScreen.h"
#include "users/UserLogin.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace {

namespace ids = tx::res::ids;
constexpr UINT kBackupCommand = 6197;

// The main frame's own panes and commands, copy and paste, "About", exit and help, and the
// window's system commands.
constexpr UINT kStayRouted[] = {6059,   6112,   6880,   7293,   7222,   57634,  57635,  57637,
                                0xF000, 0xF00F, 0xF010, 0xF040, 0xF050, 0xF070, 0xF080, 0xF090,
                                0xF100, 0xF110, 0xF120, 0xF130, 0xF140, 0xF150, 0xF170, 0xF180};
// Both bounds are inclusive: 57664 and 57671 themselves stay routed.
constexpr UINT kFirstAboutExitHelp = 57664;
constexpr UINT kLastAboutExitHelp = 57671;

} // namespace

namespace tx::shell {

bool StaysRoutedWhileWelcomeHolds(UINT id) {
    return (id >= kFirstAboutExitHelp && id <= kLastAboutExitHelp) ||
           std::find(std::begin(kStayRouted), std::end(kStayRouted), id) != std::end(kStayRouted);
}

// Codes other than the update request always give false, so the execution of a command is not held
// here. At start level 0 an update request for 6197 gives true, for 57634 false because it is in
// the table, and at level 1 both give false.
bool HeldByWelcome(UINT id, int code, int startLevel) {
    return code == CN_UPDATE_COMMAND_UI && startLevel == 0 && !StaysRoutedWhileWelcomeHolds(id);
}

} // namespace tx::shell

void CTarlenApp::InitWelcomeScreen() {
    // These callbacks capture the application object, so it must outlive their use by the welcome
    // screen.
    WelcomeScreen::Init({
        [] { return tx::shell::WelcomeDossiers(GetLastDossier()); },
        [this](const Chaine& path) {
            OpenDossierFile(path);
            // Success is read from the state left by the attempt, not from a result of
            // OpenDossierFile.
            return m_bDossierOpen;
        },
        [this](const Chaine& path) { return BackupFromWelcome(path); },
        [this](const Chaine& path) {
            const std::unique_ptr<EDelExercices> years = NewDelExercices(path);
            if (!years->IsReadable()) {
                TaskMessageBox(nullptr, tx::core::ResourceText(ids::kDelYearsUnreadable),
                               TDCBF_OK_BUTTON, nullptr, TD_ERROR_ICON);
                return false;
            }
            // The dialog's result is ignored: once the years could be read, the callback answers
            // true even if the user deleted nothing.
            years->DoModal();
            return true;
        },
        [this] { return CloseDossierForWelcome(); },
    });
}

// The callbacks are installed before the message is sent, because SendMessage returns only when
// the frame has handled it. Its result is the answer; without a main window the answer is 1.
int CTarlenApp::ShowWelcomeScreen() {
    InitWelcomeScreen();
    return m_pMainWnd ? int(m_pMainWnd->SendMessage(CMainFrame::kMsgShowWelcome, 1, 0)) : 1;
}

bool CTarlenApp::BackupFromWelcome(const Chaine& path) {
    if (!EUserLogin::Instance().HasCommandRight(kBackupCommand))
        return false;
    const CWaitCursor wait;
    // The dossier closed for the backup is not offered a backup of its own.
    const bool propose = std::exchange(m_bProposeBackup, false);
    // A refused save skips the backup, yet the proposal flag is still put back below. Passing true
    // for reopen makes BackupDossier report whether the backup itself succeeded.
    const bool done = SaveAllModified() && BackupDossier(path, true);
    m_bProposeBackup = propose;
    return done;
}

bool CTarlenApp::CloseDossierForWelcome() {
    if (!m_bDossierOpen)
        return true;
    if (!DossierMayClose())
        return false;
    CloseDossierWindows(true);
    return true;
}

// With reopen true, the result tells whether the backup was made. With reopen false, the result is
// true once the backup has been attempted, even if it failed; false then means that a missing
// right, a missing service or a refused close stopped it beforehand.
bool CTarlenApp::BackupDossier(const Chaine& path, bool reopen) {
    if (!EUserLogin::Instance().HasCommandRight(kBackupCommand))
        return false;
    tx::shell::DossierBackup* backup = GetDossierBackup();
    if (!backup) {
        SayCommandWaits(ids::kWaitsBackup);
        return false;
    }
    // Only the dossier being backed up is closed. Another open dossier has a different path, so it
    // stays open and nothing is reopened afterwards.
    const bool isOpen = m_bDossierOpen && m_strDossierPath == path;
    if (isOpen && CloseDossier(true) != 1)
        return false;
    const bool saved = backup->BackupDossier(path);
    if (tx::shell::UsageLog* log = GetUsageLog(); log != nullptr && saved)
        log->Log(tx::shell::kUsageBackupDone, {});
    // Reopening does not depend on the backup's success, so a failed backup still brings the user
    // back to the dossier.
    if (isOpen && reopen)
        OpenDossierFile(path);
    return reopen ? saved : true;
}

std::unique_ptr<EDelExercices> CTarlenApp::NewDelExercices(const Chaine& path) {
    return std::make_unique<EDelExercices>(path, GetMainWnd());
}
