/*
 * Answers Back with the page id given at construction and refuses Finish unless the confirmation
 * returns Yes.
 */
#include "windows/frames/CPageBornesDerniere.h"

BOOL CPageBornesDerniere::OnSetActive() {
    Boutons(PSWIZB_BACK | PSWIZB_FINISH);
    return TRUE;
}

LRESULT CPageBornesDerniere::OnWizardBack() {
    return LRESULT(m_choix);
}

BOOL CPageBornesDerniere::OnWizardFinish() {
    return Confirme() ? TRUE : FALSE;
}
