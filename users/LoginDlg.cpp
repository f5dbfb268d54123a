// Checking the login.
#include "users/LoginDlg.h"

#include "resources/StringIds.h"
#include "users/UserLogin.h"
#include "users/UserMessages.h"

void CLoginDlg::OnOK() {
    const Chaine user = GetDlgItemText(IDC_LOGIN_USER).c_str();
    const Chaine password = GetDlgItemText(IDC_LOGIN_PASSWORD).c_str();
    if (!EUserLogin::Instance().CheckPassword(user, password)) {
        tx::users::SayRefusal(tx::res::ids::kLoginRefused);
        SetDlgItemText(IDC_LOGIN_PASSWORD, "");
        return;
    }
    m_user = user;
    CDialog::OnOK();
}
