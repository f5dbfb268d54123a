// The grid of the remittance windows.
#include "payments/GridRemiseMsg.h"

#include "core/AppServices.h"
#include "core/BankIdentifiers.h"
#include "core/ResourceText.h"
#include "payments/RemiseBqView.h"
#include "platform/engine/RecordViews.h"
#include "resources/StringIds.h"
#include "tables/payments/CModeRegl.h"
#include "tables/payments/PaiementRemise.h"
#include "windows/controls/EGrid.h"

#include <QWidget>

#include <cstring>
#include <string_view>

using tx::engine::View;
using tx::rec::Paiement;

namespace {

// The text of an account identifier (IBAN, BIC) read by `lit` into the record's `champ`; a
// wrong one is refused with the message `refus`, nothing changed. Empty empties it.
template <class Identifiant>
bool LitIdentifiant(CWnd& vue, const Chaine& texte, void (Identifiant::*lit)(std::string_view),
                    uint32_t refus, unsigned char* champ) {
    Identifiant identifiant;
    (identifiant.*lit)(texte.c_str());
    if (!identifiant.IsEmpty() && !identifiant.IsValid()) {
        TaskMessageBox(&vue, tx::core::ResourceText(refus), kTaskOk, nullptr, TaskIcon::Error, 0);
        return false;
    }
    std::memcpy(champ, &identifiant, sizeof identifiant);
    return true;
}

} // namespace

bool CGridRemiseMsg::BanqueVisible(uint8_t cote, uint8_t type) {
    return type == CModeRegl::kLettreDeChange || type == CModeRegl::kPrelevement ||
           (cote == sRemiseBanque::kCoteClients && type == CModeRegl::kVirement);
}

std::vector<uint32_t> CGridRemiseMsg::ColonnesParDefaut(uint8_t cote, uint8_t type) {
    const bool clients = cote == sRemiseBanque::kCoteClients;
    std::vector<uint32_t> colonnes{kCoche, kTiers, kMode, kDate, kMontant};
    // A disbursement shows its comments at once; a remittance on demand.
    if (!clients)
        colonnes.push_back(kCommentaire);
    if (!BanqueVisible(cote, type))
        return colonnes;
    if (clients)
        colonnes.insert(colonnes.end(), {kBanqueNom, kBIC, kIBAN});
    else
        colonnes.insert(colonnes.end(), {kBanqueNom, kIBAN, kBIC});
    if (clients && type == CModeRegl::kPrelevement)
        colonnes.insert(colonnes.end(), {kMandatRum, kMandatDate, kMandatSequence});
    colonnes.insert(colonnes.end(), {kRefTire, kNomTireur});
    return colonnes;
}

bool CGridRemiseMsg::IsEditCol(uint32_t column) {
    switch (column) {
    case kCoche:
    case kCommentaire:
    case kRefTire:
    case kNomTireur:
    case kBanqueNom:
    case kIBAN:
    case kBIC:
        return true;
    default:
        return false;
    }
}

bool CGridRemiseMsg::BeforeWriteLine() {
    const EGrid* grille = GetGrid();
    // Another workstation may be writing the payment: it is written once free.
    return grille != nullptr &&
           grille->GetData()->Lock(grille->GetRowPosition(grille->GetFocusRow()));
}

void CGridRemiseMsg::AfterWriteLine() {
    const EGrid* grille = GetGrid();
    const Paiement avant(const_cast<unsigned char*>(grille->GetOldBufferLine()));
    m_vue.LigneEcrite(avant, View<Paiement>(*grille->GetData()));
}

bool CGridRemiseMsg::OnModifyControl(uint32_t column, const Chaine& value) {
    EGrid* grille = GetGrid();
    auto* paiements = dynamic_cast<CPaiement*>(grille->GetData());
    if (paiements == nullptr)
        return false;
    Paiement p = paiements->Rec();
    if (column == kCoche) {
        // A tick is kept at once, not when the line is left.
        QMetaObject::invokeMethod(
            grille->GetWidget(), [grille] { grille->SaveCurrent(); }, Qt::QueuedConnection);
        return true;
    }
    if (column == kIBAN &&
        !LitIdentifiant(m_vue, value, &EIBAN::SetIBAN, tx::res::ids::kIbanInvalide, p.IBAN()))
        return false;
    if (column == kBIC &&
        !LitIdentifiant(m_vue, value, &EBIC::SetBIC, tx::res::ids::kBicInexact, p.BIC()))
        return false;
    paiements->CalcBanque();
    return true;
}

void CGridRemiseMsg::OnMenu(int zone, CPoint point) {
    m_vue.AfficheMenuGrille(zone, point);
}
