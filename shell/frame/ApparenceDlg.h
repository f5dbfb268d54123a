// The skin of the interface: the skins found in the program's "Styles" folder (at any depth),
// then the colour schemes and font sizes of the one chosen. Each choice is laid over the
// interface at once and kept as the user's by the main frame; the dialog has no OK or Cancel.
#pragma once

#include "platform/ui/Controls.h"
#include "platform/ui/Dialog.h"
#include "shell/frame/ThemesIni.h"

#include <memory>
#include <string>
#include <vector>

class CApparenceDlg : public CDialog {
public:
    enum : UINT { kTemplate = 4769, kSkins = 1000, kColorSchemes = 1022, kSizes = 1023 };
    enum : UINT { kFilters = 27320 };

    explicit CApparenceDlg(CWnd* parent = nullptr);
    ~CApparenceDlg() override;

    BOOL OnInitDialog() override;
    CComboBox& Skins() { return m_skins; }
    CComboBox& ColorSchemes() { return m_colorSchemes; }
    CComboBox& Sizes() { return m_sizes; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnSelChangeAppearance();
    void OnSelChangeColorScheme();
    void OnSelChangeFontSize() { OnSelChangeColorScheme(); }
    void OnFilters();
    void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    struct ThemeFileInfo;
    // One variant of a skin, the item of the colour and size lists.
    struct ThemeInfo {
        tx::shell::ThemeVariant variant;
        const ThemeFileInfo* owner;
    };
    struct ThemeFileInfo {
        std::string path; // the skin's native folder, without trailing separator
        std::vector<ThemeInfo> variants;
    };

    void FillThemeList();
    // Both take native paths: the skins are read through the file system directly.
    void ScanThemeFolder(const std::string& folder, bool recursive);
    void LoadThemeFile(const std::string& folder, const std::string& iniPath);
    void SelectCurrentTheme();
    void ApplyTheme(int colorIndex, int sizeIndex);
    void FreeThemeList();
    const ThemeInfo* VariantAt(CComboBox& list, int index) const;

    CComboBox m_skins, m_colorSchemes, m_sizes;
    std::vector<std::unique_ptr<ThemeFileInfo>> m_themes;
    bool m_busy = false;
};
