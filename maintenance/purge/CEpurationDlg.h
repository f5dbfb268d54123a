// The purge's progress window (dialog 4325): the list of the run's steps, the one in hand marked
// and those done ticked, and the title of the document just deleted. It runs the purge for its
// wizard.
#pragma once

#include "maintenance/purge/PurgeRun.h"
#include "windows/controls/EStepCtrl.h"
#include "windows/controls/ProgressDlg.h"

class CWizEpuration;

class CEpurationDlg : public CProgressDlg, private PurgeRunView {
public:
    enum : UINT { IDD = 4325, IDC_STEPS = 25715 };

    explicit CEpurationDlg(CWizEpuration& sheet);
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    bool Run();
    Chaine ZipPdf(const Chaine& dossierFolder) const { return m_run.ZipPdf(dossierFolder); }

private:
    void SetCurrentStep(Step step) override;
    void StepDone() override;
    void SetInfoText(const Chaine& text) override { SetItemText(text.c_str()); }
    void PrintPdf(CPiece& pieces, const Chaine& folder) override;
    IProgressDlg* ItemProgress() override { return this; }

    EStepCtrl m_steps;
    PurgeRun m_run;
};
