// Customer statuses.
#include "tables/parties/CStatut.h"

#include "core/ResourceText.h"
#include "resources/StringIds.h"
#include "tables/company/CSociete.h"

using tx::core::ResourceText;
namespace ids = tx::res::ids;

// When no company record can be read the defaults stand: mode 0, for which `Entrees` gives an
// empty list.
ModeStatuts ModeStatuts::Societe() {
    CSociete societe;
    if (societe.GetFirst() < 0)
        return {};
    return {societe.Rec().ModeStatutsClient(), societe.Rec().StatutsFixesAussi() != 0};
}

// A value outside the four fixed ones gives an empty text, so the dossier's own statuses must take
// their label from the table.
Chaine LibelleStatutFixe(int valeur) {
    switch (valeur) {
    case CStatut::kAucun:
        return ResourceText(ids::kEtatAucun);
    case CStatut::kProspect:
        return ResourceText(ids::kStatutProspect);
    case CStatut::kClient:
        return ResourceText(ids::kStatutClient);
    case CStatut::kInactif:
        return ResourceText(ids::kEtatInactif);
    default:
        return Chaine();
    }
}

CStatut::CStatut() : GDataTable(tx::rec::Statut::kTable) {}

// A status already stored is skipped, not rewritten, so its label is kept and the method can be
// run again at will. It stops at the first failed insertion, leaving those already written.
bool CStatut::CreeStatutsFixes() {
    for (uint16_t valeur : {kAucun, kClient, kProspect, kInactif}) {
        if (GetEqual(0, &valeur, sizeof valeur) >= 0)
            continue;
        InitBuffer();
        Rec().SetValeurStatut(valeur);
        Rec().SetLibelle(LibelleStatutFixe(valeur).c_str());
        if (Insert() < 0)
            return false;
    }
    return true;
}

// The fixed statuses are put back only when the deletion succeeded; a failure of either step
// answers false.
bool CStatut::DeleteLoop() {
    return GDataTable::DeleteLoop() && CreeStatutsFixes();
}

// The order of the list is set here. In mode 2 with `tous` and `fixesAussi` the values run 0, 50,
// the dossier's own, 51, 53; in mode 1 with `tous` they run 0, 52, 51, 53. Mode 2 walks the table
// and so moves this object's current record.
std::vector<CStatut::Entree> CStatut::Entrees(int mode, bool tous, bool fixesAussi) {
    std::vector<Entree> out;
    if (mode == 0)
        return out;
    if (tous)
        out.push_back({ResourceText(ids::kTousLesDepots), 0});
    auto fixe = [&](int valeur) { out.push_back({LibelleStatutFixe(valeur), valeur}); };
    if (mode == 1) {
        fixe(kClient);
        fixe(kProspect);
        fixe(kInactif);
        return out;
    }
    fixe(kAucun);
    SetCurKey(0);
    // The fixed statuses are stored in the same table; without this test they would be listed
    // among the dossier's own as well as by `fixe`.
    for (int32_t pos = GetFirst(); pos >= 0; pos = GetNext())
        if (!IsStatutFixe()) {
            const std::string_view l = Rec().Libelle();
            out.push_back({Chaine(l.data(), int(l.size()), true), Rec().ValeurStatut()});
        }
    if (fixesAussi) {
        fixe(kProspect);
        fixe(kInactif);
    }
    return out;
}

std::vector<CStatut::Entree> CStatut::EntreesCombo(const ModeStatuts& m, bool tous) {
    return Entrees(m.mode, tous, m.fixesAussi);
}

std::vector<CStatut::Entree> CStatut::EntreesECombo(const ModeStatuts& m, bool sansFixes) {
    return Entrees(m.mode, false, m.fixesAussi && !sansFixes);
}

int CStatut::Selection(const std::vector<Entree>& entrees, int courant) {
    for (size_t i = 0; i < entrees.size(); ++i)
        if (entrees[i].valeur == courant)
            return int(i);
    return entrees.empty() ? -1 : 0;
}
