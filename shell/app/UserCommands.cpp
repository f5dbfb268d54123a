// The users' commands: change of user, password, administration, default warehouse; what
// follows a change of user.
#include "documents/DocumentContext.h"
#include "dossier/AppContext.h"
#include "shell/app/DefaultWarehouse.h"
#include "shell/app/TarlenApp.h"
#include "tables/company/CConnexions.h"
#include "users/ChangePasswordDlg.h"
#include "users/LoginDlg.h"
#include "users/UserLogin.h"
#include "users/UsersDlg.h"

// The argument goes unused: the name is read again from EUserLogin. Calling this without a real
// change therefore only writes the same user once more and looks the warehouse up again.
void CTarlenApp::OnUserChanged(const Chaine&) {
    // The tables stamp their records (locks, history, connections) with this user.
    AppContext::Get().currentUser = EUserLogin::Instance().GetCurrentUser();
    DocumentContext::Get().currentUser = EUserLogin::Instance().GetCurrentUser();
    UpdateDefaultDepot();
}

void CTarlenApp::UpdateDefaultDepot() {
    m_szDepotDefaut =
        tx::shell::DefaultWarehouseOf(EUserLogin::Instance().GetCurrentUser(), m_bDossierOpen);
}

// Same lookup as UpdateDefaultDepot, but the dossier counts as open whatever m_bDossierOpen holds
// at that moment.
void CTarlenApp::LoadDepotUtilisateur() {
    m_szDepotDefaut = tx::shell::DefaultWarehouseOf(EUserLogin::Instance().GetCurrentUser(), true);
}

void CTarlenApp::OnChangeUser() {
    EUserLogin& login = EUserLogin::Instance();
    const Chaine previous = login.GetCurrentUser();
    CLoginDlg dialog;
    if (dialog.DoModal() == IDOK) {
        if (m_bDossierOpen) {
            // The dossier's connections follow the user of this workstation.
            CConnexions connexions;
            // The old connection is withdrawn while the previous user is still current, since the
            // tables stamp their records with the current user.
            connexions.UnregisterConnexion();
            login.SetCurrentUser(dialog.GetUser());
            // Set here because RegisterConnexion runs before OnUserChanged; otherwise the new
            // connection would be registered while AppContext still names the previous user.
            AppContext::Get().currentUser = dialog.GetUser();
            connexions.RegisterConnexion();
        } else {
            login.SetCurrentUser(dialog.GetUser());
        }
    }
    // Reached after a cancelled login too, where it refreshes both contexts with an unchanged
    // user.
    OnUserChanged(previous);
}

void CTarlenApp::OnChangePassword() {
    CChangePasswordDlg dialog(EUserLogin::Instance().GetCurrentUser());
    dialog.DoModal();
}

void CTarlenApp::OnUsersAdministration() {
    CUsersDlg dialog;
    dialog.DoModal();
}

void CTarlenApp::OnChooseDefaultDepot() {
    CChoixDepotParDefaut dialog(EUserLogin::Instance().GetCurrentUser(), m_szDepotDefaut);
    dialog.DoModal();
}
