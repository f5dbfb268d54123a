// Changing the current user's password.
#include "users/ChangePasswordDlg.h"

#include "resources/StringIds.h"
#include "users/UserLogin.h"
#include "users/UserMessages.h"

namespace ids = tx::res::ids;

uint32_t CheckNewPassword(const Chaine& password, const Chaine& confirmation) {
    if (password.IsEmpty())
        return ids::kPasswordEmpty;
    if (password != confirmation)
        return ids::kPasswordMismatch;
    return 0;
}

void CChangePasswordDlg::OnOK() {
    const Chaine old = GetDlgItemText(IDC_PASSWORD_OLD).c_str();
    const Chaine password = GetDlgItemText(IDC_PASSWORD_NEW).c_str();
    const Chaine confirmation = GetDlgItemText(IDC_PASSWORD_CONFIRM).c_str();
    for (const UINT id : {IDC_PASSWORD_OLD, IDC_PASSWORD_NEW, IDC_PASSWORD_CONFIRM})
        SetDlgItemText(int(id), "");
    EUserLogin& login = EUserLogin::Instance();
    uint32_t refusal = login.CheckPassword(m_user, old) ? CheckNewPassword(password, confirmation)
                                                        : uint32_t(ids::kPasswordWrong);
    if (refusal == 0 && !login.SetUser(m_user, password))
        refusal = ids::kPasswordNotSaved;
    if (refusal != 0) {
        tx::users::SayRefusal(refusal);
        return;
    }
    CDialog::OnOK();
}
