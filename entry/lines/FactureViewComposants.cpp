// The components of a kit or composite line seen from the lines tab: their detail opened on the
// focused line, and a kit line priced at its components.
#include "entry/lines/FactureView.h"

#include "entry/kits/ComposantsForfaitDlg.h"
#include "entry/kits/PieceComposantsDlg.h"
#include "tables/items/CArticle.h"

#include <cmath>
#include <vector>

using tx::rec::Ligne;

namespace {
// Below half a cent two amounts are the same.
constexpr double kEcartMontant = 0.005;
} // namespace

// The written-line test comes before the lookup because the component search uses the key in the
// shared lines buffer; a negative result means the line has no component.
bool CFactureView::AComposants() const {
    const CFactureDoc* doc = GetPieceDoc();
    // The line being edited keeps its key in the lines buffer.
    return doc != nullptr && m_grille.IsOnWrittenLine() &&
           CLigneCompTemp().GetFirstForLigne(doc->Copie().Lignes()->GetBuffer()) >= 0;
}

void CFactureView::OnUpdateDetailCompose(CCmdUI* ui) {
    ui->Enable(AComposants());
}

void CFactureView::OnDetailComposeBouton() {
    CFactureDoc* doc = GetPieceDoc();
    if (doc == nullptr)
        return;
    // Grid edits are validated before the selection is counted; with no row or several rows
    // selected nothing opens.
    doc->ValideGrilles();
    if (m_grille.GetSelectedRows().size() == 1)
        OnDetailCompose();
}

void CFactureView::OnDetailCompose() {
    CFactureDoc* doc = GetPieceDoc();
    if (doc == nullptr || !m_grille.SaveCurrent() || !AComposants())
        return;
    CLigne& lignes = *doc->Copie().Lignes();
    const int focus = m_grille.GetFocusRow();
    const int32_t position = m_grille.GetRowPosition(focus);
    if (position < 0 || lignes.RePos(position) < 0)
        return;
    // The dialogs get a copy of the record, because the table buffer changes whenever the table is
    // moved to another record.
    const std::vector<unsigned char> ligne(lignes.GetBuffer(),
                                           lignes.GetBuffer() + lignes.GetSizeBuffer());
    CArticle articles;
    const bool forfait = articles.GetEqualCode(lignes.Rec().CodeArticle()) >= 0 &&
                         articles.Rec().TypeArticle() == CFactureMsg::kTypeForfait;
    // On a document that cannot be modified the dialogs still open for reading, but nothing is
    // repriced or refreshed afterwards.
    const bool modifiable = PeutModifier();
    bool change = false;
    if (forfait) {
        CComposantsForfaitDlg kit(*doc, ligne.data(), this);
        if (kit.DoModal() != IDOK || !modifiable)
            return;
        // A kit left without components is no longer sold.
        if (CLigneCompTemp().GetFirstForLigne(ligne.data()) < 0) {
            m_grille.SetSelectedRows({focus});
            OnSupprimer();
            return;
        }
        // The table is put back on the line before repricing, since AjusteLigneForfait reads and
        // updates whatever record is current.
        change = lignes.RePos(position) >= 0 &&
                 AjusteLigneForfait(lignes, kit.TotalVente(), kit.TotalCout());
    } else {
        CPieceComposantsDlg composants(*doc, ligne.data(), this);
        composants.DoModal();
        change = modifiable && composants.IsModifie();
    }
    // The components changed: the line's furniture contribution is theirs again.
    if (!change || !m_msg.RecalculeLigneComposee(position))
        return;
    m_grille.Reset();
    m_grille.SetFocusLine(focus);
    doc->SetModifiedFlag(TRUE);
    doc->UpdateAllViews(nullptr, tx::entry::kHintMontants);
}

// Spreads the kit's total and cost over the line's quantity: a quantity of 2 with a total of 50
// and a cost of 30 gives a unit price of 25 and a unit cost of 15. Returns true only when the line
// was stored and the totals were updated.
bool CFactureView::AjusteLigneForfait(CLigne& lignes, double total, double cout) {
    Ligne l = lignes.Rec();
    const double quantite = l.Quantite();
    // A zero quantity divides by 1, so the unit price becomes the whole total.
    const double diviseur = quantite != 0 ? quantite : 1.0;
    const bool ttc = l.PrixTTC() != 0;
    // A zero total leaves the price alone. Otherwise 3 at 3.33 makes 9.99 against a total of 10, a
    // gap above the threshold, and the line is repriced.
    const bool prix =
        total != 0 && std::fabs(total - quantite * (ttc ? l.PrixUnitaireTTC()
                                                        : l.PrixUnitaireHT())) > kEcartMontant;
    if (!prix && std::fabs(l.PrixRevient() * quantite - cout) <= kEcartMontant)
        return false;
    // The setters below write into the table buffer, so the old image must be taken before them.
    std::vector<unsigned char> avant(lignes.GetBuffer(),
                                     lignes.GetBuffer() + lignes.GetSizeBuffer());
    if (prix) {
        if (ttc)
            l.SetPrixUnitaireTTC(total / diviseur);
        else
            l.SetPrixUnitaireHT(total / diviseur);
    }
    l.SetPrixRevient(cout / diviseur);
    lignes.CalcLigne(false);
    if (lignes.Update() < 0) {
        // After a failed update the old image goes back into the buffer, and the document totals
        // stay untouched.
        std::copy(avant.begin(), avant.end(), lignes.GetBuffer());
        return false;
    }
    std::vector<unsigned char> apres(lignes.GetBuffer(),
                                     lignes.GetBuffer() + lignes.GetSizeBuffer());
    m_msg.MajTotaux(apres.data(), avant.data());
    return true;
}
