/*
 * Lists the skins found on disk and lays the chosen one over the interface. When the dialog opens,
 * the folder scan turns each usable Themes.ini into a ThemeFileInfo owned by m_themes, then the
 * skin in use is looked up and selected. Choosing a skin refills the colour and size lists, and a
 * choice in any list leads to ApplyTheme, which finds the matching variant, loads it and refreshes
 * the main frame. The lists carry raw pointers into m_themes, so they must be emptied whenever
 * that vector is.
 */
#include "shell/frame/ApparenceDlg.h"

#include "core/Cp1252.h"
#include "core/NativePath.h"
#include "platform/os/ProgramFolders.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/WinApp.h"
#include "shell/frame/ApparencesFilters.h"
#include "shell/frame/MainFrame.h"
#include "shell/frame/SkinManager.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

BEGIN_MESSAGE_MAP(CApparenceDlg, CDialog)
ON_CBN_SELCHANGE(CApparenceDlg::kSkins, OnSelChangeAppearance)
ON_CBN_SELCHANGE(CApparenceDlg::kColorSchemes, OnSelChangeColorScheme)
ON_CBN_SELCHANGE(CApparenceDlg::kSizes, OnSelChangeFontSize)
ON_BN_CLICKED(CApparenceDlg::kFilters, OnFilters)
ON_WM_DESTROY()
END_MESSAGE_MAP()

CApparenceDlg::CApparenceDlg(CWnd* parent) : CDialog(kTemplate, parent) {}

CApparenceDlg::~CApparenceDlg() = default;

void CApparenceDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, int(kSkins), m_skins);
    DDX_Control(pDX, int(kColorSchemes), m_colorSchemes);
    DDX_Control(pDX, int(kSizes), m_sizes);
}

BOOL CApparenceDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    FillThemeList();
    SelectCurrentTheme();
    return TRUE;
}

void CApparenceDlg::FillThemeList() {
    UpdateData(TRUE);
    FreeThemeList();
    // Skins are folders of style sheets: the system's own visual styles have no place here.
    ScanThemeFolder(tx::core::NativePath(tx::os::GetProgramFolder("Styles")), true);
}

// Goes depth first through the entries in name order; a folder may both hold a Themes.ini and
// contain further skin folders.
void CApparenceDlg::ScanThemeFolder(const std::string& folder, bool recursive) {
    const QDir dir(QString::fromStdString(folder));
    const QFileInfoList entries =
        dir.entryInfoList(QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo& entry : entries) {
        if (entry.isDir()) {
            if (recursive)
                ScanThemeFolder(entry.filePath().toStdString(), true);
        } else if (entry.fileName().compare("Themes.ini", Qt::CaseInsensitive) == 0) {
            LoadThemeFile(folder, entry.filePath().toStdString());
        }
    }
    // Runs at the end of every level of the recursion, so no skin is selected until
    // SelectCurrentTheme finds one.
    m_skins.SetCurSel(-1);
}

// An unreadable file, one that yields no variants or a folder without a usable name adds nothing
// to the list, so a listed skin has at least one variant.
void CApparenceDlg::LoadThemeFile(const std::string& folder, const std::string& iniPath) {
    QFile file(QString::fromStdString(iniPath));
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QByteArray text = file.readAll();
    // Created on the heap at once because each variant keeps a pointer to its owner. Moving the
    // unique_ptr into m_themes later leaves the object's address unchanged.
    auto skin = std::make_unique<ThemeFileInfo>();
    skin->path = QDir::cleanPath(QString::fromStdString(folder)).toStdString();
    for (tx::shell::ThemeVariant& variant :
         tx::shell::ParseThemesIni(std::string_view(text.constData(), size_t(text.size()))))
        skin->variants.push_back({std::move(variant), skin.get()});
    // A folder skin is named after its folder.
    const std::string name = tx::core::Utf8ToCp1252Lossy(
        QFileInfo(QString::fromStdString(skin->path)).fileName().toStdString());
    if (skin->variants.empty() || name.empty())
        return;
    // The item data goes to the index AddString returns, so the link between name and skin does
    // not rely on the order of m_themes.
    const int index = m_skins.AddString(name.c_str());
    m_skins.SetItemData(index, DWORD_PTR(skin.get()));
    m_themes.push_back(std::move(skin));
}

