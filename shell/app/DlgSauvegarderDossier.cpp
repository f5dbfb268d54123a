#include "shell/app/DlgSauvegarderDossier.h"

#include "dossier/UserSettings.h"

BEGIN_MESSAGE_MAP(CDlgSauvegarderDossier, CDialog)
ON_BN_CLICKED(IDYES, OnOui)
ON_BN_CLICKED(IDNO, OnNon)
END_MESSAGE_MAP()

bool CDlgSauvegarderDossier::MustShow() {
    return tx::dossier::BackupProposalSetting().GetBool(false);
}

void CDlgSauvegarderDossier::SetMustShow(bool show) {
    tx::dossier::BackupProposalSetting().SetBool(show);
}

BOOL CDlgSauvegarderDossier::OnInitDialog() {
    CDialog::OnInitDialog();
    if (CWnd* box = GetDlgItem(int(kToujours)))
        box->SendMessage(BM_SETCHECK, MustShow() ? 1 : 0);
    return TRUE;
}

void CDlgSauvegarderDossier::Termine(int reponse) {
    // Cancel keeps the dossier open and the choice as it was.
    if (CWnd* box = GetDlgItem(int(kToujours)))
        SetMustShow(box->SendMessage(BM_GETCHECK) != 0);
    EndDialog(reponse);
}
