/*
 * Binds both settings straight to the company record, so the page keeps no copy of them.
 */
#include "preferences/PrefDevis.h"

#include "fields/ErBuffer.h"
#include "platform/ui/DataExchange.h"
#include "windows/bound/EEdit.h"

IMPLEMENT_DYNAMIC(CNewPrefDevis, PrefPage)

using tx::rec::Societe;

void CNewPrefDevis::DoDataExchange(CDataExchange* pDX) {
    PrefPage::DoDataExchange(pDX);
    DDX_Control(pDX, kValiditySpin, m_spin);
}

BOOL CNewPrefDevis::OnInitDialog() {
    PrefPage::OnInitDialog();
    // The days are stored in one byte, which holds up to 255, so the maximum of 200 fits.
    EEdit* validity = BindCompanyEdit(kValidity, kTypeUInt8, Societe::kOption3372Offset,
                                      Societe::kOption3372Width);
    if (validity) {
        validity->SetLimits("0", Chaine().Format("%d", kMaxValidityDays));
        // The arrows write into the bound edit, not into the place-holder it replaced.
        tx::ui::SetSpinBuddy(m_spin.GetWidget(), validity->GetWidget());
    }
    // Same bounds as the edit's limits, so arrows and typing agree.
    m_spin.SetRange(0, kMaxValidityDays);
    BindCompanyCheck(kModifiable, Societe::kDevisModifiablesOffset);
    MarkShown();
    return TRUE;
}
