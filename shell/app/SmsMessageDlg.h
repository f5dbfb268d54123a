// The text message the phone menu sends to one number: the user's provider (with its options),
// the number and the name it goes to, the text with its characters and the parts a network
// sends it in. While no provider is chosen, or the chosen one lacks its settings, the dialog
// says so under the text from the start. "Envoyer" hands the message to the SMS sender, which
// sends it away from the user's work; what is missing (a provider, its settings, a text, a
// mobile number) is said first and nothing is sent.
#pragma once

#include "shell/app/SmsRecipient.h"
#include "windows/frames/GDialog.h"
#include "windows/sms/SmsControls.h"

namespace tx::shell {

class SmsMessageDlg : public GDialog {
public:
    static constexpr UINT kTemplate = 28129;
    enum : UINT {
        kFournisseur = 28230,
        kOptions = 26169,
        kInfos = 28229,
        kNumero = 28236,
        kNom = 28237,
        kTexte = 28228,
        kCompte = 28238,
        kEtat = 28239,
    };

    explicit SmsMessageDlg(const SmsRecipient& recipient, CWnd* parent = nullptr);
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

    // What the counter shows for `text` sent with `encoding`.
    static Chaine CountText(const Chaine& text, ESMSEncoding encoding);

protected:
    void OnFournisseur();
    void OnOptions();
    void OnInfos();
    void OnTexte();
    DECLARE_MESSAGE_MAP()

private:
    // What the provider chosen still needs before anything can be sent; empty when nothing.
    Chaine ProviderMissing() const;
    // The refusal of what is missing for a sending; empty when the message may go.
    Chaine Missing(const ESMSRecipient& to, const Chaine& text) const;
    // The line under the text shows what the provider still needs.
    void ShowProviderState();

    SmsRecipient m_recipient;
    ESMSProviderComboBox m_providers;
    ESMSSettingsButton m_options;
};

} // namespace tx::shell
