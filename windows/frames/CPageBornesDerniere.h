// The range page that ends a classification wizard: Back and Finish on activation, Back to the
// wizard's choice page, and Finish only once the user confirms the operation.
#pragma once

#include "windows/frames/CPageBornes.h"

class CPageBornesDerniere : public CPageBornes {
public:
    CPageBornesDerniere(UINT templateId, UINT choix, const tx::windows::BornesPaire& bornes)
        : CPageBornes(templateId, 0, 0, bornes), m_choix(choix) {
        // A range page keeps its banner even without header texts.
        m_bHideHeader = FALSE;
    }
    BOOL OnSetActive() override;
    LRESULT OnWizardBack() override;
    BOOL OnWizardFinish() override;

private:
    UINT m_choix;
};
