// The current user's default warehouse: new documents take it. With several warehouses each
// user's choice is kept in the dossier (the company's default warehouse for a user who has
// none); with one, it is always the company's. The dialog lets the user choose.
#pragma once

#include "core/Chaine.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialog.h"

namespace tx::shell {

// The default warehouse code (at most 5 characters) of `user` in the open dossier; empty
// without a dossier.
Chaine DefaultWarehouseOf(const Chaine& user, bool dossierOpen);

} // namespace tx::shell

enum : UINT {
    IDD_DEFAULT_WAREHOUSE = 28125,
    IDC_DEFAULT_WAREHOUSE_USER = 28233,
    IDC_DEFAULT_WAREHOUSE = 26241
};

class CChoixDepotParDefaut : public CDialog {
public:
    // `cache` is the application's copy of the user's default warehouse, updated on OK.
    CChoixDepotParDefaut(const Chaine& user, Chaine& cache, CWnd* pParent = nullptr)
        : CDialog(IDD_DEFAULT_WAREHOUSE, pParent), m_user(user), m_cache(cache) {}

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    Chaine m_user;
    Chaine& m_cache;
    CComboBox m_combo;
};
