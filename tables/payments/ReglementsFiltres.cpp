// The filters of the payments windows.
#include "tables/payments/ReglementsFiltres.h"

#include "dossier/PieceKinds.h"

#include <cstring>

using tx::documents::IsVente;

// Decides record by record what a payments window shows. Due dates are kept by document kind and
// currency, while a side other than 0 or 2 passes without either test. Payments must first match
// the window's currency and period, then the tab held in m_mode.
bool CEcheanceRegl::IsInFilter() {
    if (m_fenetre == nullptr)
        return true;
    const tx::rec::GEcheance e = Rec();
    switch (e.Cote()) {
    case 0:
        if (!IsVente(e.TypePiece()))
            return false;
        break;
    case 2:
        if (IsVente(e.TypePiece()))
            return false;
        break;
    default:
        return true;
    }
    return e.CodeDevise() == m_fenetre->devise;
}

bool CPaiementRegl::EstEcart() {
    const tx::rec::Paiement p = Rec();
    if (p.CodeModeRegl().empty() || m_fenetre == nullptr)
        return false;
    // The key is zero-filled before the raw code is copied. A code absent from the methods table
    // is not a kEcart method, so its payment stays listed.
    char cle[tx::rec::ModeRegl::kCodeModeReglWidth] = {};
    std::memcpy(cle, p.Data() + tx::rec::Paiement::kCodeModeReglOffset,
                tx::rec::Paiement::kCodeModeReglWidth);
    return m_modes.GetEqual(0, cle, int(sizeof cle)) >= 0 &&
           m_modes.Rec().TypeModeRegl() == CModeRegl::kEcart;
}

bool CPaiementRegl::IsInFilter() {
    const tx::rec::Paiement p = Rec();
    if (m_fenetre != nullptr) {
        if (p.CodeDeviseRef() != m_fenetre->devise)
            return false;
        // Both bounds are included, and only side 0 is tested.
        if (p.Cote() == 0 && (p.DatePaiement() > m_fenetre->au || p.DatePaiement() < m_fenetre->du))
            return false;
    }
    // The tab applies even without a window; the initial mode 0 keeps everything.
    switch (m_mode) {
    case kOngletPointes:
        return p.NumLettrage() != 0;
    case kOngletNonPointes:
        return p.NumLettrage() == 0;
    case kOngletRemis:
        return p.RemisEnBanque() != 0;
    case kOngletADeposer:
        return !EstEcart() && p.RemisEnBanque() == 0;
    default:
        return true;
    }
}
