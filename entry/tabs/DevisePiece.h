// The currency combo of a document's tabs (the header and the lines): the dossier's
// currencies, the document's selected; the one chosen becomes the document's.
#pragma once

#include "platform/ui/Controls.h"
#include "tables/base/ChoiceList.h"

class CFactureDoc;

class DevisePiece {
public:
    static constexpr UINT kDevise = 25506;

    // Takes and fills the form's combo; false without it.
    bool Lie(CWnd& form, CFactureDoc& doc);
    // The combo shows currency `code`.
    void Selectionne(CFactureDoc& doc, const char* code);
    // The currency chosen in the combo becomes the document's (the euro rule told when it is
    // broken); false when the choice names none.
    bool Choisie(CWnd& form, CFactureDoc& doc);
    CComboBox& Combo() { return m_combo; }

private:
    CComboBox m_combo;
    ChoiceList m_devises;
};
