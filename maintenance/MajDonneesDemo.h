// The dialog of "MAJ Données Démo": the shift asked in days or in years (a number of years is
// shown as days at 365 a year, and back), then the dates of the dossier moved table by table
// under a progress bar and the name of the file in hand.
#pragma once

#include "platform/ui/Controls.h"
#include "platform/ui/Dialog.h"
#include "upgrade/DemoDateShift.h"

class CMajDonneesDemo : public CDialog, private tx::upgrade::DemoShiftProgress {
public:
    enum : UINT {
        IDD = 4776,
        kEnJour = 28107,
        kEnAnnee = 28108,
        kProgression = 28109,
        kMontant = 28110,
        kFichierTraite = 26662,
    };

    explicit CMajDonneesDemo(CWnd* parent = nullptr);

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    void OnEnJour();
    void OnEnAnnee();
    DECLARE_MESSAGE_MAP()

private:
    void StartTable(const Chaine& header, int64_t records) override;
    void RecordDone() override;

    CProgressCtrl m_progress;
    CButton m_enAnnee;
    CStatic m_fichier;
    bool m_annees = true;
    int m_montant = 1;
    Chaine m_prefixe;
    // The bar's bounds are 16-bit: a larger table counts several records per step of the bar.
    int64_t m_parPas = 1;
    int64_t m_faits = 0;
};
