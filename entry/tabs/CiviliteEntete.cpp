// The civility of a document header.
#include "entry/tabs/CiviliteEntete.h"

#include "entry/tabs/LigneSaisie.h"
#include "lists/browse/methods/AnotherChoices.h"
#include "platform/ui/Text.h"
#include "tables/base/AppTables.h"
#include "tables/company/CSociete.h"

using tx::entry::LigneSaisie;

// False leaves the combo untouched, on a form without the item. Without a company record the list
// of civilities passed on stays empty.
bool CiviliteEntete::Lie(CWnd& form, std::function<void()> tape) {
    if (!m_combo.SubclassDlgItem(kCivilite, &form))
        return false;
    ChoiceList civilites;
    if (const CSociete* societe = AppTables::Get().societe)
        societe->FillComboCivilites(civilites);
    FillAnotherCombo(&m_combo, civilites);
    if (QLineEdit* ligne = LigneSaisie(m_combo)) {
        ligne->setMaxLength(kLongueur);
        // textEdited fires for the user's typing and not for setText, so Relit can show a value
        // without calling `tape`.
        QObject::connect(ligne, &QLineEdit::textEdited, ligne, std::move(tape));
    }
    return true;
}

void CiviliteEntete::Relit(const tx::rec::Piece& piece) {
    if (QLineEdit* ligne = LigneSaisie(m_combo))
        ligne->setText(tx::ui::FromCp1252(TexteChamp(piece.Civilite()).c_str()));
}

// `piece` comes by value but gives access to the document's own record, so the setter changes the
// document. The text goes back to code page 1252 before it is cut, so the limit counts stored
// bytes.
void CiviliteEntete::OnTape(tx::rec::Piece piece) const {
    if (QLineEdit* ligne = LigneSaisie(m_combo))
        piece.SetCivilite(Chaine(tx::ui::ToCp1252(ligne->text()).c_str()).Left(kLongueur).c_str());
}

void CiviliteEntete::OnChoisi(tx::rec::Piece piece) const {
    const int selection = m_combo.GetCurSel();
    // A negative position means that no entry is selected; the record then keeps its civility.
    if (selection < 0)
        return;
    piece.SetCivilite(Chaine(m_combo.GetLBText(selection).c_str()).Left(kLongueur).c_str());
}
