// A quote's status and comment in the sales header.
#include "entry/tabs/EtatDevisEntete.h"

#include "entry/tabs/LigneSaisie.h"
#include "lists/browse/methods/AnotherChoices.h"
#include "platform/ui/Text.h"
#include "tables/base/AppTables.h"
#include "tables/reference/CDetailsEtatDevis.h"

using tx::entry::LigneSaisie;

bool EtatDevisEntete::Lie(CWnd& form, std::function<void()> tape) {
    if (!m_etat.SubclassDlgItem(kEtat, &form) ||
        !m_commentaire.SubclassDlgItem(kCommentaire, &form))
        return false;
    // A combo without an edit line is still bound, only without the length limit and `tape`. Qt
    // emits textEdited for the user's typing and not for setText, so Relit can put the record's
    // comment back without running `tape`. The line is also the connection's context, which ends
    // the connection with it.
    if (QLineEdit* ligne = LigneSaisie(m_commentaire)) {
        ligne->setMaxLength(kLongueurCommentaire);
        QObject::connect(ligne, &QLineEdit::textEdited, ligne, std::move(tape));
    }
    return true;
}

void EtatDevisEntete::Ouvre(const tx::rec::Piece& devis) {
    // Relit leaves this copy alone, so the opening comment can still be chosen after the record's
    // own comment has changed.
    m_commentaireOuvert = TexteChamp(devis.CommentaireEtatDevis());
    Relit(devis);
}

void EtatDevisEntete::Show(CWnd& form, bool devis) const {
    for (UINT id : {kLibelle, kEtat, kCommentaire})
        if (CWnd* control = form.GetDlgItem(int(id)))
            control->ShowWindow(devis ? SW_SHOW : SW_HIDE);
}

void EtatDevisEntete::Relit(const tx::rec::Piece& devis) {
    if (!m_etat.IsWindow())
        return;
    ChoiceList etats;
    CDetailsEtatDevis::FillComboEtats(etats, devis.EtatDevis(), false);
    FillAnotherCombo(&m_etat, etats);
    const Chaine commentaire = TexteChamp(devis.CommentaireEtatDevis());
    ChoiceList commentaires;
    CDetailsEtatDevis().FillComboDetails(commentaires, commentaire);
    FillSortedCombo(m_commentaire, commentaires);
    if (QLineEdit* ligne = LigneSaisie(m_commentaire))
        ligne->setText(tx::ui::FromCp1252(commentaire.c_str()));
}

void EtatDevisEntete::OnEtat(tx::rec::Piece devis) const {
    const int selection = m_etat.GetCurSel();
    // With nothing selected, the status written is 0.
    devis.SetEtatDevis(selection < 0 ? 0 : uint8_t(m_etat.GetItemData(selection)));
}

void EtatDevisEntete::OnCommentaireTape(tx::rec::Piece devis) const {
    if (QLineEdit* ligne = LigneSaisie(m_commentaire))
        SetCommentaire(devis, Chaine(tx::ui::ToCp1252(ligne->text()).c_str()));
}

void EtatDevisEntete::OnCommentaireChoisi(tx::rec::Piece devis) const {
    const int selection = m_commentaire.GetCurSel();
    if (selection < 0)
        return;
    // Narrowing to 32 bits gives back the sign: item data 0xFFFFFFFF reads as -1, the entry for
    // the opening comment. Other values are record positions, and when RePos returns a negative
    // result the quote keeps its comment.
    const auto position = int32_t(intptr_t(m_commentaire.GetItemData(selection)));
    CDetailsEtatDevis commentaires;
    if (position == -1)
        SetCommentaire(devis, m_commentaireOuvert);
    else if (commentaires.RePos(position) >= 0)
        SetCommentaire(devis, TexteChamp(commentaires.Rec().Detail()));
}

void EtatDevisEntete::SetCommentaire(tx::rec::Piece devis, const Chaine& text) const {
    // Typed and chosen comments both pass through here: one of 40 characters is stored as its
    // first 31.
    devis.SetCommentaireEtatDevis(text.Left(kLongueurCommentaire).c_str());
}
