// The tab control of the command-bar toolkit: a strip of tabs, each holding one window (a view
// or a page) shown under it while its tab is selected, the strip on any side of the control.
// When the user picks another tab the control tells its parent (WM_NOTIFY, TCN_SELCHANGE, the
// control's id); a selection the program sets is not announced.
#pragma once

#include "platform/ui/Wnd.h"

#include <string>

class CXTPTabControl : public CWnd {
    DECLARE_DYNAMIC(CXTPTabControl)
public:
    // Sides of the strip, as the toolkit numbers them.
    enum Position { kTop = 0, kLeft = 1, kBottom = 2, kRight = 3 };

    // Adds a tab showing `page` (a child window of this control) at `index` (-1: at the end);
    // the index of the new tab, -1 without a window.
    int InsertItem(int index, const char* caption, CWnd* page);
    int GetItemCount() const;
    // The window the tab shows, or nullptr.
    CWnd* GetItemWnd(int index) const;
    std::string GetItemCaption(int index) const;
    int FindItem(const CWnd* page) const;
    // The selected tab, -1 for none.
    int GetCurSel() const;
    // Selects a tab without telling the parent; false for an index that names no enabled tab.
    bool SetCurSel(int index);
    // A disabled tab stays in the strip and cannot be selected.
    void EnableItem(int index, bool enable);
    bool IsItemEnabled(int index) const;
    // One of Position; any other value is ignored.
    void SetPosition(int position);
    int GetPosition() const { return m_position; }

protected:
    QWidget* CreateWidget(QWidget* parent) override;

private:
    int m_position = kTop;
};
