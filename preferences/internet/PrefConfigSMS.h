// "Internet::SMS": the user's SMS provider and its settings, shown under the "Internet" node
// when SMS sending is installed. What the page shows is kept when the sheet's OK calls its OnOK;
// a page never shown keeps nothing.
#pragma once

#include "windows/frames/GResizablePage.h"
#include "windows/sms/SmsControls.h"

class CNewPrefConfigSMS : public GResizablePage {
    DECLARE_DYNAMIC(CNewPrefConfigSMS)
public:
    enum : UINT {
        IDD = 9147,
        kIcon = 28120,
        kFournisseur = 28230,
        kOptions = 26169,
        kInfos = 28229
    };

    CNewPrefConfigSMS();
    // The SMS library is installed with at least one provider.
    static bool HasProviders();

    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    // Keeps the chosen provider as the user's, with its settings; false when they could not be
    // written.
    void OnOK() override;
    bool IsSaved() const { return m_saved; }

    ESMSProviderComboBox& Providers() { return m_providers; }

protected:
    void OnFournisseur();
    void OnOptions();
    void OnInfos();
    DECLARE_MESSAGE_MAP()

private:
    ESMSProviderComboBox m_providers;
    ESMSSettingsButton m_options;
    bool m_saved = false;
};
