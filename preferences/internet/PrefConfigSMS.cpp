/*
 * Lets the user choose an SMS provider and edit its settings, leaving most of the work to the
 * provider combo and the settings button. The two are linked in OnInitDialog, the click and
 * selection handlers pass straight on to them, and nothing is stored before OnOK.
 */
#include "preferences/internet/PrefConfigSMS.h"

#include "core/ResourceText.h"
#include "platform/sms/SmsLibrary.h"
#include "platform/ui/DataExchange.h"
#include "resources/StringIds.h"

IMPLEMENT_DYNAMIC(CNewPrefConfigSMS, GResizablePage)

BEGIN_MESSAGE_MAP(CNewPrefConfigSMS, GResizablePage)
ON_CBN_SELCHANGE(CNewPrefConfigSMS::kFournisseur, OnFournisseur)
ON_BN_CLICKED(CNewPrefConfigSMS::kOptions, OnOptions)
ON_BN_CLICKED(CNewPrefConfigSMS::kInfos, OnInfos)
END_MESSAGE_MAP()

CNewPrefConfigSMS::CNewPrefConfigSMS() : GResizablePage(IDD, 0) {
    // "::" puts the page under the "Internet" node of the tree.
    const Chaine title = tx::core::ResourceText(tx::res::ids::kBarInternet) +
                         "::" + tx::core::ResourceText(tx::res::ids::kPrefSms);
    SetCaption(title.c_str());
}

bool CNewPrefConfigSMS::HasProviders() {
    return tx::sms::Installed();
}

void CNewPrefConfigSMS::DoDataExchange(CDataExchange* pDX) {
    GResizablePage::DoDataExchange(pDX);
    DDX_Control(pDX, kFournisseur, m_providers);
    DDX_Control(pDX, kOptions, m_options);
}

BOOL CNewPrefConfigSMS::OnInitDialog() {
    GResizablePage::OnInitDialog();
    // The base call must come first: its data exchange attaches m_providers and m_options to their
    // controls.
    m_providers.Init();
    m_providers.AttachSettingsButton(&m_options);
    m_providers.AttachUrlInfos(GetDlgItem(int(kInfos)));
    return TRUE;
}

void CNewPrefConfigSMS::OnFournisseur() {
    m_providers.OnSelChange();
}

void CNewPrefConfigSMS::OnOptions() {
    m_options.Edit(this);
}

void CNewPrefConfigSMS::OnInfos() {
    m_providers.OpenUrlInfos(this);
}

void CNewPrefConfigSMS::OnOK() {
    const ESMSProvider* provider = m_providers.SelectedInfos();
    if (provider == nullptr)
        return;
    // The choice of provider is stored before its settings, and m_saved reports on the settings
    // alone. Without a selected provider neither is stored and m_saved keeps its value.
    ESMSSettingsFile::SetDefaultProvider(provider->Id());
    m_saved = m_options.Settings().Save(*provider);
}
