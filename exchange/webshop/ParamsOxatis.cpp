// The shop account's dialog.
#include "exchange/webshop/ParamsOxatis.h"

#include "resources/StringIds.h"

IMPLEMENT_DYNAMIC(CParamsOxatis, GDialog)

CParamsOxatis::CParamsOxatis(CWnd* parent) : GDialog(kTemplate, parent) {}

BOOL CParamsOxatis::OnInitDialog() {
    GDialog::OnInitDialog();
    SetDlgItemText(kIdentifiant, m_params.GetUser().c_str());
    SetDlgItemText(kMotDePasse, m_params.GetPassword().c_str());
    return TRUE;
}

void CParamsOxatis::OnOK() {
    const Chaine user(GetDlgItemText(kIdentifiant).c_str());
    const Chaine password(GetDlgItemText(kMotDePasse).c_str());
    GDialog::OnOK();
    m_params.SetUser(user);
    m_params.SetPassword(password);
    Chaine url;
    url.FormatRes(tx::res::ids::kOxaUrlModele, user.c_str());
    m_params.SetURL(url);
    m_params.Save();
}

int OpenParamsOxatis(CWnd* parent) {
    CParamsOxatis dialog(parent);
    return dialog.DoModal();
}
