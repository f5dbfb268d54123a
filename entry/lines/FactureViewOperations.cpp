// The lines the lines tab makes or moves by program: a text line, a subtotal line and a line
// moved up or down among the others.
#include "entry/lines/FactureView.h"

#include "core/ResourceText.h"
#include "resources/StringIds.h"

#include <cstring>

using tx::rec::Ligne;

namespace {
// The 21-byte key of a line record.
void CopieCle(unsigned char* destination, const unsigned char* source) {
    std::memcpy(destination, source, CLigne::kKeyLength);
}
} // namespace

void CFactureView::RecalculeLignes(int32_t position) {
    CFactureDoc* doc = GetPieceDoc();
    // Subtotals hold the item lines since the previous subtotal line: the walk of the totals
    // sets every one of them again, with the document's count of subtotal lines.
    doc->Copie().CalcTotaux(false);
    doc->Copie().SetKeyRangeLignes(false);
    m_grille.Reset();
    for (int row = 0; row < m_grille.GetRowCount(); ++row)
        if (m_grille.GetRowPosition(row) == position)
            m_grille.SetFocusLine(row);
    doc->SetModifiedFlag(TRUE);
    doc->UpdateAllViews(nullptr, tx::entry::kHintMontants);
}

void CFactureView::InsereTexte() {
    if (!PeutModifier() || !m_grille.SaveCurrent())
        return;
    m_typeNouvelleLigne = CLigne::kTexte;
    const int focus = m_grille.GetFocusRow();
    m_grille.OnInsert(focus);
    m_grille.SetSelectedRows({});
    m_grille.SetActiveCol(CFactureMsg::kColDesignation);
    m_typeNouvelleLigne = CLigne::kArticle;
}

void CFactureView::InsereSousTotal(bool quantites, bool nombres) {
    CFactureDoc* doc = GetPieceDoc();
    if (!PeutModifier() || !m_grille.SaveCurrent())
        return;
    CPieceTemp& copie = doc->Copie();
    CLigne& lignes = *copie.Lignes();
    const tx::rec::Piece piece = copie.Rec();
    // The subtotal closes the lines up to the focused one; on a subtotal line it goes after
    // every line.
    int at = m_grille.GetFocusRow();
    if (at >= 0)
        at = lignes.Rec().TypeLigne() == CLigne::kSousTotal ? -1 : at + 1;
    lignes.InitBuffer();
    std::vector<unsigned char> sousTotal(lignes.GetBuffer(),
                                         lignes.GetBuffer() + lignes.GetSizeBuffer());
    Ligne line(sousTotal.data());
    line.SetDesignation(tx::core::ResourceText(tx::res::ids::kSousTotalLigne).c_str());
    line.SetTypeLigne(CLigne::kSousTotal);
    line.SetCumulQuantites(quantites ? 1 : 0);
    line.SetCumulQuantitesBase(nombres ? 1 : 0);
    line.SetPrixTTC(piece.ModeTTC());
    line.SetCodeDevise(piece.CodeDevise());
    m_typeNouvelleLigne = CLigne::kSousTotal;
    const int row = m_grille.NewData(at, sousTotal.data());
    m_typeNouvelleLigne = CLigne::kArticle;
    if (row < 0)
        return;
    m_grille.SetSelectedRows({});
    RecalculeLignes(m_grille.GetRowPosition(row));
    m_grille.SetActiveCol(CFactureMsg::kColDesignation);
}

