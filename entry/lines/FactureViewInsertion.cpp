// Lines prepared elsewhere put into the lines grid: the split of a line between warehouses, the
// linked items of a line's item and the variants of a master item.
#include "entry/lines/FactureView.h"

#include "dictionary/rec/Piece.h"
#include "entry/FactureDoc.h"
#include "entry/selection/SelectArtLies.h"
#include "entry/selection/SelectionAchatPieceGeneriqueDlg.h"

#include <memory>

void CFactureView::InsereLignes(const std::vector<std::vector<unsigned char>>& lignes,
                                bool garderLigne) {
    if (lignes.empty())
        return;
    const int focus = m_grille.GetFocus();
    const bool surLigne = focus >= 0;
    const int32_t position = surLigne ? m_grille.GetRowPosition(focus) : -1;
    // The edit in progress is given up: the prepared lines stand for it.
    const int at =
        surLigne ? focus + 1
                 : (m_grille.GetFocusRow() >= 0 ? m_grille.GetFocusRow() : m_grille.GetRowCount());
    if (!surLigne || m_grille.IsLineModified())
        m_grille.OnCancel();
    m_msg.SetInsertionMultiple(true);
    const int inseres = m_grille.NewDatas(at, lignes);
    m_msg.SetInsertionMultiple(false);
    if (!surLigne || inseres == 0 || garderLigne)
        return;
    for (int row = 0; row < m_grille.GetRowCount(); ++row)
        if (m_grille.GetRowPosition(row) == position && m_grille.SetFocusLine(row)) {
            m_grille.SetSelectedRows({row});
            m_grille.OnDelete();
            return;
        }
}

void CFactureView::OnUpdateArticlesLies(CCmdUI* ui) {
    ui->Enable(PeutModifier() && IsVente());
}

void CFactureView::OnArticlesLies() {
    if (!PeutModifier() || !IsVente() || !m_grille.SaveCurrent() || m_grille.GetFocus() < 0)
        return;
    // The focused line as it is stored.
    const unsigned char* ligne = m_grille.GetOldBufferLine();
    const auto size = size_t(m_grille.GetData()->GetSizeBuffer());
    PostMessage(kMsgArticlesLies, 1, LPARAM(new std::vector<unsigned char>(ligne, ligne + size)));
}

LRESULT CFactureView::OnMsgArticlesLies(WPARAM wParam, LPARAM lParam) {
    const std::unique_ptr<std::vector<unsigned char>> ligne(
        reinterpret_cast<std::vector<unsigned char>*>(lParam));
    CFactureDoc* doc = GetPieceDoc();
    if (ligne == nullptr || doc == nullptr)
        return 0;
    const bool explicite = wParam == 1;
    CSelectArtLies dialogue(ligne->data(), doc->Copie().GetBuffer(), this);
    const std::vector<std::vector<unsigned char>> lignes =
        dialogue.ProposeArticlesLies(explicite, !explicite);
    // The entered line makes way for the lines proposed, unless it came from a bulk insertion.
    const bool garder = m_msg.PrendInsertionMultipleSauvee() || explicite;
    m_msg.SetArticlesLiesEnCours(true);
    InsereLignes(lignes, garder);
    m_msg.SetArticlesLiesEnCours(false);
    return 0;
}

LRESULT CFactureView::OnMsgVariantes(WPARAM wParam, LPARAM lParam) {
    const std::unique_ptr<Chaine> master(reinterpret_cast<Chaine*>(lParam));
    CFactureDoc* doc = GetPieceDoc();
    if (master == nullptr || doc == nullptr)
        return 0;
    if (wParam == 1) {
        m_msg.ChoisitGammesMaster(std::string(master->c_str()));
        return 0;
    }
    const tx::rec::Piece piece = doc->Copie().Rec();
    CSelectionAchatPieceGeneriqueDlg dialogue(*master, doc->Copie().GetBuffer(), Chaine(), this);
    dialogue.SelectDepot(Chaine(std::string(piece.CodeDepot()).c_str()));
    if (dialogue.DoModal() != IDOK)
        return 0;
    InsereLignes(dialogue.Resultat(), false);
    m_grille.SetActiveCol(CFactureMsg::kColArticle);
    return 0;
}
