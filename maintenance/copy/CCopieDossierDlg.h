// The copy's progress window (dialog 4047): the list of the copy's steps (those done ticked,
// the one in hand marked), the progress bar and the status line. The copy engine runs on it;
// Escape asks it to stop, which undoes the copy.
#pragma once

#include "maintenance/copy/CopieDossier.h"
#include "windows/controls/EStepCtrl.h"
#include "windows/controls/ProgressDlg.h"

class CCopieDossierDlg : public CProgressDlg, private CopieVue {
public:
    enum : UINT { IDD = 4047, IDC_STEPS = 25715 };

    CCopieDossierDlg(CopieOptions& options, const CopieSource& source);
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    bool RecopieDossier();

private:
    void ListeEtapes(const std::vector<Chaine>& labels) override;
    void EtapeCourante(const Chaine& label) override;
    void EtapeFaite() override;
    void MontreProgression(bool show) override { ShowProgressBar(show, 100); }
    void Etendue(int64_t count) override;
    void Avance() override { StepIt(); }
    void Statut(const Chaine& text) override { SetItemText(text.c_str()); }
    bool Arrete() override { return IsCancelled(); }

    EStepCtrl m_steps;
    CopieDossier m_engine;
};
