// Controls of the document tabs bound to the working copy's record.
#include "entry/tabs/ChampsPiece.h"

#include "platform/dictionary/DDico.h"
#include "platform/dictionary/DRubricTable.h"
#include "platform/engine/ESchema.h"
#include "platform/ui/Wnd.h"
#include "windows/InPlaceControl.h"
#include "windows/controls/OwnTableEdits.h"

#include <string>

namespace tx::entry {

// Swaps the item for `control` and carries its text over. The text is read first, while the item
// is still the one found under `id`. False, with nothing made, tells the callers not to bind.
bool ChampsPiece::Place(CWnd& form, CWnd& control, unsigned id) {
    CWnd* item = form.GetDlgItem(int(id));
    if (item == nullptr)
        return false;
    Chaine text;
    item->GetWindowText(text);
    // Made after the form's own controls, it takes the turn of the one it replaces for Tab.
    tx::windows::CreateInPlaceAtItsTurn(control, form, id);
    control.SetWindowText(text);
    return true;
}

// The dictionary knows the field by its full name: "DatePiece" is looked up as "Piece.DatePiece".
// An unknown name or a refused binding gives false.
bool ChampsPiece::Bind(EControl& control, const char* champ, unsigned char* record) {
    const DDico& dico = *ESchema::Current()->GetDico();
    const DVariable* variable = dico.FindVariable(std::string("Piece.") + champ);
    return variable != nullptr && control.BindVariable(dico, variable->GetAccelerator(), record);
}

// A control enters the list once its binding has succeeded, so Relit does not reach one without a
// field.
void ChampsPiece::Ajoute(EControl& control, const char* champ, unsigned char* record) {
    if (Bind(control, champ, record))
        m_controls.push_back(&control);
}

// Differs from Lie in its last step: the lookup is tied to the record through SetBuffer instead of
// BindVariable.
void ChampsPiece::LieTable(CWnd& form, EOwnTableEdit& lookup, unsigned id, const char* champ,
                           unsigned char* record) {
    if (!Place(form, lookup, id))
        return;
    const DDico& dico = *ESchema::Current()->GetDico();
    const DVariable* variable = dico.FindVariable(std::string("Piece.") + champ);
    if (variable != nullptr && lookup.SetBuffer(dico, variable->GetAccelerator(), record))
        m_controls.push_back(&lookup);
}

// The control is in the list since its first binding, so it is not added again; it shows its new
// field at once.
void ChampsPiece::Relie(EControl& control, const char* champ, unsigned char* record) {
    if (Bind(control, champ, record))
        control.ValueInString();
}

void ChampsPiece::Relit() {
    for (EControl* control : m_controls)
        control->ValueInString();
}

// The number is turned back into a CWnd*, so a sender must convert its control to CWnd* before
// passing it. Zero, or a window that is no bound control, stores nothing.
void ChampsPiece::Valide(intptr_t control) {
    if (auto* bound = dynamic_cast<EControl*>(reinterpret_cast<CWnd*>(control)))
        if (bound->IsBound())
            bound->StoreValue();
}

} // namespace tx::entry
