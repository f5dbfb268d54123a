// The currency combo of a document's tabs.
#include "entry/tabs/DevisePiece.h"

#include "entry/FactureDoc.h"
#include "lists/browse/methods/AnotherChoices.h"
#include "tables/base/AppTables.h"
#include "tables/reference/CDevises.h"

#include <cstring>

// The choices are kept in m_devises as well as in the combo: the other methods search the list and
// pass positions between the two.
bool DevisePiece::Lie(CWnd& form, CFactureDoc& doc) {
    if (!m_combo.SubclassDlgItem(kDevise, &form))
        return false;
    CDevises::FillComboDevises(m_devises, TexteChamp(doc.Copie().Rec().CodeDevise()).c_str(), false,
                               false);
    FillAnotherCombo(&m_combo, m_devises);
    return true;
}

void DevisePiece::Selectionne(CFactureDoc& doc, const char* code) {
    if (!m_combo.IsWindow())
        return;
    // At most one character less than the buffer is copied over zeros, so the key stays terminated
    // even for a longer code.
    char key[CDevises::kCodeLength] = {};
    std::strncpy(key, code, sizeof key - 1);
    doc.Devises().SelectComboDevise(m_devises, key);
    m_combo.SetCurSel(m_devises.GetCurSel());
}

// The combo's position is carried to m_devises, which gives the code. The record takes it before
// the euro check runs.
bool DevisePiece::Choisie(CWnd& form, CFactureDoc& doc) {
    m_devises.SetCurSel(m_combo.GetCurSel());
    char code[CDevises::kCodeLength] = {};
    if (!doc.Devises().GetSelComboDevise(m_devises, code))
        return false;
    doc.Copie().Rec().SetCodeDevise(code);
    doc.Devises().CheckDeviseEuro(&form);
    return true;
}
