// The base of the program's dialogs: the help topic of the dialog's template on F1 and on the
// help command, and the end of a tracked command-bar popup menu noted for the application.
#pragma once

#include "platform/ui/Dialog.h"

class GDialog : public CDialog {
    DECLARE_DYNAMIC(GDialog)
public:
    explicit GDialog(UINT nIDTemplate, CWnd* pParent = nullptr);

    // Empty: derived dialogs call it first.
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    // The popup-menu flag is cleared: a dialog opened from a popup ends its tracking.
    BOOL OnInitDialog() override;

protected:
    void OnHelp();
    DECLARE_MESSAGE_MAP()
};
