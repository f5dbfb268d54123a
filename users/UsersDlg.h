// The administration of the program's users: the list of users; for the one chosen or typed,
// its password (typed twice; left empty, an existing user keeps its own) and the commands it
// may not use. The connected user cannot be removed.
#pragma once

#include "core/Chaine.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialog.h"

enum : UINT {
    IDD_USERS = 64340,
    IDC_USERS_LIST = 64341,
    IDC_USERS_NAME = 64343,
    IDC_USERS_PASSWORD = 64345,
    IDC_USERS_CONFIRM = 64347,
    IDC_USERS_DENIED = 64349,
    IDC_USERS_SAVE = 64350,
    IDC_USERS_DELETE = 64351
};

class CUsersDlg : public CDialog {
public:
    explicit CUsersDlg(CWnd* pParent = nullptr) : CDialog(IDD_USERS, pParent) {}

    void OnSelectUser();
    void OnSave();
    void OnDelete();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    DECLARE_MESSAGE_MAP()

private:
    void FillList(const Chaine& selected);
    void ClearPasswords();

    CListBox m_list;
};
