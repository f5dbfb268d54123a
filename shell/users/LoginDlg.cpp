// Checking the login.
#include "shell/users/LoginDlg.h"

#include "platform/ui/TaskDialog.h"
#include "resources/StringIds.h"
#include "shell/users/UserLogin.h"

// A refusal keeps the dialog open with the name in place and the password emptied. m_user is set
// on success alone, before the base class closes the dialog.
void CLoginDlg::OnOK() {
    const Chaine user = GetDlgItemText(IDC_LOGIN_USER).c_str();
    const Chaine password = GetDlgItemText(IDC_LOGIN_PASSWORD).c_str();
    if (!EUserLogin::Instance().CheckPassword(user, password)) {
        Chaine text;
        text.LoadString(tx::res::ids::kLoginRefused);
        AfxMessageBox(text, MB_OK | MB_ICONERROR);
        SetDlgItemText(IDC_LOGIN_PASSWORD, "");
        return;
    }
    m_user = user;
    CDialog::OnOK();
}
