// The price update command.
#include "stock/prices/PriceUpdateCommand.h"

#include "core/AppServices.h"
#include "core/ResourceText.h"
#include "resources/StringIds.h"
#include "stock/prices/CMAJTarifs.h"
#include "windows/controls/ProgressDialogs.h"

namespace tx::stock {

namespace {

namespace ids = tx::res::ids;

constexpr UINT kIconePreparation = 4027;

// The default of -1 shows the text as it stands; 0 is a real count and is put into the text.
void Informe(uint32_t message, int32_t lignes = -1) {
    Chaine text = tx::core::ResourceText(message);
    if (lignes >= 0)
        text = Chaine().FormatChecked(text.c_str(), int(lignes));
    ::TaskMessageBox(nullptr, text, kTaskOk, nullptr, TaskIcon::Information, 0);
}

// The wizard, then the run; the run when it produced lines to show.
std::unique_ptr<CMAJTarifsTraitement> Prepare() {
    // Created ahead of the wizard, which works on it by reference, and kept on the heap so that it
    // can outlive this function and pass to the result window.
    auto run = std::make_unique<CMAJTarifsTraitement>(0);
    {
        CMAJTarifs wizard(*run, ids::kMajTarifsCaption);
        if (wizard.DoModal() != ID_WIZFINISH)
            return nullptr;
    }
    CProgressClientIcon progress(kIconePreparation);
    progress.Create(nullptr);
    progress.ShowProgressBar(false, 0);
    progress.SetCaption(tx::core::ResourceText(ids::kMajTarifsPreparation).c_str());
    const CMAJTarifsTraitement::Fin fin = run->LanceTraitement(&progress);
    progress.DestroyWindow();
    // Each line on file is whole; the user learns how many there are before seeing them.
    if (fin == CMAJTarifsTraitement::Fin::Interrompue)
        Informe(ids::kMajTarifsInterrompu, run->GetNbLignes());
    else if (fin == CMAJTarifsTraitement::Fin::Echouee)
        Informe(ids::kMajTarifsEchec, run->GetNbLignes());
    else if (run->GetNbLignes() == 0)
        Informe(ids::kMajTarifsAucunArticle);
    // Without lines there is nothing to show, however the run ended; a stopped or failed run that
    // did produce lines is still handed on.
    if (run->GetNbLignes() == 0)
        return nullptr;
    return run;
}

} // namespace

void OnMajTarifs(PriceUpdateHost& host) {
    if (::TaskMessageBox(nullptr, tx::core::ResourceText(ids::kMajTarifsIrreversible),
                         kTaskYes | kTaskNo, nullptr, TaskIcon::Warning, 4) != kResultYes)
        return;
    // The open window is tried first, so exclusive access is not requested when the command is
    // going to end there.
    if (host.ActivateOpenResults() || !host.SetDBExclusive(true))
        return;
    std::unique_ptr<CMAJTarifsTraitement> run = Prepare();
    if (run != nullptr) {
        // Set before the move, which leaves `run` empty.
        run->m_bRemis = true;
        host.OpenResults(std::move(run));
    }
    // Reached with or without a run, so a cancelled wizard gives the exclusive access back too.
    host.SetDBExclusive(false);
}

} // namespace tx::stock
