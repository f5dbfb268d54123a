/*
 * Edits one deal's record and keeps its state combo in step with the table of states. Create binds
 * the fields and fills the combo once, RefreshControls shows the record's state by name, and
 * ValidateRecord turns the name in the combo back into a state number before the save. Showing a
 * state and choosing one raise the same signals, so m_showingState tells them apart.
 */
#include "cards/parties/AffaireView.h"

#include "dictionary/rec/Affaire.h"
#include "platform/ui/Text.h"
#include "platform/ui/WinApp.h"
#include "resources/StringIds.h"
#include "tables/base/ChoiceList.h"
#include "windows/controls/DateEdits.h"

#include <QComboBox>

IMPLEMENT_DYNCREATE(CAffaireView, tx::parties::ReferenceCard)

namespace {

using tx::rec::Affaire;

enum : UINT {
    kAffaireCodeId = 25262,
    kCodeLabel = 25271,
    kStateCombo = 26230,
    kStatesLink = 26460,
    kStatesListCommand = 20217,
};

} // namespace

BEGIN_MESSAGE_MAP(CAffaireView, tx::parties::ReferenceCard)
ON_BN_CLICKED(kStatesLink, OnStatesList)
ON_CBN_SELCHANGE(kStateCombo, OnStateChosen)
END_MESSAGE_MAP()

CAffaireView::CAffaireView() : ReferenceCard(4519, kAffaireCodeId, 0) {
    m_states.CreeEtatsDefaut();
}

BOOL CAffaireView::Create(CWnd* pParent, CCreateContext* pContext) {
    if (!CFichiersView::Create(pParent, pContext))
        return FALSE;
    const bool bound = Bind(*this, kAffaireCodeId, 16028) && Bind(*this, 25264, 16029) &&
                       Bind<CDateEdit>(*this, 26458, 16090) &&
                       Bind<CDateEdit>(*this, 26459, 16091) && Bind(*this, 26373, 16092) &&
                       Bind(*this, 26377, 16093) && Bind(*this, 26827, 16107);
    if (!bound)
        return FALSE;
    FillStates();
    SetTip(kStatesLink, tx::res::ids::kListeEtatsAffaire);
    return TRUE;
}

// The signal is connected after the items are added, so filling the combo marks nothing as
// modified. A second call would connect it twice.
void CAffaireView::FillStates() {
    QComboBox* combo = tx::parties::FormCombo(*this, kStateCombo);
    if (!combo)
        return;
    ChoiceList states;
    m_states.RemplitCombo(states);
    combo->clear();
    for (const ChoiceList::Item& item : states.Items())
        combo->addItem(tx::ui::FromCp1252(item.text.c_str()), item.data);
    // A state chosen or typed puts the card in edit mode.
    QObject::connect(combo, &QComboBox::editTextChanged, combo, [this] { OnStateChosen(); });
}

void CAffaireView::RefreshControls() {
    ReferenceCard::RefreshControls();
    if (CWnd* label = GetDlgItem(kCodeLabel))
        label->EnableWindow(GetPosition() == -1);
    const int16_t state = GetRecordBuffer() ? Affaire(GetRecordBuffer()).NumEtatAffaire() : 0;
    if (QComboBox* combo = tx::parties::FormCombo(*this, kStateCombo)) {
        // Both setters below can emit editTextChanged, which would mark an untouched card as
        // modified.
        m_showingState = true;
        const QString name = tx::ui::FromCp1252(m_states.AfficheEtat(state).c_str());
        // A name missing from the combo gives index -1, which empties the edit; setting the text
        // afterwards still shows the name.
        combo->setCurrentIndex(combo->findText(name));
        combo->setEditText(name);
        m_showingState = false;
    }
}

void CAffaireView::OnStatesList() {
    if (CWnd* main = AfxGetMainWnd())
        main->PostMessage(WM_COMMAND, kStatesListCommand, 0);
}

void CAffaireView::OnStateChosen() {
    if (!m_showingState)
        SetModified(TRUE);
}

BOOL CAffaireView::ValidateRecord() {
    if (!CheckCode())
        return FALSE;
    Affaire deal(GetRecordBuffer());
    // The test below is strict: for a deal created on 12 March, a closing date of 11 March is
    // refused and 12 March passes.
    const EDate closing = deal.DateClotureAffaire();
    // A deal without closing date is accepted.
    if (!closing.IsNull() && closing < deal.DateCreationAffaire()) {
        Tell(tx::res::ids::kClotureAvantCreation, kTaskOk, TaskIcon::Warning);
        return FALSE;
    }
    // A state typed or chosen other than "Aucun" is stored, made first when it is new; choosing
    // "Aucun" leaves the stored state as it was.
    QComboBox* combo = tx::parties::FormCombo(*this, kStateCombo);
    const std::string name = combo ? tx::ui::ToCp1252(combo->currentText()) : std::string();
    // Typing over the first entry can leave the index at 0, so the text has to match that entry
    // too.
    const bool none =
        combo && combo->currentIndex() == 0 && combo->currentText() == combo->itemText(0);
    // The number is read from the current record of m_states, so GetOrCreate has to run first.
    if (!name.empty() && !none && m_states.GetOrCreate(name) >= 0)
        deal.SetNumEtatAffaire(m_states.Rec().NumEtat());
    return TRUE;
}
