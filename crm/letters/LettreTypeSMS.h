// "Envoi de textes-type par SMS": the provider the letters are sent through, its options, and
// an optional date and time the sending is deferred to. OK needs a provider whose options are
// complete; it then gives the letter page a new storage for the provider, the provider, a copy
// of its settings and the deferred instant, for the letter run to fill and post.
#pragma once

#include "env/TimeStamp.h"
#include "windows/frames/GDialog.h"
#include "windows/sms/SmsControls.h"

class CLettreTypeDlg;

class CLettreTypeSMS : public GDialog {
    DECLARE_DYNAMIC(CLettreTypeSMS)
public:
    enum : UINT {
        kTemplate = 28124,
        kFournisseur = 28230,
        kOptions = 26169,
        kInfos = 28229,
        kDifferer = 54004,
        kDate = 26841,
        kHeure = 54027,
    };

    CLettreTypeSMS(CLettreTypeDlg& page, CWnd* parent = nullptr);

    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

protected:
    void OnFournisseur();
    void OnOptions();
    void OnInfos();
    DECLARE_MESSAGE_MAP()

private:
    CButton* DeferralBox() const;
    // The date and time pickers' instant, in the local time zone.
    ETimeStamp PickedInstant() const;

    CLettreTypeDlg& m_page;
    ESMSProviderComboBox m_providers;
    ESMSSettingsButton m_options;
};
