// Administering the users.
#include "users/UsersDlg.h"

#include "platform/ui/TaskDialog.h"
#include "resources/StringIds.h"
#include "users/ChangePasswordDlg.h"
#include "users/UserLogin.h"
#include "users/UserMessages.h"

namespace ids = tx::res::ids;

namespace {
Chaine Trimmed(std::string text) {
    Chaine trimmed(text.c_str());
    trimmed.TrimLeft(' ').TrimRight(' ');
    return trimmed;
}
} // namespace

BEGIN_MESSAGE_MAP(CUsersDlg, CDialog)
ON_LBN_SELCHANGE(IDC_USERS_LIST, OnSelectUser)
ON_BN_CLICKED(IDC_USERS_SAVE, OnSave)
ON_BN_CLICKED(IDC_USERS_DELETE, OnDelete)
END_MESSAGE_MAP()

void CUsersDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_USERS_LIST, m_list);
}

BOOL CUsersDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    FillList(Chaine());
    return TRUE;
}

void CUsersDlg::FillList(const Chaine& selected) {
    m_list.ResetContent();
    for (const Chaine& user : EUserLogin::Instance().GetUsers()) {
        const int index = m_list.AddString(user);
        if (user == selected)
            m_list.SetCurSel(index);
    }
}

void CUsersDlg::ClearPasswords() {
    SetDlgItemText(IDC_USERS_PASSWORD, "");
    SetDlgItemText(IDC_USERS_CONFIRM, "");
}

void CUsersDlg::OnSelectUser() {
    const int index = m_list.GetCurSel();
    if (index < 0)
        return;
    const Chaine user = m_list.GetText(index).c_str();
    SetDlgItemText(IDC_USERS_NAME, user);
    SetDlgItemText(IDC_USERS_DENIED, EUserLogin::Instance().GetDeniedCommands(user));
    ClearPasswords();
}

void CUsersDlg::OnSave() {
    EUserLogin& login = EUserLogin::Instance();
    const Chaine name = Trimmed(GetDlgItemText(IDC_USERS_NAME));
    const Chaine password = GetDlgItemText(IDC_USERS_PASSWORD).c_str();
    const Chaine confirmation = GetDlgItemText(IDC_USERS_CONFIRM).c_str();
    ClearPasswords();
    if (!EUserLogin::IsValidName(name)) {
        tx::users::SayRefusal(ids::kUserNameInvalid);
        return;
    }
    // An existing user keeps its password unless a new one is typed.
    const bool newPassword =
        !login.UserExists(name) || !password.IsEmpty() || !confirmation.IsEmpty();
    if (newPassword) {
        if (const uint32_t refusal = CheckNewPassword(password, confirmation)) {
            tx::users::SayRefusal(refusal);
            return;
        }
    }
    const Chaine denied = Trimmed(GetDlgItemText(IDC_USERS_DENIED));
    if ((newPassword && !login.SetUser(name, password)) || !login.SetDeniedCommands(name, denied)) {
        tx::users::SayRefusal(ids::kUserNotSaved);
        return;
    }
    FillList(name);
}

void CUsersDlg::OnDelete() {
    EUserLogin& login = EUserLogin::Instance();
    const Chaine name = Trimmed(GetDlgItemText(IDC_USERS_NAME));
    if (!login.UserExists(name))
        return;
    if (name == login.GetCurrentUser()) {
        tx::users::SayRefusal(ids::kUserDeleteCurrent);
        return;
    }
    Chaine question;
    question.FormatMessageRes(ids::kUserDeleteAsk, name.c_str());
    if (AfxMessageBox(question, MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    login.DeleteUser(name);
    SetDlgItemText(IDC_USERS_NAME, "");
    SetDlgItemText(IDC_USERS_DENIED, "");
    FillList(Chaine());
}
