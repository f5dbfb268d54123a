/*
 * Shares one account page between two services: the base class reads, exchanges and writes the
 * account of the service given at construction, and the derived pages supply that service and a
 * caption. The members hold the values between the controls and the stored account.
 */
#include "preferences/internet/PrefServices.h"

#include "core/ResourceText.h"
#include "platform/ui/DataExchange.h"
#include "preferences/internet/PrefInternet.h"
#include "resources/StringIds.h"

IMPLEMENT_DYNAMIC(CPrefConfigAccount, GResizablePage)
IMPLEMENT_DYNAMIC(CNewPrefConfigINetSave, CPrefConfigAccount)
IMPLEMENT_DYNAMIC(CNewPrefConfigKSV, CPrefConfigAccount)

CPrefConfigAccount::CPrefConfigAccount(tx::os::InternetService service, UINT caption)
    : GResizablePage(IDD, 0), m_service(service), m_caption(caption) {
    SetCaption(InternetPageCaption(caption).c_str());
}

BOOL CPrefConfigAccount::OnInitDialog() {
    // The members are filled before the base call so that the dialog's first exchange has values
    // to show.
    const tx::os::ServiceAccount account = tx::os::ReadServiceAccount(m_service);
    m_serveur = account.server;
    m_identifiant = account.user;
    m_motDePasse = account.password;
    return GResizablePage::OnInitDialog();
}

void CPrefConfigAccount::DoDataExchange(CDataExchange* pDX) {
    GResizablePage::DoDataExchange(pDX);
    DDX_Text(pDX, kServeur, m_serveur);
    DDX_Text(pDX, kIdentifiant, m_identifiant);
    DDX_Text(pDX, kMotDePasse, m_motDePasse);
}

// False also covers a page without a window and a refused exchange; the message here is for a
// failed write.
bool CPrefConfigAccount::SaveAccount() {
    if (!IsWindow() || !UpdateData(TRUE))
        return false;
    const tx::os::ServiceAccount account{m_serveur, m_identifiant, m_motDePasse};
    if (tx::os::WriteServiceAccount(m_service, account))
        return true;
    ReportUnsavedSettings(this, m_caption);
    return false;
}

void CPrefConfigAccount::OnOK() {
    SaveAccount();
}

CNewPrefConfigINetSave::CNewPrefConfigINetSave()
    : CPrefConfigAccount(tx::os::InternetService::OnlineBackup, kCaption) {}

CNewPrefConfigKSV::CNewPrefConfigKSV()
    : CPrefConfigAccount(tx::os::InternetService::ReportService, kCaption) {}

BOOL CNewPrefConfigKSV::OnApply() {
    return SaveAccount();
}

// Goes on to GResizablePage's OnOK, not CPrefConfigAccount's, which would write the account a
// second time.
void CNewPrefConfigKSV::OnOK() {
    OnApply();
    GResizablePage::OnOK();
}
