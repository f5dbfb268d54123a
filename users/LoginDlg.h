// The login dialog: a user name and a password, accepted only when they match a declared user;
// a refused pair is said and the dialog stays for another try.
#pragma once

#include "core/Chaine.h"
#include "platform/ui/Dialog.h"

enum : UINT { IDD_LOGIN = 64310, IDC_LOGIN_USER = 64312, IDC_LOGIN_PASSWORD = 64314 };

class CLoginDlg : public CDialog {
public:
    explicit CLoginDlg(CWnd* pParent = nullptr) : CDialog(IDD_LOGIN, pParent) {}
    // The user who logged in, once the dialog ended with OK.
    const Chaine& GetUser() const { return m_user; }

protected:
    void OnOK() override;

private:
    Chaine m_user;
};
