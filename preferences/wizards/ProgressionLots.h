// The progress window of the batch wizards' runs, with the button that stops a run between two
// records, and the message that tells what a run did.
#pragma once

#include "core/Chaine.h"
#include "platform/ui/Wnd.h"
#include "preferences/wizards/LotsAssistant.h"

#include <functional>

class IProgressDlg;

enum : UINT { IDD_PROGRESS_LOTS = 9186 };

namespace tx::preferences {

// Runs `traite` under the window showing the icon `icon` and the caption `caption`, owned by
// `parent` (the main window when null), which stays disabled meanwhile.
BilanLots AvecProgression(CWnd* parent, UINT icon, const Chaine& caption,
                          const std::function<BilanLots(IProgressDlg*)>& traite);

// Shows `message` (the run's count, or that it found nothing) with the information icon, after
// the notice that the run was stopped when the user stopped it.
void MontreBilan(const BilanLots& bilan, const Chaine& message);

} // namespace tx::preferences
