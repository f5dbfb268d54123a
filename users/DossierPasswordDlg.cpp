// Asking a dossier's password.
#include "users/DossierPasswordDlg.h"

#include "resources/StringIds.h"
#include "users/UserMessages.h"

BOOL CDossierPasswordDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    SetDlgItemDataText(IDC_DOSSIER_PASSWORD_PROMPT, m_prompt);
    return TRUE;
}

void CDossierPasswordDlg::OnOK() {
    const bool matches = m_matches(Chaine(GetDlgItemText(IDC_DOSSIER_PASSWORD).c_str()));
    // The typed text leaves the window whatever the answer.
    SetDlgItemText(IDC_DOSSIER_PASSWORD, "");
    if (!matches) {
        tx::users::SayRefusal(tx::res::ids::kPasswordWrong);
        return;
    }
    CDialog::OnOK();
}
