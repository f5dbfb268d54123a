/*
 * Runs the dialog that writes one text message and hands it to the asynchronous SMS sender. The
 * provider list and its options button hold the choice of provider and its settings; a change of
 * either refreshes the state line, and a change of provider or text recounts the message.
 * ProviderMissing feeds both that state line and Missing, so the line and the refusal in OnOK say
 * the same thing.
 */
#include "shell/app/SmsMessageDlg.h"

#include "core/AppServices.h"
#include "core/Guid.h"
#include "core/ResourceText.h"
#include "platform/sms/SmsSender.h"
#include "platform/ui/DataExchange.h"
#include "resources/StringIds.h"

namespace tx::shell {

namespace ids = tx::res::ids;
using tx::core::ResourceText;

BEGIN_MESSAGE_MAP(SmsMessageDlg, GDialog)
ON_CBN_SELCHANGE(SmsMessageDlg::kFournisseur, OnFournisseur)
ON_BN_CLICKED(SmsMessageDlg::kOptions, OnOptions)
ON_BN_CLICKED(SmsMessageDlg::kInfos, OnInfos)
ON_EN_CHANGE(SmsMessageDlg::kTexte, OnTexte)
END_MESSAGE_MAP()

SmsMessageDlg::SmsMessageDlg(const SmsRecipient& recipient, CWnd* parent)
    : GDialog(kTemplate, parent), m_recipient(recipient) {}

Chaine SmsMessageDlg::CountText(const Chaine& text, ESMSEncoding encoding) {
    return Chaine().FormatRes(ids::kSmsCompteCaracteres, text.GetLength(),
                              ESMSText(text).SMSCount(encoding));
}

void SmsMessageDlg::DoDataExchange(CDataExchange* pDX) {
    GDialog::DoDataExchange(pDX);
    DDX_Control(pDX, kFournisseur, m_providers);
    DDX_Control(pDX, kOptions, m_options);
}

BOOL SmsMessageDlg::OnInitDialog() {
    GDialog::OnInitDialog();
    m_providers.Init();
    m_providers.AttachSettingsButton(&m_options);
    m_providers.AttachUrlInfos(GetDlgItem(int(kInfos)));
    SetDlgItemText(kNumero, m_recipient.number.c_str());
    SetDlgItemDataText(kNom, m_recipient.name.c_str());
    // The state and the counter are filled once by hand, so that they are right before the user
    // has changed anything.
    ShowProviderState();
    OnTexte();
    if (CWnd* texte = GetDlgItem(int(kTexte)))
        texte->SetFocus();
    // FALSE tells the dialog that the focus is already set; TRUE would move it to the first
    // control.
    return FALSE;
}

void SmsMessageDlg::OnFournisseur() {
    m_providers.OnSelChange();
    ShowProviderState();
    OnTexte();
}

// Settings changed here are the user's from now on, with the provider they belong to.
void SmsMessageDlg::OnOptions() {
    // Without a provider there is nothing to attach settings to, and a cancelled edit leaves the
    // saved settings and the default provider alone.
    const ESMSProvider* provider = m_providers.SelectedInfos();
    if (provider == nullptr || !m_options.Edit(this))
        return;
    m_options.Settings().Save(*provider);
    ESMSSettingsFile::SetDefaultProvider(provider->Id());
    ShowProviderState();
}

void SmsMessageDlg::ShowProviderState() {
    SetDlgItemText(kEtat, ProviderMissing().c_str());
}

void SmsMessageDlg::OnInfos() {
    m_providers.OpenUrlInfos(this);
}

void SmsMessageDlg::OnTexte() {
    // Before a provider is chosen the count assumes the GSM 7-bit encoding; choosing one recounts
    // with its own.
    const ESMSProvider* provider = m_providers.SelectedInfos();
    const Chaine text(GetDlgItemText(int(kTexte)).c_str());
    SetDlgItemText(kCompte,
                   CountText(text, provider ? provider->Encoding() : ESMSEncoding::Gsm7).c_str());
}

Chaine SmsMessageDlg::ProviderMissing() const {
    const ESMSProvider* provider = m_providers.SelectedInfos();
    if (provider == nullptr)
        return ResourceText(ids::kSmsChoisirFournisseur);
    if (!m_options.IsComplete())
        return Chaine().FormatRes(ids::kSmsParametresFournisseur, provider->DisplayName().c_str());
    return {};
}

// Reports the first thing missing, in the order provider, settings, text, number, so the user sees
// one message at a time.
Chaine SmsMessageDlg::Missing(const ESMSRecipient& to, const Chaine& text) const {
    if (Chaine provider = ProviderMissing(); !provider.IsEmpty())
        return provider;
    if (text.IsEmpty())
        return ResourceText(ids::kSmsSaisirTexte);
    if (!to.IsValid()) {
        // Quotes the number as it stands in the field, not as the recipient object parsed it.
        return Chaine().FormatRes(ids::kSmsNumeroInvalide, GetDlgItemText(int(kNumero)).c_str());
    }
    return {};
}

// The dialog closes only at the last line: a refusal or a failed start returns earlier and leaves
// the text on screen for another try.
void SmsMessageDlg::OnOK() {
    const Chaine number(GetDlgItemText(int(kNumero)).c_str());
    const Chaine text(GetDlgItemText(int(kTexte)).c_str());
    const ESMSRecipient to(number, m_recipient.countryCode, m_recipient.name);
    if (const Chaine refusal = Missing(to, text); !refusal.IsEmpty()) {
        TaskMessageBox(this, refusal, kTaskOk, nullptr, TaskIcon::Warning, 0);
        return;
    }
    ESMS sms;
    sms.text = ESMSText(text);
    sms.recipients.Add(to);
    // Missing has refused an absent provider above, so the selection is not null here.
    const ESMSProvider& provider = *m_providers.SelectedInfos();
    const std::shared_ptr<ESendSMSAsync> sender = ESendSMSAsync::Alloc(EGuid::NewGuid());
    sender->Add(provider.Id(), m_options.Settings(), {sms});
    if (!sender->Start()) {
        TaskMessageBox(this, Chaine().FormatRes(ids::kSmsEnvoiImpossible, provider.Id().c_str()),
                       kTaskOk, nullptr, TaskIcon::Error, 0);
        return;
    }
    EndDialog(IDOK);
}

} // namespace tx::shell
