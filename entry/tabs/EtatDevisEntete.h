// A quote's status and the comment that explains it, in the sales header. The status only goes
// forward: its list offers the quote's status and the later ones. The comment is typed, or chosen
// among the comments the dossier keeps, the quote's own comment as it was at opening included.
#pragma once

#include "core/Chaine.h"
#include "dictionary/rec/Piece.h"
#include "platform/ui/Controls.h"
#include "tables/base/ChoiceList.h"

#include <functional>

class EtatDevisEntete {
public:
    enum : UINT { kLibelle = 28135, kEtat = 26241, kCommentaire = 26507 };
    // The record keeps that much of a comment.
    static constexpr int kLongueurCommentaire = 31;

    // Takes the form's two combos; `tape` is told each time the user types in the comment.
    // False on a form without them.
    bool Lie(CWnd& form, std::function<void()> tape);
    // The quote's comment when its header opens: offered again even when the dossier forgets it.
    void Ouvre(const tx::rec::Piece& devis);
    // Shown for a quote only.
    void Show(CWnd& form, bool devis) const;
    // Both lists again, from the record's status and comment.
    void Relit(const tx::rec::Piece& devis);

    // The user's changes, into the record.
    void OnEtat(tx::rec::Piece devis) const;
    void OnCommentaireTape(tx::rec::Piece devis) const;
    void OnCommentaireChoisi(tx::rec::Piece devis) const;

private:
    void SetCommentaire(tx::rec::Piece devis, const Chaine& text) const;

    CComboBox m_etat, m_commentaire;
    Chaine m_commentaireOuvert;
};
