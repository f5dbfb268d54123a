/*
 * Keeps a provider combo, its settings button and its information link in step, and edits a
 * provider's settings in a dialog. OnSelChange is the centre: it looks up the selected provider
 * and passes it, or null, on to the attached controls. Init and both Attach methods call it as
 * well, so filling and attaching may come in either order. Edits travel by copy, from the button
 * to the dialog and back on OK.
 */
#include "windows/sms/SmsControls.h"

#include "platform/os/ShellOpen.h"

#include <QLineEdit>

#include <algorithm>

void ESMSSettingsButton::Init(const ESMSProvider* provider) {
    m_provider = provider;
    // Rebuilding the settings drops edits held only in the button, even if the same provider is
    // selected again.
    m_settings = ESMSSettings(provider);
    EnableWindow(provider != nullptr ? TRUE : FALSE);
}

bool ESMSSettingsButton::Edit(CWnd* parent) {
    if (m_provider == nullptr)
        return false;
    ESMSSettingsDlg dialog(*m_provider, m_settings, parent);
    // Cancel leaves m_settings untouched; OK gives true even when no value differs.
    if (dialog.DoModal() != IDOK)
        return false;
    m_settings = dialog.GetSettings();
    return true;
}

void ESMSProviderComboBox::Init(const std::string& selected) {
    ResetContent();
    m_ids.clear();
    const std::string chosen = selected.empty() ? ESMSSettingsFile::DefaultProvider() : selected;
    int chosenLine = -1;
    for (const ESMSProvider* provider : ESMSProvidersFile::Instance().Providers()) {
        const int line = AddString(provider->DisplayName().c_str());
        // The line's data is its index in m_ids, which SelectedInfos uses to get from the line to
        // the provider's id.
        SetItemData(line, DWORD_PTR(m_ids.size()));
        m_ids.push_back(provider->Id());
        if (provider->Id() == chosen)
            chosenLine = line;
    }
    // No provider is taken for the user unless it is theirs.
    SetCurSel(chosenLine);
    // In Windows, SetCurSel sends no selection-change notice, so the attached controls are updated
    // by hand.
    OnSelChange();
}

const ESMSProvider* ESMSProviderComboBox::SelectedInfos() const {
    const int line = GetCurSel();
    if (line < 0)
        return nullptr;
    const size_t index = size_t(GetItemData(line));
    // The provider is looked up again by id on each call; an index outside m_ids gives null.
    return index < m_ids.size() ? ESMSProvidersFile::Instance().Provider(m_ids[index]) : nullptr;
}

void ESMSProviderComboBox::AttachSettingsButton(ESMSSettingsButton* button) {
    m_button = button;
    OnSelChange();
}

void ESMSProviderComboBox::AttachUrlInfos(CWnd* link) {
    m_link = link;
    OnSelChange();
}

void ESMSProviderComboBox::OnSelChange() {
    const ESMSProvider* provider = SelectedInfos();
    if (m_button != nullptr)
        m_button->Init(provider);
    if (m_link != nullptr)
        m_link->EnableWindow(provider != nullptr && !provider->InfoUrl().IsEmpty() ? TRUE : FALSE);
}

void ESMSProviderComboBox::OpenUrlInfos(CWnd* parent) const {
    const ESMSProvider* provider = SelectedInfos();
    if (provider != nullptr && !provider->InfoUrl().IsEmpty())
        ShellOpenProgramFile(provider->InfoUrl(), parent);
}

// The provider is held by reference and must outlive the dialog, while the settings are copied, so
// edits stay private until GetSettings is read.
ESMSSettingsDlg::ESMSSettingsDlg(const ESMSProvider& provider, const ESMSSettings& settings,
                                 CWnd* parent)
    : GDialog(kTemplate, parent), m_provider(provider), m_settings(settings) {}

BOOL ESMSSettingsDlg::OnInitDialog() {
    GDialog::OnInitDialog();
    SetWindowText(m_provider.DisplayName().c_str());
    const std::vector<std::string> names = m_provider.SettingNames();
    for (int i = 0; i < kMaxSettings; ++i) {
        // Row 1 uses label 7721 and value 7725. The labels take 7720 to 7723 and the values start
        // at 7724, so a fifth row would make the ids overlap.
        CWnd* label = GetDlgItem(int(kFirstLabel) + i);
        CWnd* value = GetDlgItem(int(kFirstValue) + i);
        if (label == nullptr || value == nullptr)
            continue;
        // With two names, rows 0 and 1 are shown and rows 2 and 3 hidden; names past the fourth
        // get no field.
        const bool shown = size_t(i) < names.size();
        label->ShowWindow(shown ? SW_SHOW : SW_HIDE);
        value->ShowWindow(shown ? SW_SHOW : SW_HIDE);
        if (!shown)
            continue;
        label->SetWindowText((names[size_t(i)] + " :").c_str());
        value->SetWindowText(m_settings.Get(names[size_t(i)]).c_str());
        if (auto* edit = qobject_cast<QLineEdit*>(value->GetWidget());
            edit != nullptr && m_provider.IsSecret(names[size_t(i)]))
            edit->setEchoMode(QLineEdit::Password);
    }
    return TRUE;
}

void ESMSSettingsDlg::OnOK() {
    const std::vector<std::string> names = m_provider.SettingNames();
    // Stops at the rows that were shown, so a setting without a field keeps its earlier value.
    const size_t shown = std::min(names.size(), size_t(kMaxSettings));
    for (size_t i = 0; i < shown; ++i)
        if (CWnd* value = GetDlgItem(int(kFirstValue) + int(i)))
            m_settings.Set(names[i], Chaine(value->GetWindowText().c_str()));
    EndDialog(IDOK);
}
