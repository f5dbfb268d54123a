// The payments windows' registrations.
#include "payments/ProgramPayments.h"

#include "cards/generic/ProgramCards.h"
#include "dictionary/rec/Client.h"
#include "dictionary/rec/Fourn.h"
#include "payments/GenererEcartDlg.h"
#include "payments/GenererReglements.h"
#include "payments/ReglementsView.h"
#include "windows/frames/CFichiersDocTemplate.h"

namespace tx::payments {

namespace {
constexpr unsigned kEcartReglements = 6326, kGenererReglements = 20495;
} // namespace

void RegisterPaymentWindows(CDocTemplate& masterFiles, const WindowRegistrar& registrar) {
    auto* fichiers = dynamic_cast<CFichiersDocTemplate*>(&masterFiles);
    if (!fichiers)
        return;
    const std::pair<uint32_t, const CRuntimeClass*> vues[] = {
        {tx::rec::Client::kTable, RUNTIME_CLASS(CReglementsClientView)},
        {tx::rec::Fourn::kTable, RUNTIME_CLASS(CReglementsFournView)}};
    for (const auto& [table, vue] : vues)
        registrar(table, [fichiers, table, vue](EDataTable&, int32_t pos) {
            tx::cards::OpenViewFromList(*fichiers, table, pos, vue);
        });
}

bool RunPaymentCommand(unsigned id, bool interne, CWnd* parent) {
    if (id == kGenererReglements) {
        CWizGenererRegl::Run(parent);
        return true;
    }
    if (id != kEcartReglements)
        return false;
    CGenererEcartDlg dialogue(interne, parent);
    dialogue.DoModal();
    return true;
}

} // namespace tx::payments
