// Property sheets and pages. A sheet shows its pages as tabs (modal with OK, Cancel and Apply,
// or embedded as a child window), as a wizard (Back, Next, Finish; exterior pages with a
// watermark picture, interior pages under a header with title and subtitle) or, for the tree
// sheet, with a tree of page captions ("Parent::Child" nests a page under another). Pages are
// built from their dialog template when first shown.
#pragma once

#include "platform/ui/Controls.h"
#include "platform/ui/Dialog.h"

#include <string>
#include <vector>

class CPropertySheet;
class QTreeWidgetItem;

enum : DWORD {
    PSWIZB_BACK = 0x1,
    PSWIZB_NEXT = 0x2,
    PSWIZB_FINISH = 0x4,
    PSWIZB_DISABLEDFINISH = 0x8
};
enum : int {
    PSBTN_BACK = 0,
    PSBTN_NEXT = 1,
    PSBTN_FINISH = 2,
    PSBTN_OK = 3,
    PSBTN_APPLYNOW = 4,
    PSBTN_CANCEL = 5
};
enum : int { ID_WIZBACK = 12323, ID_WIZNEXT = 12324, ID_WIZFINISH = 12325 };

class CPropertyPage : public CDialog {
    DECLARE_DYNAMIC(CPropertyPage)
public:
    explicit CPropertyPage(UINT nIDTemplate = 0, UINT nIDCaption = 0, UINT nIDHeaderTitle = 0,
                           UINT nIDHeaderSubTitle = 0);

    virtual BOOL OnSetActive() { return TRUE; }
    // Leaving the page: its values must validate.
    virtual BOOL OnKillActive() { return UpdateData(TRUE); }
    virtual BOOL OnApply();
    virtual void OnReset() {}
    void OnOK() override {}
    void OnCancel() override { OnReset(); }
    // 0: the next page; -1: stay; else the template id of the page to show.
    virtual LRESULT OnWizardNext() { return 0; }
    virtual LRESULT OnWizardBack() { return 0; }
    virtual BOOL OnWizardFinish() { return TRUE; }
    void SetModified(BOOL bChanged = TRUE) { m_bModified = bChanged; }
    BOOL IsModified() const { return m_bModified; }
    CPropertySheet* GetSheet() const { return m_pSheet; }
    // Caption (Windows-1252): the one set, else the caption string, else the template's.
    std::string GetCaption() const;
    void SetCaption(const std::string& caption) { m_strCaption = caption; }

    std::string m_strHeaderTitle;    // wizard header, Windows-1252
    std::string m_strHeaderSubTitle; // wizard header, Windows-1252
    BOOL m_bHideHeader = FALSE;      // an exterior wizard page, shown with the watermark

protected:
    friend class CPropertySheet;
    // Builds the page's window inside the sheet.
    BOOL CreatePage(QWidget* parent);
    QWidget* CreateWidget(QWidget* parent) override;

    UINT m_nIDCaption;
    std::string m_strCaption;
    CPropertySheet* m_pSheet = nullptr;
    BOOL m_bModified = FALSE;
};

class CPropertySheet : public CWnd {
    DECLARE_DYNAMIC(CPropertySheet)
public:
    explicit CPropertySheet(UINT nIDCaption = 0, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
    CPropertySheet(const char* caption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
    ~CPropertySheet() override;

    void AddPage(CPropertyPage* pPage);
    // Puts the page at index `nPage` (clamped to the end); in a tree sheet it comes before
    // the items of the pages that follow it.
    void InsertPage(int nPage, CPropertyPage* pPage);
    void RemovePage(int nPage);
    // Shows the page's caption again in its tab or tree item (after SetCaption).
    void UpdatePageCaption(int nPage);
    int GetPageCount() const { return int(m_pages.size()); }
    CPropertyPage* GetPage(int nPage) const;
    CPropertyPage* GetActivePage() const { return GetPage(m_active); }
    int GetActiveIndex() const { return m_active; }
    int GetPageIndex(const CPropertyPage* pPage) const;
    BOOL SetActivePage(int nPage);
    BOOL SetActivePage(CPropertyPage* pPage) { return SetActivePage(GetPageIndex(pPage)); }

    void SetWizardMode() { m_layout = Layout::Wizard; }
    BOOL IsWizard() const { return m_layout == Layout::Wizard; }
    void SetWizardButtons(DWORD dwFlags);
    // Gives the Finish button `text` and hides Back and Next for good: the wizard can then only
    // be finished or cancelled.
    void SetFinishText(const char* text);
    DWORD GetWizardButtons() const { return m_wizardButtons; }
    // Bitmaps of the wizard: the watermark of exterior pages and the header picture.
    void SetWatermark(UINT bitmapId) { m_watermark = bitmapId; }
    void SetHeaderBitmap(UINT bitmapId) { m_headerBitmap = bitmapId; }
    BOOL PressButton(int nButton);
    void SetTitle(const char* title);

    virtual int DoModal();
    // Modeless, or embedded when dwStyle has WS_CHILD.
    virtual BOOL Create(CWnd* pParentWnd = nullptr, DWORD dwStyle = WS_CHILD | WS_VISIBLE,
                        DWORD dwExStyle = 0);
    CTabCtrl* GetTabControl();
    UINT GetCaptionId() const { return m_nIDCaption; }

protected:
    enum class Layout { Tabs, Wizard, Tree };
    Layout m_layout = Layout::Tabs;
    QWidget* CreateWidget(QWidget* parent) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void EndSheet(int result);

    CWnd* m_pParentWnd;
    UINT m_nIDCaption = 0;
    std::string m_caption;

private:
    void BuildPages();
    void BuildPage(int index);
    // The tree item of page `index`; nullptr when none (or no tree).
    QTreeWidgetItem* TreeItemOf(int index) const;
    void ShowPage(int index);
    void UpdateWizardHeader();
    bool Apply();

    std::vector<CPropertyPage*> m_pages;
    int m_active = -1;
    UINT m_initialPage;
    DWORD m_wizardButtons = PSWIZB_NEXT;
    UINT m_watermark = 0;
    UINT m_headerBitmap = 0;
    bool m_modal = false;
    int m_result = IDCANCEL;
    bool m_ended = false;
    void* m_loop = nullptr;
    CTabCtrl m_tabCtrl;
    struct Parts;
    Parts* m_parts = nullptr;
};

// The sheet with a tree of pages in place of tabs.
class CTreePropSheet : public CPropertySheet {
    DECLARE_DYNAMIC(CTreePropSheet)
public:
    explicit CTreePropSheet(UINT nIDCaption = 0, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
};
