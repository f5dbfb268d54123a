/*
 * Lets the user choose an SMS provider, set its options and write the text of the notices. The
 * caller fills m_provider, m_settings and m_text before DoModal and takes them back on IDOK. The
 * provider is held by its id and looked up again at each use, so an unknown id simply counts as no
 * provider: the buttons are greyed and OK is refused.
 */
#include "doclists/transfers/TransfertCommandeSMSDlg.h"

#include "core/AppServices.h"
#include "core/ResourceText.h"
#include "platform/os/ShellOpen.h"
#include "platform/sms/OutboxProvider.h"
#include "platform/ui/DataExchange.h"
#include "resources/StringIds.h"
#include "windows/sms/SmsControls.h"

IMPLEMENT_DYNAMIC(CTransfertCommandeSMSDlg, GDialog)

BEGIN_MESSAGE_MAP(CTransfertCommandeSMSDlg, GDialog)
ON_CBN_SELCHANGE(CTransfertCommandeSMSDlg::kFournisseur, OnFournisseur)
ON_BN_CLICKED(CTransfertCommandeSMSDlg::kOptions, OnOptions)
ON_BN_CLICKED(CTransfertCommandeSMSDlg::kInfos, OnInfos)
END_MESSAGE_MAP()

namespace ids = tx::res::ids;
using tx::core::ResourceText;

CTransfertCommandeSMSDlg::CTransfertCommandeSMSDlg(CWnd* parent) : GDialog(kTemplate, parent) {}

void CTransfertCommandeSMSDlg::DoDataExchange(CDataExchange* pDX) {
    GDialog::DoDataExchange(pDX);
    DDX_Control(pDX, kFournisseur, m_providers);
    DDX_Text(pDX, kTexte, m_text);
}

BOOL CTransfertCommandeSMSDlg::OnInitDialog() {
    GDialog::OnInitDialog();
    const auto providers = ESMSProvidersFile::Instance().Providers();
    for (size_t i = 0; i < providers.size(); ++i) {
        const int line = m_providers.AddString(providers[i]->DisplayName().c_str());
        // Each line carries its index in the providers' list, since a sorted combo box would not
        // keep the order of insertion.
        m_providers.SetItemData(line, DWORD_PTR(i));
        if (providers[i]->Id() == m_provider)
            m_providers.SetCurSel(line);
    }
    EnableButtons();
    return TRUE;
}

const ESMSProvider* CTransfertCommandeSMSDlg::Provider() const {
    return ESMSProvidersFile::Instance().Provider(m_provider);
}

void CTransfertCommandeSMSDlg::EnableButtons() {
    const ESMSProvider* provider = Provider();
    if (CWnd* options = GetDlgItem(int(kOptions)))
        options->EnableWindow(provider != nullptr ? TRUE : FALSE);
    if (CWnd* infos = GetDlgItem(int(kInfos)))
        infos->EnableWindow(provider != nullptr && !provider->InfoUrl().IsEmpty() ? TRUE : FALSE);
}

// The settings follow the chosen provider.
void CTransfertCommandeSMSDlg::OnFournisseur() {
    const int line = m_providers.GetCurSel();
    const auto providers = ESMSProvidersFile::Instance().Providers();
    // Without a selection the index is set to the list's size, which the next test turns into an
    // empty id.
    const size_t index = line >= 0 ? size_t(m_providers.GetItemData(line)) : providers.size();
    m_provider = index < providers.size() ? providers[index]->Id() : std::string();
    // The settings are rebuilt for the new provider, so m_provider must be changed first. Edits
    // held for the previous one are dropped.
    m_settings = ESMSSettings(Provider());
    EnableButtons();
}

// The outbox provider asks for its folder; the SMS library's providers for their settings.
void CTransfertCommandeSMSDlg::OnOptions() {
    const ESMSProvider* provider = Provider();
    if (!provider)
        return;
    if (provider->Id() == tx::sms::OutboxProvider::kId) {
        CSmsDossierDlg dialog(this);
        dialog.m_folder = m_settings.Get(tx::sms::OutboxProvider::kFolder);
        // A cancelled sub-dialog returns before the save and leaves m_settings and the default
        // provider as they were.
        if (dialog.DoModal() != IDOK)
            return;
        m_settings.Set(tx::sms::OutboxProvider::kFolder, dialog.m_folder);
    } else {
        ESMSSettingsDlg dialog(*provider, m_settings, this);
        if (dialog.DoModal() != IDOK)
            return;
        m_settings = dialog.GetSettings();
    }
    // Saved at once, together with the default provider: cancelling this dialog afterwards does
    // not undo it.
    m_settings.Save(*provider);
    ESMSSettingsFile::SetDefaultProvider(provider->Id());
}

void CTransfertCommandeSMSDlg::OnInfos() {
    if (const ESMSProvider* provider = Provider())
        ShellOpenProgramFile(provider->InfoUrl(), this);
}

// The tests run from provider to settings to text and only the first failure is shown. An empty
// refusal is what lets the dialog close.
void CTransfertCommandeSMSDlg::OnOK() {
    if (!UpdateData(TRUE))
        return;
    const ESMSProvider* provider = Provider();
    Chaine refusal;
    if (!provider)
        refusal = ResourceText(ids::kSmsChoisirFournisseur);
    else if (!m_settings.IsComplete(*provider))
        refusal =
            Chaine().FormatRes(ids::kSmsParametresFournisseur, provider->DisplayName().c_str());
    else if (m_text.IsEmpty())
        refusal = ResourceText(ids::kSmsSaisirTexte);
    if (!refusal.IsEmpty()) {
        TaskMessageBox(this, refusal, kTaskOk, nullptr, TaskIcon::Warning, 0);
        return;
    }
    EndDialog(IDOK);
}

void CSmsDossierDlg::DoDataExchange(CDataExchange* pDX) {
    GDialog::DoDataExchange(pDX);
    DDX_Text(pDX, kDossier, m_folder);
}
