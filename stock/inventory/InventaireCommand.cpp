// The inventory command.
#include "stock/inventory/InventaireCommand.h"

#include "core/AppServices.h"
#include "core/ResourceText.h"
#include "documents/CPiece.h"
#include "documents/DossierLock.h"
#include "documents/MarkerFile.h"
#include "entry/stock/StockTemplate.h"
#include "platform/ui/WinApp.h"
#include "resources/StringIds.h"
#include "stock/inventory/CWizInventaire.h"
#include "stock/inventory/PreparationInventaire.h"
#include "tables/base/AppTables.h"
#include "tables/reference/CDepot.h"

#include <cstring>

namespace tx::stock {

namespace {
namespace ids = tx::res::ids;
using tx::core::ResourceText;
} // namespace

ERegValue ValeurInventaire(const char* nom) {
    return ERegValue(ERegKey(kRegAppUser, "Inventaire"), nom);
}

// Copies the leading bytes of the record, which hold the document's key in the layout of
// sPieceKey. `piece` must already hold the document read.
sPieceKey CleDe(const CPiece& piece) {
    sPieceKey cle;
    std::memcpy(&cle, piece.GetBuffer(), sizeof cle);
    return cle;
}

// The number comes from the warehouse, and true only says that the document was read. Whether it
// is validated is not tested here: the caller looks at the record.
bool LitInventaireOuvert(const std::string& depot, CPiece& piece) {
    sPieceKey key;
    key.type = int8_t(tx::documents::kInventaire);
    int32_t numero = 0;
    CDepot::GetCleDernierInventaire(depot.c_str(), key.prefixe, numero);
    key.numero = numero;
    return piece.GetEqualPiece(key) >= 0;
}

int DemandeContinuerInventaire(CPiece& piece) {
    const sPieceKey cle = CleDe(piece);
    const Chaine question = Chaine().FormatRes(
        ids::kInvNonValide, ReferenceInventaire(cle.prefixe, cle.numero).c_str());
    const Chaine suite = ResourceText(ids::kInvContinuerOuSaisir);
    return ::TaskMessageBox(nullptr, question, kTaskYes | kTaskNo | kTaskCancel, &suite,
                            TaskIcon::Information, 0);
}

void OnSaisieInventaire(InventaireHost& host) {
    const int propose = ValeurInventaire(kTournantInventaire).GetBool(false)
                            ? CChoixPieceMvtStockDlg::kInventaireTournant
                            : tx::documents::kInventaire;
    CChoixPieceMvtStockDlg dialog(AfxGetMainWnd(), true);
    dialog.SetDefaultButton(propose);
    const int reponse = dialog.DoModal();
    if (reponse == IDCANCEL)
        return;
    // OK stands for the kind proposed and any other button returns its own kind. With a rotating
    // inventory kept from the last run, OK gives kInventaireTournant, so `tournant` is true.
    const int choix = reponse == IDOK ? propose : reponse;
    const bool tournant = choix != tx::documents::kInventaire;
    // Kept before the wizard opens, so the choice is proposed next time even if the wizard is
    // cancelled.
    ValeurInventaire(kTournantInventaire).SetBool(tournant);
    LanceAssistantInventaire(host, tournant);
}

void LanceAssistantInventaire(InventaireHost& host, bool tournant) {
    // A preparation that asks to start again starts a rotating inventory, the lock released.
    for (bool encore = true; encore; tournant = true) {
        // Cleared first so that a pass ends the loop unless the wizard's m_relance sets it again
        // at the bottom.
        encore = false;
        if (!host.CheckPrerequisites())
            return;
        // Held to the end of the pass, so it covers the question, the wizard, the preparation and
        // the opening of the document.
        const std::unique_ptr<MarkerFile> verrou = host.VerrouInventaire();
        if (verrou == nullptr) {
            if (!LockFileFailed())
                ::TaskMessageBox(nullptr, ResourceText(ids::kValidationInventaireEnCours), kTaskOk,
                                 nullptr, TaskIcon::Error, 0);
            return;
        }
        CPiece ouvert;
        const std::string depot = AppTables::Get().DepotDefaut().c_str();
        // Asked only with a single warehouse. The order matters: the record of `ouvert` is looked
        // at only once the read has succeeded.
        if (!AppTables::Get().PlusieursDepots() && !CDepot::IsInventaireValide(nullptr) &&
            LitInventaireOuvert(depot, ouvert) &&
            !tx::documents::IsInventaireValide(ouvert.Rec())) {
            switch (DemandeContinuerInventaire(ouvert)) {
            // Leaves the switch only: the wizard opens, and PrepareDocument finds the open
            // document again by itself.
            case kResultYes:
                break;
            case kResultNo:
                host.OuvreInventaire(CleDe(ouvert));
                return;
            default:
                return;
            }
        }
        CWizInventaire wizard(tournant);
        wizard.m_host = &host;
        if (wizard.DoModal() == int(ID_WIZFINISH)) {
            // Kept as soon as the wizard is finished, whereas "New Inv" is written only after a
            // successful preparation.
            ValeurInventaire(kStockReelInventaire).SetBool(wizard.m_choix.proposeStock);
            bool nouveau = false;
            if (wizard.PrepareInventaire(nouveau)) {
                ValeurInventaire(kNouvelInventaire).SetBool(nouveau);
                host.OuvreInventaire(wizard.Cle());
            }
        }
        encore = wizard.m_relance;
    }
}

} // namespace tx::stock
