/*
 * Adapts the partial order dialog to supplier orders with its own template, item lines only and
 * its own column titles.
 */
#include "doclists/transfers/ReceptionPartielleDlg.h"

#include "core/ResourceText.h"
#include "resources/StringIds.h"

IMPLEMENT_DYNAMIC(CReceptionPartielleDlg, CCommandePartielleDlg)

namespace ids = tx::res::ids;

bool CLigneReceptionPartielle::IsInFilter() {
    return Rec().TypeLigne() == CLigne::kArticle;
}

CReceptionPartielleDlg::CReceptionPartielleDlg(const CPiece& order, CWnd* parent)
    : CCommandePartielleDlg({kTemplate, 27207, kCodeFournisseur}, order, parent) {
    // m_lines is constructed after the base, so it is handed over here rather than through the
    // base's constructor.
    SetLignes(m_lines);
}

void CReceptionPartielleDlg::TitresColonnes() {
    Grid().SetColTitle(kColALivrer, tx::core::ResourceText(ids::kQteAReceptionner));
    Grid().SetColTitle(kColLivree, tx::core::ResourceText(ids::kQteDejaReceptionnee));
}