void CApparenceDlg::SelectCurrentTheme() {
    // While this is set, filling the lists does not apply a theme; without it, merely opening the
    // dialog would reload the skin with its first colour and size.
    m_busy = true;
    const ESkinManager& manager = ESkinManager::Instance();
    const QString current =
        QDir::cleanPath(QString::fromStdString(tx::core::NativePath(manager.GetResourcePath())));
    for (int i = 0; i < m_skins.GetCount(); ++i) {
        const auto* skin = reinterpret_cast<const ThemeFileInfo*>(m_skins.GetItemData(i));
        if (manager.GetResourcePath().IsEmpty() ||
            QString::fromStdString(skin->path).compare(current, Qt::CaseInsensitive) != 0)
            continue;
        m_skins.SetCurSel(i);
        OnSelChangeAppearance();
        // The ini file name identifies the variant in use, ignoring case; its colour and size then
        // replace the first entries selected by OnSelChangeAppearance.
        for (const ThemeInfo& info : skin->variants) {
            if (QString::fromStdString(info.variant.iniFileName)
                    .compare(QString::fromUtf8(manager.GetIniFileName().c_str()),
                             Qt::CaseInsensitive) != 0)
                continue;
            if (const int color =
                    m_colorSchemes.FindStringExact(-1, info.variant.colorScheme.c_str());
                color >= 0)
                m_colorSchemes.SetCurSel(color);
            if (const int size = m_sizes.FindStringExact(-1, info.variant.size.c_str()); size >= 0)
                m_sizes.SetCurSel(size);
        }
        break;
    }
    m_busy = false;
}

void CApparenceDlg::OnSelChangeAppearance() {
    m_colorSchemes.ResetContent();
    m_sizes.ResetContent();
    const int selected = m_skins.GetCurSel();
    if (selected < 0)
        return;
    const auto* skin = reinterpret_cast<const ThemeFileInfo*>(m_skins.GetItemData(selected));
    // Each colour and size is listed once and points to the first variant that has it. Variants
    // Blue/Normal, Blue/Large and Silver/Normal give the colours Blue and Silver and the sizes
    // Normal and Large. The pointers stay valid because variants is not changed after loading.
    for (const ThemeInfo& info : skin->variants) {
        if (m_colorSchemes.FindStringExact(-1, info.variant.colorScheme.c_str()) < 0)
            m_colorSchemes.SetItemData(m_colorSchemes.AddString(info.variant.colorScheme.c_str()),
                                       DWORD_PTR(&info));
        if (m_sizes.FindStringExact(-1, info.variant.size.c_str()) < 0)
            m_sizes.SetItemData(m_sizes.AddString(info.variant.size.c_str()), DWORD_PTR(&info));
    }
    m_colorSchemes.SetCurSel(0);
    m_sizes.SetCurSel(0);
    // Applies the first colour and size at once, unless SelectCurrentTheme is still restoring the
    // current choice.
    OnSelChangeColorScheme();
}

void CApparenceDlg::OnSelChangeColorScheme() {
    if (!m_busy)
        ApplyTheme(m_colorSchemes.GetCurSel(), m_sizes.GetCurSel());
}

// An index of -1, meaning no selection, gives null instead of reading item data.
const CApparenceDlg::ThemeInfo* CApparenceDlg::VariantAt(CComboBox& list, int index) const {
    return index >= 0 && index < list.GetCount()
               ? reinterpret_cast<const ThemeInfo*>(list.GetItemData(index))
               : nullptr;
}

void CApparenceDlg::ApplyTheme(int colorIndex, int sizeIndex) {
    UpdateData(TRUE);
    const ThemeInfo* color = VariantAt(m_colorSchemes, colorIndex);
    if (color == nullptr)
        return;
    const ThemeInfo* size = VariantAt(m_sizes, sizeIndex);
    const std::string& colorName = color->variant.colorScheme;
    const std::string sizeName = size != nullptr ? size->variant.size : std::string();
    // The colour's item may point to a variant of another size, so all variants of the skin are
    // searched for the pair. With Blue and Large chosen, the Blue item points to Blue/Normal and
    // the loop goes on to Blue/Large. An empty size name accepts the first variant of that colour;
    // if no pair matches, no skin is loaded, but the frame is still refreshed.
    for (const ThemeInfo& info : color->owner->variants)
        if (info.variant.colorScheme == colorName &&
            (sizeName.empty() || info.variant.size == sizeName)) {
            ESkinManager::Instance().LoadSkin(tx::core::NativeToProgramPath(color->owner->path),
                                              Chaine(info.variant.iniFileName.c_str()));
            break;
        }
    if (auto* frame = dynamic_cast<CMainFrame*>(AfxGetMainWnd()))
        frame->RefreshTheme();
    Invalidate();
}

void CApparenceDlg::OnFilters() {
    CApparencesFilters filters(nullptr);
    filters.DoModal();
}

// The lists are emptied before m_themes, so no item is left pointing to a destroyed skin or
// variant.
void CApparenceDlg::FreeThemeList() {
    m_skins.ResetContent();
    m_colorSchemes.ResetContent();
    m_sizes.ResetContent();
    m_themes.clear();
}

void CApparenceDlg::OnDestroy() {
    FreeThemeList();
    CWnd::OnDestroy();
}
