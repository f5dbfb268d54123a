// The library's progress shown in the web-shop progress dialogs.
#include "exchange/webshop/OxaProgress.h"

#include "core/ResourceText.h"
#include "resources/StringIds.h"
#include "windows/controls/ProgressDialogs.h"

namespace tx::webshop {

void ShowLibraryProgress(CProgressClientIcon& progress, int step, uint32_t done, uint32_t total) {
    namespace ids = tx::res::ids;
    progress.ShowWindow(SW_SHOW);
    if (done != 0 || total != 0) {
        progress.SetRange(0, int(total));
        progress.SetPos(int(done));
    }
    // Steps 9 to 12: the download sites, a file sent, a request sent, the orders fetched.
    const uint32_t texts[] = {ids::kOxaEtapeListeSites, ids::kOxaEtapeEnvoiFichier,
                              ids::kOxaEtapeEnvoiDemande, ids::kOxaEtapeCommandes};
    if (step >= 9 && step <= 12)
        progress.SetDetailText(tx::core::ResourceText(texts[step - 9]).c_str());
}

} // namespace tx::webshop
