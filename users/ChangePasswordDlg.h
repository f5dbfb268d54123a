// The current user's new password: the present one first, then the new one twice.
#pragma once

#include "core/Chaine.h"
#include "platform/ui/Dialog.h"

#include <cstdint>

enum : UINT {
    IDD_CHANGE_PASSWORD = 64330,
    IDC_PASSWORD_OLD = 64332,
    IDC_PASSWORD_NEW = 64334,
    IDC_PASSWORD_CONFIRM = 64336
};

class CChangePasswordDlg : public CDialog {
public:
    explicit CChangePasswordDlg(const Chaine& user, CWnd* pParent = nullptr)
        : CDialog(IDD_CHANGE_PASSWORD, pParent), m_user(user) {}

protected:
    void OnOK() override;

private:
    Chaine m_user;
};

// The refusal to say of a new password and its confirmation, 0 when they are acceptable.
uint32_t CheckNewPassword(const Chaine& password, const Chaine& confirmation);
