// The wizards' page base.
#include "windows/frames/CPageAssistant.h"

#include "core/AppServices.h"
#include "core/ResourceText.h"
#include "resources/StringIds.h"

#include <QRadioButton>

CPageAssistant::CPageAssistant(UINT templateId, UINT title, UINT subtitle)
    : CWizPropertyPage(templateId, 0, title, subtitle) {
    // Only a default: a derived constructor may set the flag again afterwards, as
    // CPageBornesDerniere does.
    m_bHideHeader = title == 0;
}

BOOL CPageAssistant::OnInitDialog() {
    CWizPropertyPage::OnInitDialog();
    // Qt unchecks the other radio buttons of the same parent by default, so choosing in one set
    // would clear another. With that off, the page itself must clear the rest of a set, through
    // CocheSeul.
    if (QWidget* page = GetWidget())
        for (QRadioButton* radio : page->findChildren<QRadioButton*>())
            radio->setAutoExclusive(false);
    return TRUE;
}

BOOL CPageAssistant::OnSetActive() {
    // Sent again at each activation, since the buttons belong to the sheet and the page shown
    // before may have changed them.
    Boutons(PSWIZB_BACK | PSWIZB_NEXT);
    return TRUE;
}

bool CPageAssistant::Coche(unsigned id) const {
    CWnd* button = GetDlgItem(int(id));
    // A missing control reads as unchecked.
    return button != nullptr && button->SendMessage(BM_GETCHECK) != 0;
}

void CPageAssistant::Coche(unsigned id, bool on) {
    if (CWnd* button = GetDlgItem(int(id)))
        button->SendMessage(BM_SETCHECK, on ? 1 : 0);
}

void CPageAssistant::CocheSeul(std::initializer_list<unsigned> set, unsigned id) {
    // With the set {10, 11, 12} and id 11, 10 and 12 are cleared and 11 is checked; an id outside
    // the set clears them all.
    for (unsigned one : set)
        Coche(one, one == id);
}

void CPageAssistant::Montre(unsigned id, bool show) {
    if (CWnd* control = GetDlgItem(int(id)))
        control->ShowWindow(show ? SW_SHOW : SW_HIDE);
}

void CPageAssistant::Active(unsigned id, bool enable) {
    if (CWnd* control = GetDlgItem(int(id)))
        control->EnableWindow(enable);
}

void CPageAssistant::Boutons(DWORD buttons) {
    if (CPropertySheet* sheet = GetSheet())
        sheet->SetWizardButtons(buttons);
}

bool CPageAssistant::Confirme() {
    return ::TaskMessageBox(this, tx::core::ResourceText(tx::res::ids::kConfirmezOperation),
                            kTaskYes | kTaskNo, nullptr, TaskIcon::Information, 4) == kResultYes;
}
