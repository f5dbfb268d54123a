// The notice "Vérification des e-mails..." shown while the mailbox is read in the background:
// a small window over the others that takes neither the focus nor any click or key, and that
// goes away by itself when the reading posts it the end message.
#pragma once

#include "platform/ui/Dialog.h"

class CVerificationMailsDlg : public CDialog {
    DECLARE_DYNAMIC(CVerificationMailsDlg)
public:
    static constexpr UINT kTemplate = 4505;
    // Posted when the reading ends: the notice closes and deletes itself.
    static constexpr UINT kMsgFin = WM_USER + 100;

    // The notice on top of the other windows without taking the focus; nullptr when it could
    // not be made (the reading then goes on without it). It belongs to itself from then on.
    static CVerificationMailsDlg* Open();

    BOOL OnInitDialog() override;
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

protected:
    void PostNcDestroy() override;

private:
    CVerificationMailsDlg() = default;
};
