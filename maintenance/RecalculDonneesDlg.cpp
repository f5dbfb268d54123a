// The data recalculation's progress window (see RecalculDonneesDlg.h).
#include "maintenance/RecalculDonneesDlg.h"

#include "core/ResourceText.h"
#include "upgrade/RecalculDonnees.h"

// Lists the run's steps in the order of kEtapesRecalcul and relies on the list keeping that order,
// since SetCurrentStep selects the line whose number is the step's index in that table.
void CRecalculDonneesDlg::DoDataExchange(CDataExchange* pDX) {
    CProgressDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_RECALC_STEPS, m_steps);
}

BOOL CRecalculDonneesDlg::OnInitDialog() {
    CProgressDlg::OnInitDialog();
    for (const uint32_t step : tx::upgrade::kEtapesRecalcul)
        m_steps.AddString(tx::core::ResourceText(step).c_str());
    return TRUE;
}

void CRecalculDonneesDlg::SetCurrentStep(int index) {
    if (m_steps.GetSafeHwnd())
        m_steps.SetCurSel(index);
    Pump();
}
