// The preferences' pages of the program's internet services under the "Internet" node: the
// account of the online backup and the identification of the online report service. A page
// reads its account when first shown and keeps it when the sheet's OK calls its OnOK; a page
// never shown has no window and keeps nothing.
#pragma once

#include "platform/os/ServiceAccounts.h"
#include "windows/frames/GResizablePage.h"

// The service's address, the user's identifier and password.
class CPrefConfigAccount : public GResizablePage {
    DECLARE_DYNAMIC(CPrefConfigAccount)
public:
    enum : UINT { IDD = 9149, kServeur = 7730, kIdentifiant = 7731, kMotDePasse = 7732 };

    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    // Keeps what the page shows in the services' file.
    void OnOK() override;

protected:
    // `caption`: the page's name under the "Internet" node (a string id).
    CPrefConfigAccount(tx::os::InternetService service, UINT caption);
    // Keeps what the page shows; false, the user told, when it could not be kept.
    bool SaveAccount();

private:
    tx::os::InternetService m_service;
    UINT m_caption;
    Chaine m_serveur;
    Chaine m_identifiant;
    Chaine m_motDePasse;
};

class CNewPrefConfigINetSave : public CPrefConfigAccount {
    DECLARE_DYNAMIC(CNewPrefConfigINetSave)
public:
    enum : UINT { kCaption = 4627 };
    CNewPrefConfigINetSave();
};

// The online report service's page applies its values, then ends as any page.
class CNewPrefConfigKSV : public CPrefConfigAccount {
    DECLARE_DYNAMIC(CNewPrefConfigKSV)
public:
    enum : UINT { kCaption = 103 };
    CNewPrefConfigKSV();
    BOOL OnApply() override;
    void OnOK() override;
};
