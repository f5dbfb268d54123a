// The phone menu of the telephone, fax and mobile buttons of the cards and of the commands of
// the list and contact windows: call the recipient's number or text it, through the phone
// service. Built on the stack for one command, with its own copy of the recipient.
#pragma once

#include "platform/ui/UiTypes.h"
#include "shell/app/PhoneService.h"
#include "shell/app/SmsRecipient.h"

class CMenu;
class CWnd;

namespace tx::shell {

class PhoneButtonAction {
public:
    PhoneButtonAction(const SmsRecipient& recipient, PhoneService* service);

    // The entries' commands in the menu.
    static constexpr UINT kCall = 1, kSendSms = 2;
    // Adds the call and text entries, each naming the number; they are enabled only when
    // there is a service and a number to hand it.
    void FillMenu(CMenu& menu) const;
    // Hands the recipient to the service as the chosen entry says (0: nothing chosen).
    void Choose(UINT command) const;

    // Shows the menu at a screen point over `window` (null: no owner) until it closes, then
    // does what was chosen.
    void ShowMenuAt(CPoint point, CWnd* window) const;
    // `cursor` is where the mouse was when the command came.
    void ShowForButton(CWnd& button, CPoint cursor) const;
    void ShowForWindow(CWnd* window, CPoint cursor) const;

private:
    SmsRecipient m_recipient;
    PhoneService* m_service;
};

// Where the menu opens: at the cursor when it lies on the button or window; otherwise the
// command came from the keyboard, and the menu opens at the button's top-left corner or the
// window's centre (a window that is not given leaves the cursor as it is).
CPoint PhoneMenuPointForButton(CPoint cursor, const CRect& button);
CPoint PhoneMenuPointForWindow(CPoint cursor, const CRect* window);

} // namespace tx::shell