void CFactureView::DeplaceLigne(bool haut) {
    CFactureDoc* doc = GetPieceDoc();
    const int focus = m_grille.GetFocusRow();
    if (!PeutModifier() || focus < 0 || m_grille.GetSelectedRows().size() > 1 ||
        !m_grille.SaveCurrent())
        return;
    const int voisin = haut ? focus - 1 : focus + 1;
    const int suivant = haut ? focus - 2 : focus + 2;
    if (voisin < 0 || voisin >= m_grille.GetRowCount())
        return;
    CPieceTemp& copie = doc->Copie();
    CLigne& lignes = *copie.Lignes();
    const auto lit = [&](int row, std::vector<unsigned char>& record) {
        const int32_t pos = m_grille.GetRowPosition(row);
        if (pos < 0 || lignes.RePos(pos) < 0)
            return false;
        record.assign(lignes.GetBuffer(), lignes.GetBuffer() + lignes.GetSizeBuffer());
        return true;
    };
    std::vector<unsigned char> ligne, n1, n2;
    if (!lit(focus, ligne) || !lit(voisin, n1))
        return;
    const bool aN2 = suivant >= 0 && suivant < m_grille.GetRowCount() && lit(suivant, n2);
    const Ligne l1(n1.data());
    const long double o1 = l1.Ordre();
    const long double o2 = aN2 ? Ligne(n2.data()).Ordre() : CLigne::kOrdreMax;
    const int32_t num2 = aN2 ? Ligne(n2.data()).NumLigne() : 0;
    std::vector<unsigned char> deplacee = ligne;
    Ligne nouvelle(deplacee.data());
    // Up: before the line above (its number, a sort value below its own). Down: after the
    // line below (before the one after it, or numbered on when it is the last).
    if (haut) {
        nouvelle.SetNumLigne(l1.NumLigne());
        nouvelle.SetOrdre(double(aN2 && num2 == l1.NumLigne() ? (o1 + o2) / 2 : o1 / 2));
    } else {
        nouvelle.SetNumLigne(aN2 ? num2 : l1.NumLigne() + 1);
        long double ordre = o1 == o2 ? o2 / 2 : (o1 + o2) / 2;
        if (aN2 && o2 < ordre)
            ordre = o2 / 2;
        nouvelle.SetOrdre(double(ordre));
    }
    const int32_t ancienne = m_grille.GetRowPosition(focus);
    CLigneComp& composants = *copie.LignesComp();
    std::vector<int32_t> positions;
    for (int32_t pos = composants.GetFirstForLigne(ligne.data()); pos >= 0;
         pos = composants.GetNext())
        positions.push_back(pos);
    if (!lignes.DeleteOne(ancienne))
        return;
    std::memcpy(lignes.GetBuffer(), deplacee.data(), deplacee.size());
    int32_t position = lignes.InsertLigne(0);
    if (position < 0) {
        std::memcpy(lignes.GetBuffer(), ligne.data(), ligne.size());
        position = lignes.InsertLigne(0);
    } else {
        // The component lines follow their line under its new key.
        for (int32_t pos : positions)
            if (composants.RePos(pos) >= 0) {
                CopieCle(composants.GetBuffer(), deplacee.data());
                composants.Update(pos);
            }
    }
    RecalculeLignes(position);
}

bool CFactureView::PeutAffecterAffaire() const {
    const CFactureDoc* doc = GetPieceDoc();
    return doc != nullptr && IsVente() && m_grille.IsOnWrittenLine() &&
           (doc->IsModifiable() || doc->IsHeaderReady());
}

void CFactureView::OnUpdateAffecteAffaire(CCmdUI* ui) {
    ui->Enable(PeutAffecterAffaire());
}

void CFactureView::OnAffecteAffaire() {
    if (!PeutAffecterAffaire() || !m_grille.SaveCurrent())
        return;
    EDataTable* lignes = m_grille.GetData();
    const int32_t pos = m_grille.GetRowPosition(m_grille.GetFocusRow());
    if (lignes == nullptr || pos < 0 || lignes->RePos(pos) < 0)
        return;
    if (!GetPieceDoc()->AffecteAffaire(lignes->GetBuffer()) || lignes->Update(pos) < 0)
        return;
    m_grille.RedrawLine();
    PostMessage(tx::windows::kMsgFieldModified, 0, 0);
}
