// The data purge command (see PurgeCommand.h).
#include "maintenance/purge/PurgeCommand.h"

#include "core/AppServices.h"
#include "core/ResourceText.h"
#include "dossier/EEventLog.h"
#include "maintenance/purge/CEpurationDlg.h"
#include "maintenance/purge/CWizEpuration.h"
#include "maintenance/purge/PurgeBackup.h"
#include "maintenance/purge/PurgeHost.h"
#include "platform/ui/RestrictedAccess.h"
#include "platform/ui/TaskDialog.h"
#include "resources/StringIds.h"

namespace tx::maintenance {

namespace {

namespace ids = tx::res::ids;

// Runs the purge command from its first checks to the refresh of the document lists. The dossier
// is held during the backup, released while the wizard is open, and held again from Finish to the
// end of the run. One sheet lives through it all, and its selection carries the limit, the user's
// choices and then the report.
constexpr const char* kPurgeEvent = "SUP";

void GiveBackPurgeExclusive(PurgeHost& host) {
    host.SetExclusive(false);
    host.SetDBExclusive(false);
}

// Takes both or neither: if the dossier is refused, the database is given back before the message.
bool TakePurgeExclusive(PurgeHost& host) {
    if (!host.SetDBExclusive(true))
        return false;
    if (host.SetExclusive(true))
        return true;
    host.SetDBExclusive(false);
    TaskMessageBox(nullptr, tx::core::ResourceText(ids::kCannotArchive), kTaskOk, nullptr,
                   TaskIcon::Error, 0);
    return false;
}

// The run, its report and what follows it; the dossier is held exclusively.
void RunPurge(PurgeHost& host, CWizEpuration& sheet) {
    CEpurationDlg dialog(sheet);
    dialog.Create(nullptr);
    if (!dialog.Run()) {
        dialog.DestroyWindow();
        AddEventLog(kPurgeEvent, tx::core::ResourceText(ids::kPurgeFailedEvent), Chaine(), false);
        return;
    }
    // Asked before the window is destroyed, because the dialog owns the run that makes the zip.
    const Chaine zip = dialog.ZipPdf(host.DossierPath().GetParentDirectory());
    dialog.DestroyWindow();
    PurgeSelection& selection = sheet.m_selection;
    if (selection.NeedsRecalculation())
        host.RecalculDonnees();
    const Chaine report = selection.Report();
    // An empty report is neither shown nor logged.
    if (!report.IsEmpty()) {
        TaskMessageBox(nullptr, report, kTaskOk, nullptr, TaskIcon::Information, 0);
        AddEventLog(kPurgeEvent, report, Chaine(), false);
    }
    if (!zip.IsEmpty())
        AfxMessageBox((tx::core::ResourceText(ids::kPurgePdfZip) + zip).c_str(), MB_OK);
    host.RefreshDocumentLists();
}

} // namespace

void OnSuppressionDonnees(PurgeHost& host) {
    CWizEpuration sheet(host);
    // Comes before anything else because the wizard's first page shows a date drawn from this
    // limit.
    if (!sheet.CalcDateLimite()) {
        AfxMessageBox(tx::core::ResourceText(ids::kPurgeNeedsAccountingTransfer).c_str(), MB_OK);
        return;
    }
    if (!tx::ui::CanEnterRestrictedAccess("Tarlen.SuppressionDesDonnees"))
        return;
    if (!TakePurgeExclusive(host))
        return;
    if (AfxMessageBox(tx::core::ResourceText(ids::kPurgeBackupFirst).c_str(), MB_YESNO) != IDYES) {
        GiveBackPurgeExclusive(host);
        return;
    }
    // Nothing to give back here: on failure the backup has already released both.
    if (!SauvegardeEtArchive(host))
        return;
    // The dossier is not held while the user chooses; Finish takes it again.
    GiveBackPurgeExclusive(host);
    // Only Finish leaves the dossier held, so any other way out has nothing to release.
    if (sheet.DoModal() != ID_WIZFINISH)
        return;
    RunPurge(host, sheet);
    // Reached whether the run succeeded or failed, since RunPurge returns normally in both cases.
    GiveBackPurgeExclusive(host);
}

} // namespace tx::maintenance
