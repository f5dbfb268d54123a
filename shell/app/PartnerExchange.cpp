// The partner file exchange on the application.
#include "shell/app/PartnerExchange.h"

#include "dictionary/rec/Societe.h"
#include "dossier/DossierApp.h"
#include "exchange/partner/ISVDlg.h"
#include "exchange/partner/ISVEngine.h"
#include "platform/engine/EDataTable.h"

#include <QApplication>

namespace tx::shell {

void StartPartnerExchange(const DossierApp& dossier) {
    // A dossier without its company table is treated as having the exchange switched off. The
    // pointer is tested first, because the setting is read from that table's buffer.
    const EDataTable* company = dossier.GetSociete();
    const bool switchedOff =
        company == nullptr || tx::rec::Societe(company->GetBuffer()).ISVDesactive() != 0;
    CreateISVEngine({dossier.GetFolderKey(), dossier.GetCompanyName()}, switchedOff);
}

// No engine counts as not busy, so a dossier without one is not held open.
bool PartnerExchangeBusy() {
    const CISVEngine* engine = GetISVEngine();
    return engine != nullptr && !engine->IsIdle();
}

void StopPartnerExchange() {
    DeleteISVEngine();
}

bool PollPartnerExchange() {
    CISVEngine* engine = GetISVEngine();
    return engine != nullptr && engine->OnIdle();
}

bool PartnerExchangeShown() {
    return GetISVEngine() != nullptr;
}

// Without an engine the caller gets its own colour back.
COLORREF PartnerExchangeColour(COLORREF defaultColour) {
    CISVEngine* engine = GetISVEngine();
    return engine != nullptr ? engine->GetIndicatorColour(defaultColour) : defaultColour;
}

// The test comes before the dialog is built, so no window opens over a request in progress. An
// absent engine does not prevent the window from opening.
void OpenPartnerExchange(CWnd* parent) {
    if (PartnerExchangeBusy()) {
        QApplication::beep();
        return;
    }
    CISVDlg dialog(parent);
    dialog.DoModal();
}

} // namespace tx::shell
