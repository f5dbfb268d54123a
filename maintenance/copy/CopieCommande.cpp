// The dossier data copy command (see CopieCommande.h).
#include "maintenance/copy/CopieCommande.h"

#include "core/AppServices.h"
#include "core/ResourceText.h"
#include "maintenance/copy/CCopieDossierDlg.h"
#include "maintenance/copy/CWizCopieDossier.h"
#include "maintenance/copy/CopieHost.h"
#include "platform/os/EFolder.h"
#include "resources/StringIds.h"

namespace tx::maintenance {

namespace {

namespace ids = tx::res::ids;

// A null content leaves only the main text in the box.
void MessageCopie(uint32_t text, const Chaine* content = nullptr) {
    TaskMessageBox(nullptr, tx::core::ResourceText(text), kTaskOk, content, TaskIcon::Information,
                   0);
}

// The copy itself, the dossier held; the source dictionary loaded.
void LanceCopie(CopieHost& host, CopieOptions& options, const CopieSource& source) {
    // The progress window is modeless: it is created, the copy runs inside RecopieDossier, and it
    // is destroyed before a message box is shown. False covers a stop as well as a failure, so
    // both get the same message.
    CCopieDossierDlg dialog(options, source);
    dialog.Create(nullptr);
    const bool done = dialog.RecopieDossier();
    dialog.DestroyWindow();
    if (!done) {
        MessageCopie(ids::kCopyUndone);
        return;
    }
    // The summary is built from the counters that the copy raised in options. An empty one means
    // that the run succeeded without copying or removing anything, so the recalculation is skipped
    // too.
    const Chaine resume = options.Resume(CopieDossier::TitreCollections());
    if (resume.IsEmpty()) {
        MessageCopie(ids::kCopyNothingToCopy);
        return;
    }
    host.RecalculDonnees();
    TaskMessageBox(nullptr, resume, kTaskOk, nullptr, TaskIcon::Information, 0);
}

} // namespace

// Dossiers are told apart by their key, not their path, so the open dossier listed under another
// path does not count. Folders that fail to open are passed over.
bool HasOtherDossier(CopieHost& host) {
    EFolder open;
    const uint64_t key = open.Open(host.DossierPath()) ? open.GetQVXKey() : uint64_t(0);
    for (const Chaine& path : host.Dossiers()) {
        EFolder folder;
        if (folder.Open(path) && folder.GetQVXKey() != key)
            return true;
    }
    return false;
}

void OnRecopieDonnees(CopieHost& host) {
    if (!HasOtherDossier(host)) {
        const Chaine content = tx::core::ResourceText(ids::kCopyOnlyOneDossier);
        MessageCopie(ids::kOperationImpossible, &content);
        return;
    }
    CWizCopieDossier sheet(host);
    // Leaving the wizard by anything but Finish returns before the release below, because only
    // Finish takes the exclusive use.
    if (sheet.DoModal() != ID_WIZFINISH)
        return;
    sheet.UpdateCheminSource(sheet.m_source.Dossier(), sheet.m_source.Serveur());
    CopieSource source;
    if (!sheet.m_options.CheminSource.IsEmpty() &&
        source.Load(sheet.m_options.CheminSource, sheet.m_options.ServeurSource))
        LanceCopie(host, sheet.m_options, source);
    // Reached after each Finish, even when the source path is empty or the load fails, so the
    // exclusive use does not outlive the command.
    host.SetExclusive(false);
}

} // namespace tx::maintenance
