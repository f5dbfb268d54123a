#include "crm/HistoriqueActionsMsg.h"

#include "crm/ActionLabels.h"
#include "crm/HistoriqueActions.h"
#include "dossier/AppContext.h"
#include "env/Date.h"
#include "windows/controls/EGrid.h"

#include <algorithm>

namespace {

using tx::rec::HistAction;

bool AllZero(const unsigned char* bytes, size_t size) {
    return std::all_of(bytes, bytes + size, [](unsigned char b) { return b == 0; });
}

bool IsEmptyField(const unsigned char* record, uint32_t offset, uint32_t width) {
    return AllZero(record + offset, width);
}

// Nothing the user could have entered: no user, deal, contact, duration, priority, document,
// subject, file or text.
bool IsEmptyAction(CHistAction& actions) {
    const unsigned char* r = actions.GetBuffer();
    const HistAction rec = actions.Rec();
    const EBlobValue* texte = actions.GetBlobAt(HistAction::kTexteOffset);
    return IsEmptyField(r, HistAction::kCodeAffaireOffset, HistAction::kCodeAffaireWidth) &&
           IsEmptyField(r, HistAction::kContactOffset, HistAction::kContactWidth) &&
           rec.Duree() == 0 && rec.Priorite() == 0 && rec.TypePiece() == 0 &&
           rec.Prefixe().empty() && rec.Numero() == 0 && rec.Objet().empty() &&
           rec.Fichier().empty() && (texte == nullptr || texte->GetSize() == 0);
}

} // namespace

std::vector<uint32_t> CCHistoriqueActionsMsg::DefaultColumns(uint16_t type) {
    std::vector<uint32_t> columns;
    // Where several kinds are listed, each line says its kind.
    if (type == sFiltreActions::kTousTypes || type == sFiltreActions::kOngletEmail)
        columns.push_back(kVarLibelleType);
    columns.insert(columns.end(), {kVarDate, kVarHeure, kVarDuree, kVarAffaire, kVarObjet,
                                   kVarPriorite, kVarExecutee});
    switch (type) {
    case 1:
        columns.push_back(kVarContactNom);
        break;
    case 3:
    case 6:
        columns.push_back(kVarFichier);
        break;
    case sFiltreActions::kOngletEmail:
        columns.insert(columns.end(), {kVarContactNom, kVarContactEmail});
        break;
    case 7:
        columns.push_back(kVarTitrePiece);
        break;
    default:
        break;
    }
    return columns;
}

bool CCHistoriqueActionsMsg::IsEditCol(uint32_t column) {
    // A sale's document title is the document's.
    return column != kVarTitrePiece;
}

void CCHistoriqueActionsMsg::BeforeInsertLine(const unsigned char*, const unsigned char*) {
    CHistAction& actions = m_view.Actions();
    HistAction rec = actions.Rec();
    rec.SetCodeUtilisateur(AppContext::Get().currentUser.c_str());
    rec.SetCodeClient(m_view.Filtre().client.c_str());
    actions.SetNextNum();
    if (!rec.DateAction().IsValid()) {
        EDate today;
        today.Today();
        rec.SetDateAction(today);
    }
    const uint16_t type = m_view.Filtre().type;
    if (type != sFiltreActions::kTousTypes)
        rec.SetTypeAction(type);
    if (!m_view.Filtre().affaire.IsEmpty())
        rec.SetCodeAffaire(m_view.Filtre().affaire.c_str());
}

bool CCHistoriqueActionsMsg::BeforeWriteLine() {
    CHistAction& actions = m_view.Actions();
    if (IsEmptyAction(actions)) {
        // An empty line is not written, without a word.
        GetGrid()->SetModifyLine(false);
        return false;
    }
    HistAction rec = actions.Rec();
    const uint16_t type = m_view.Filtre().type;
    if (type == sFiltreActions::kOngletEmail) {
        if (rec.TypeAction() != 4 && rec.TypeAction() != 5)
            rec.SetTypeAction(4);
    } else if (type != sFiltreActions::kTousTypes) {
        rec.SetTypeAction(type);
    }
    if (!rec.DateAction().IsValid()) {
        EDate today;
        today.Today();
        rec.SetDateAction(today);
    }
    return true;
}

bool CCHistoriqueActionsMsg::OnModifyControl(uint32_t column, const Chaine& value) {
    if (column != kVarLibelleType)
        return true;
    const uint16_t kind = CTypeAction::FromLabel(value);
    const uint16_t tab = m_view.Filtre().type;
    // On the "E-mail" tab only the e-mail kinds; a sale is written by its document.
    const bool allowed =
        tab == sFiltreActions::kOngletEmail ? kind == 4 || kind == 5 : kind >= 1 && kind <= 6;
    if (!allowed)
        return false;
    m_view.Actions().Rec().SetTypeAction(kind);
    return true;
}

void CCHistoriqueActionsMsg::OnMenu(int zone, CPoint point) {
    m_view.ShowMenu(zone, point);
}
