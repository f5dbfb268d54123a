// The preferences' "Internet" node and the pages of the program's internet proxies under it.
// A proxy page reads its proxy when first shown and keeps it when the sheet's OK calls its OnOK;
// a page never shown has no window and keeps nothing.
#pragma once

#include "platform/os/ProxySettings.h"
#include "windows/frames/GResizablePage.h"

// The caption of a page under the "Internet" node: "Internet::<name of string `name`>".
Chaine InternetPageCaption(UINT name);
// Tells the user that the settings of the page named by string `name` could not be kept.
void ReportUnsavedSettings(CWnd* page, UINT name);

class CNewPrefInternet : public GResizablePage {
    DECLARE_DYNAMIC(CNewPrefInternet)
public:
    enum : UINT { IDD = 4637 };
    CNewPrefInternet() : GResizablePage(IDD, 0) {}
};

// A proxy of one protocol: whether it is used, its server and port, and its account.
class CPrefConfigProxy : public GResizablePage {
    DECLARE_DYNAMIC(CPrefConfigProxy)
public:
    enum : UINT {
        IDD = 7455,
        kUtiliser = 7405,
        kServeur = 7406,
        kPort = 7407,
        kUtilisateur = 7408,
        kMotDePasse = 7409
    };

    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    // Keeps what the page shows in the proxy file; the user is told when it could not.
    void OnOK() override;
    void OnUtiliser();

protected:
    // `caption`: the page's name under the "Internet" node (a string id).
    CPrefConfigProxy(tx::os::ProxyProtocol protocol, UINT caption);
    DECLARE_MESSAGE_MAP()

private:
    void EnableProxyFields();

    tx::os::ProxyProtocol m_protocol;
    UINT m_caption;
    int m_utiliser = 0;
    Chaine m_serveur;
    int m_port = 0;
    Chaine m_utilisateur;
    Chaine m_motDePasse;
};

class CNewPrefConfigProxyHTTP : public CPrefConfigProxy {
    DECLARE_DYNAMIC(CNewPrefConfigProxyHTTP)
public:
    CNewPrefConfigProxyHTTP();
};

class CNewPrefConfigProxyFTP : public CPrefConfigProxy {
    DECLARE_DYNAMIC(CNewPrefConfigProxyFTP)
public:
    CNewPrefConfigProxyFTP();
};
