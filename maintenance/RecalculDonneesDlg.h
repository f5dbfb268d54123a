// The data recalculation's progress window (dialog 4322): the list of the run's steps with the
// one in hand selected, the bar of that step, and Cancel, which stops the run and leaves the
// dossier as it was.
#pragma once

#include "platform/ui/Controls.h"
#include "windows/controls/ProgressDlg.h"

class CRecalculDonneesDlg : public CProgressDlg {
public:
    enum : UINT { IDD = 4322, IDC_RECALC_STEPS = 25715 };

    CRecalculDonneesDlg() : CProgressDlg(IDD, TRUE) {}
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    // Step `index` of the run (tx::upgrade::kEtapesRecalcul) is the one in hand.
    void SetCurrentStep(int index);

private:
    CListBox m_steps;
};
