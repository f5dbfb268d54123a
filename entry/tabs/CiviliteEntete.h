// The party's civility in a document header: typed, or chosen among the dossier's civilities;
// the document keeps it with the party's block (20 characters).
#pragma once

#include "dictionary/rec/Piece.h"
#include "platform/ui/Controls.h"

#include <functional>

class CiviliteEntete {
public:
    enum : UINT { kCivilite = 25835 };
    // The record keeps that much of a civility.
    static constexpr int kLongueur = int(tx::rec::Piece::kCiviliteWidth) - 1;

    // Takes the form's combo and fills it with an empty entry and the dossier's civilities;
    // `tape` is told each time the user types in it. False on a form without it.
    bool Lie(CWnd& form, std::function<void()> tape);
    // The record's civility, shown.
    void Relit(const tx::rec::Piece& piece);
    // The text typed or chosen, into the record.
    void OnTape(tx::rec::Piece piece) const;
    void OnChoisi(tx::rec::Piece piece) const;

private:
    CComboBox m_combo;
};
