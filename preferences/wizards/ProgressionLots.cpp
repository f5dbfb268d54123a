/*
 * Runs a job under a progress window that exists only for its duration, then turns the result into
 * a message box.
 */
#include "preferences/wizards/ProgressionLots.h"

#include "core/AppServices.h"
#include "core/ResourceText.h"
#include "resources/StringIds.h"
#include "windows/controls/ProgressDialogs.h"

namespace tx::preferences {

BilanLots AvecProgression(CWnd* parent, UINT icon, const Chaine& caption,
                          const std::function<BilanLots(IProgressDlg*)>& traite) {
    CProgressClientIcon progress(icon, IDD_PROGRESS_LOTS);
    progress.Create(parent);
    progress.SetCaption(caption.c_str());
    // The job runs to its end, or to the user's stop, inside this call. The window pointer it
    // receives is good only until then and must not be kept.
    const BilanLots bilan = traite(&progress);
    progress.DestroyWindow();
    return bilan;
}

void MontreBilan(const BilanLots& bilan, const Chaine& message) {
    const Chaine texte = bilan.arrete
                             ? tx::core::ResourceText(tx::res::ids::kLotsArretes) + "\n" + message
                             : message;
    ::TaskMessageBox(nullptr, texte, kTaskOk, nullptr, TaskIcon::Information, 0);
}

} // namespace tx::preferences
