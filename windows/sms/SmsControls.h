// The controls of the windows that choose how SMS are sent: the combo of the providers, the
// options button that edits the chosen provider's settings (and follows the combo), the link to
// the provider's information page, and the dialog of a provider's settings. The window holding
// them hands them their notifications (the combo's selection change, the buttons' clicks).
#pragma once

#include "platform/sms/SmsProviders.h"
#include "platform/ui/Controls.h"
#include "windows/frames/GDialog.h"

#include <string>
#include <vector>

class ESMSSettingsButton : public CButton {
public:
    // The settings of `provider` as saved for the user; none for a null provider (the button is
    // then disabled).
    void Init(const ESMSProvider* provider);
    const ESMSProvider* Provider() const { return m_provider; }
    const ESMSSettings& Settings() const { return m_settings; }
    // Every setting the provider needs has a value.
    bool IsComplete() const { return m_provider != nullptr && m_settings.IsComplete(*m_provider); }
    // The settings dialog; true when the user changed them (they are not saved here).
    bool Edit(CWnd* parent);

private:
    const ESMSProvider* m_provider = nullptr;
    ESMSSettings m_settings;
};

class ESMSProviderComboBox : public CComboBox {
public:
    // Fills the combo with the providers and selects `selected`, else the user's provider.
    void Init(const std::string& selected = {});
    // The selected provider; null when none is.
    const ESMSProvider* SelectedInfos() const;
    void AttachSettingsButton(ESMSSettingsButton* button);
    void AttachUrlInfos(CWnd* link);
    // The selection changed: the attached button and link follow it.
    void OnSelChange();
    // Opens the selected provider's information page.
    void OpenUrlInfos(CWnd* parent) const;

private:
    std::vector<std::string> m_ids;
    ESMSSettingsButton* m_button = nullptr;
    CWnd* m_link = nullptr;
};

// A provider's settings, one labelled field each (secrets masked).
class ESMSSettingsDlg : public GDialog {
public:
    static constexpr UINT kTemplate = 9146;
    static constexpr int kMaxSettings = 4;
    enum : UINT { kFirstLabel = 7720, kFirstValue = 7724 };

    ESMSSettingsDlg(const ESMSProvider& provider, const ESMSSettings& settings,
                    CWnd* parent = nullptr);
    BOOL OnInitDialog() override;
    void OnOK() override;
    const ESMSSettings& GetSettings() const { return m_settings; }

private:
    const ESMSProvider& m_provider;
    ESMSSettings m_settings;
};
