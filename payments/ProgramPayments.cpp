// The payments windows' registrations.
#include "payments/ProgramPayments.h"

#include "cards/generic/ProgramCards.h"
#include "dictionary/rec/Client.h"
#include "dictionary/rec/Fourn.h"
#include "documents/DossierLock.h"
#include "payments/GenererEcartDlg.h"
#include "payments/GenererReglements.h"
#include "payments/PaymentSeams.h"
#include "payments/PaymentTexts.h"
#include "payments/ReglementsView.h"
#include "resources/StringIds.h"
#include "tables/parties/PartyKeys.h"
#include "windows/frames/CFichiersDocTemplate.h"

namespace tx::payments {

namespace {

constexpr unsigned kEcartReglements = 6326, kGenererReglements = 20495;

// The payments window of a side's list and the remittance that keeps it closed.
struct FenetreReglements {
    uint32_t table;
    const CRuntimeClass* vue;
    uint8_t cote;
    uint32_t verrouRemise;
    uint32_t refusRemise;
};

const FenetreReglements kFenetres[] = {
    {tx::rec::Client::kTable, RUNTIME_CLASS(CReglementsClientView), tx::parties::kClient,
     tx::res::ids::kLockRemittance, tx::res::ids::kRemiseAutrePoste},
    {tx::rec::Fourn::kTable, RUNTIME_CLASS(CReglementsFournView), tx::parties::kFourn,
     tx::res::ids::kLockCreditTransfer, tx::res::ids::kDecaissementsAutrePoste}};

} // namespace

void RegisterPaymentWindows(CDocTemplate& masterFiles, const WindowRegistrar& registrar) {
    auto* fichiers = dynamic_cast<CFichiersDocTemplate*>(&masterFiles);
    if (!fichiers)
        return;
    for (const FenetreReglements& fenetre : kFenetres)
        registrar(fenetre.table, [fichiers, fenetre](EDataTable&, int32_t pos) {
            // Payments are not entered while their side's remittance runs on another
            // workstation: its lock is only tried, then let go at once.
            if (OpenLock(fenetre.verrouRemise) == nullptr) {
                if (!LockFileFailed())
                    RefuseOperation(fenetre.refusRemise);
                NoticeClosed(fenetre.cote);
                return;
            }
            tx::cards::OpenViewFromList(*fichiers, fenetre.table, pos, fenetre.vue);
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
