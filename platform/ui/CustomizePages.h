// The pages of the customisation sheet.
#pragma once

#include "platform/ui/CustomizeSheet.h"
#include "platform/ui/PropertySheet.h"

enum : UINT {
    IDD_CUSTOMIZE_COMMANDS = 64870,
    IDC_CUST_CATEGORIES = 64871,
    IDC_CUST_COMMANDS = 64872,
    IDC_CUST_TARGET_BAR = 64873,
    IDC_CUST_BAR_ENTRIES = 64874,
    IDC_CUST_ADD = 64875,
    IDC_CUST_REMOVE = 64876,
    IDC_CUST_UP = 64877,
    IDC_CUST_DOWN = 64878,
    IDC_CUST_MENU_NAME = 64910,
    IDC_CUST_MENU_ITEMS = 64911,
    IDC_CUST_MENU_ADD = 64912,
    IDC_CUST_MENU_REMOVE = 64913,
    IDD_CUSTOMIZE_TOOLBARS = 64880,
    IDC_CUST_BARS = 64881,
    IDC_CUST_BAR_SHOWN = 64882,
    IDC_CUST_BAR_RESET = 64883,
    IDD_CUSTOMIZE_KEYBOARD = 64890,
    IDC_KEY_CATEGORIES = 64891,
    IDC_KEY_COMMANDS = 64892,
    IDC_KEY_CURRENT = 64893,
    IDC_KEY_NEW = 64894,
    IDC_KEY_TAKEN = 64895,
    IDC_KEY_ASSIGN = 64896,
    IDC_KEY_REMOVE = 64897,
    IDC_KEY_RESET_ALL = 64898,
    IDD_CUSTOMIZE_OPTIONS = 64900,
    IDC_OPT_FULL_MENUS = 64901,
    IDC_OPT_AFTER_DELAY = 64902,
    IDC_OPT_RESET_USAGE = 64903,
    IDC_OPT_LARGE_ICONS = 64904,
    IDC_OPT_SCREEN_TIPS = 64905,
    IDC_OPT_TIP_KEYS = 64906,
};

// A page of the sheet: reaches the sheet's working copy.
class GCustomizePage : public CPropertyPage {
    DECLARE_DYNAMIC(GCustomizePage)
public:
    explicit GCustomizePage(UINT nIDTemplate) : CPropertyPage(nIDTemplate) {}

protected:
    GCustomizeSheet& Sheet() const { return *static_cast<GCustomizeSheet*>(GetSheet()); }
    tx::ui::CustomizeModel& Model() const { return Sheet().GetModel(); }
    // Fills `categories` with the sheet's categories; `commands` with those of the selection.
    void FillCategories(CListBox& categories, bool withMenus);
    const tx::ui::CommandCategory* SelectedCategory(const CListBox& categories,
                                                    bool withMenus) const;
    void FillItems(const CListBox& categories, CListBox& items, bool withMenus);
};

// The toolbars: shown or not, and back to their own buttons.
class GCustomizeToolbarsPage : public GCustomizePage {
    DECLARE_DYNAMIC(GCustomizeToolbarsPage)
public:
    GCustomizeToolbarsPage() : GCustomizePage(IDD_CUSTOMIZE_TOOLBARS) {}
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

protected:
    void OnBarChanged();
    void OnShown();
    void OnReset();
    DECLARE_MESSAGE_MAP()

private:
    tx::ui::CustomizeBar* SelectedBar() const;
    CListBox m_bars;
    CButton m_shown;
};

// The commands of each toolbar: added from a category, removed, moved; a menu of the user's on
// the bar is named and filled with commands here.
class GCustomizeCommandsPage : public GCustomizePage {
    DECLARE_DYNAMIC(GCustomizeCommandsPage)
public:
    GCustomizeCommandsPage() : GCustomizePage(IDD_CUSTOMIZE_COMMANDS) {}
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnSetActive() override;

protected:
    void OnCategoryChanged();
    void OnTargetChanged();
    void OnAdd();
    void OnRemove();
    void OnUp();
    void OnDown();
    void OnEntryChanged();
    void OnMenuRenamed();
    void OnMenuAdd();
    void OnMenuRemove();
    DECLARE_MESSAGE_MAP()

private:
    tx::ui::CustomizeBar* TargetBar() const;
    // The bar's selected entry when it is a menu of the user's, else null.
    tx::ui::ToolbarEntry* SelectedUserMenu() const;
    void FillEntries(int select);
    // The name and commands of the selected menu of the user's; empty and disabled without one.
    void FillMenu(int select);
    void Move(int by);
    CListBox m_categories;
    CListBox m_commands;
    CComboBox m_target;
    CListBox m_entries;
    CEdit m_menuName;
    CListBox m_menuItems;
};

// The keyboard shortcuts of the menu's commands.
class GCustomizeKeyboardPage : public GCustomizePage {
    DECLARE_DYNAMIC(GCustomizeKeyboardPage)
public:
    GCustomizeKeyboardPage() : GCustomizePage(IDD_CUSTOMIZE_KEYBOARD) {}
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

protected:
    void OnCategoryChanged();
    void OnCommandChanged();
    void OnKeyTyped();
    void OnAssign();
    void OnRemove();
    void OnResetAll();
    DECLARE_MESSAGE_MAP()

private:
    UINT SelectedCommand() const;
    // The key text as the shortcuts store it ("Ctrl+K"), empty when it is no shortcut.
    std::string TypedKeys() const;
    CListBox m_categories;
    CListBox m_commands;
    CListBox m_current;
    CEdit m_newKey;
    CStatic m_taken;
};

// The options of the menus and bars. Named "Personnaliser" so that the users' rights can name it.
class GCustomizeOptionsPage : public GCustomizePage {
    DECLARE_DYNAMIC(GCustomizeOptionsPage)
public:
    GCustomizeOptionsPage() : GCustomizePage(IDD_CUSTOMIZE_OPTIONS) {}
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

protected:
    void OnOption();
    void OnResetUsage();
    DECLARE_MESSAGE_MAP()

private:
    int m_fullMenus = 0;
    int m_afterDelay = 0;
    int m_largeIcons = 0;
    int m_screenTips = 0;
    int m_tipKeys = 0;
};
