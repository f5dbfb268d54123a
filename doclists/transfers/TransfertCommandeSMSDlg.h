// "SMS": the provider that sends the delivery notices, its options and the text put before the
// list of each customer's orders. OK needs a provider, complete settings and a text. The
// options of the outbox provider are its folder, kept per user with the provider as the
// user's own.
#pragma once

#include "platform/sms/SmsProviders.h"
#include "platform/ui/Controls.h"
#include "windows/frames/GDialog.h"

#include <string>

class CTransfertCommandeSMSDlg : public GDialog {
    DECLARE_DYNAMIC(CTransfertCommandeSMSDlg)
public:
    static constexpr UINT kTemplate = 28121;
    enum : UINT { kFournisseur = 28230, kOptions = 26169, kInfos = 28229, kTexte = 28228 };

    explicit CTransfertCommandeSMSDlg(CWnd* parent = nullptr);

    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

    std::string m_provider;
    ESMSSettings m_settings;
    Chaine m_text;

protected:
    void OnFournisseur();
    void OnOptions();
    void OnInfos();
    DECLARE_MESSAGE_MAP()

private:
    const ESMSProvider* Provider() const;
    void EnableButtons();

    CComboBox m_providers;
};

// The outbox folder of the provider that writes the messages into one.
class CSmsDossierDlg : public GDialog {
public:
    static constexpr UINT kTemplate = 28123;
    enum : UINT { kDossier = 28228 };
    explicit CSmsDossierDlg(CWnd* parent = nullptr) : GDialog(kTemplate, parent) {}
    void DoDataExchange(CDataExchange* pDX) override;
    Chaine m_folder;
};
