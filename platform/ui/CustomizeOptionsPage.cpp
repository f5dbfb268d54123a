// The customisation sheet's options page.
#include "platform/ui/CustomizePages.h"

#include "platform/ui/DataExchange.h"

#include <QWidget>

// Mirrors the options of the sheet's working copy in int members that the data exchange can tie to
// check boxes. One handler serves the five boxes: it rereads the whole page and writes every
// option back, so each click reaches the model at once.
IMPLEMENT_DYNAMIC(GCustomizeOptionsPage, GCustomizePage)

BEGIN_MESSAGE_MAP(GCustomizeOptionsPage, GCustomizePage)
ON_BN_CLICKED(IDC_OPT_FULL_MENUS, OnOption)
ON_BN_CLICKED(IDC_OPT_AFTER_DELAY, OnOption)
ON_BN_CLICKED(IDC_OPT_LARGE_ICONS, OnOption)
ON_BN_CLICKED(IDC_OPT_SCREEN_TIPS, OnOption)
ON_BN_CLICKED(IDC_OPT_TIP_KEYS, OnOption)
ON_BN_CLICKED(IDC_OPT_RESET_USAGE, OnResetUsage)
END_MESSAGE_MAP()

void GCustomizeOptionsPage::DoDataExchange(CDataExchange* pDX) {
    CPropertyPage::DoDataExchange(pDX);
    DDX_Check(pDX, IDC_OPT_FULL_MENUS, m_fullMenus);
    DDX_Check(pDX, IDC_OPT_AFTER_DELAY, m_afterDelay);
    DDX_Check(pDX, IDC_OPT_LARGE_ICONS, m_largeIcons);
    DDX_Check(pDX, IDC_OPT_SCREEN_TIPS, m_screenTips);
    DDX_Check(pDX, IDC_OPT_TIP_KEYS, m_tipKeys);
}

BOOL GCustomizeOptionsPage::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    // The users' rights name this page.
    GetWidget()->setObjectName("Personnaliser");
    const tx::ui::CustomizeOptions& options = Model().options;
    m_fullMenus = options.fullMenus;
    m_afterDelay = options.menusAfterDelay;
    m_largeIcons = options.largeIcons;
    m_screenTips = options.screenTips;
    m_tipKeys = options.tipKeys;
    // The boxes must be set before OnOption reads them back, or their initial state would
    // overwrite the model's options.
    UpdateData(FALSE);
    // Called here for the enabling of the two dependent boxes; the options it writes back are
    // those just loaded.
    OnOption();
    return TRUE;
}

void GCustomizeOptionsPage::OnOption() {
    UpdateData(TRUE);
    tx::ui::CustomizeOptions& options = Model().options;
    options.fullMenus = m_fullMenus != 0;
    options.menusAfterDelay = m_afterDelay != 0;
    options.largeIcons = m_largeIcons != 0;
    options.screenTips = m_screenTips != 0;
    options.tipKeys = m_tipKeys != 0;
    // The delay only matters for shortened menus; the shortcut only with tooltips.
    if (CWnd* delay = GetDlgItem(IDC_OPT_AFTER_DELAY))
        delay->EnableWindow(!options.fullMenus);
    if (CWnd* keys = GetDlgItem(IDC_OPT_TIP_KEYS))
        keys->EnableWindow(options.screenTips);
}

void GCustomizeOptionsPage::OnResetUsage() {
    // Only records the request in the model; no usage data is touched here, and nothing on this
    // page takes the request back.
    Model().resetUsage = true;
}
