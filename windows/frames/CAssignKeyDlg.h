// The key combination of a till shortcut: the user presses it, the dialog says which shortcut
// has it already and refuses the reserved combinations and those of another shortcut. The
// caller sets the current value, and on OK writes the one chosen.
#pragma once

#include "core/Chaine.h"
#include "platform/ui/HotKeyCtrl.h"
#include "tables/reference/CRaccourcis.h"
#include "windows/frames/GDialog.h"

namespace tx::windows {

class CAssignKeyDlg : public GDialog {
public:
    enum : UINT { kTemplate = 20508, kHotKey = 43069, kCurrentLabel = 43071, kCurrent = 43070 };
    // The kinds of shortcut whose keys may go without a modifier.
    static constexpr int kFirstBareKind = 29, kLastBareKind = 32;

    // `kind` 0 is an item's shortcut, `code` that item's code.
    CAssignKeyDlg(int kind, const Chaine& code, CWnd* parent);

    CHotKeyCtrl& HotKey() { return m_hotKeyCtrl; }

    // The combination: virtual key in bits 0-7, Shift 0x100, Ctrl 0x200, Alt 0x400, extended
    // key 0x800; 0 for none.
    DWORD m_dwHotKey = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;

private:
    void OnHotKeyChange();
    // True, after telling the user, when the combination is reserved or another's.
    bool Refused(DWORD value);

    int m_kind;
    Chaine m_code;
    CHotKeyCtrl m_hotKeyCtrl;
    CRaccourcis m_shortcuts;
};

} // namespace tx::windows
