/*
 * Builds the two-entry phone popup, waits for the user's choice and passes the stored recipient to
 * the phone service. ShowForButton and ShowForWindow each turn the mouse position into an opening
 * point, then share ShowMenuAt, which fills the menu, tracks it and feeds the returned command to
 * Choose. FillMenu and Choose test the same two conditions, so a change to one belongs in the
 * other.
 */
#include "shell/app/PhoneMenu.h"

#include "platform/ui/Menu.h"
#include "platform/ui/Wnd.h"
#include "resources/StringIds.h"

namespace tx::shell {

namespace {

// The left and top edges count as inside, the right and bottom ones as outside: with left 10 and
// right 50, x = 49 is in and x = 50 is not.
bool Contains(const CRect& rect, CPoint point) {
    return point.x >= rect.left && point.x < rect.right && point.y >= rect.top &&
           point.y < rect.bottom;
}

} // namespace

PhoneButtonAction::PhoneButtonAction(const SmsRecipient& recipient, PhoneService* service)
    : m_recipient(recipient), m_service(service) {}

void PhoneButtonAction::FillMenu(CMenu& menu) const {
    const UINT state =
        m_service != nullptr && !m_recipient.number.IsEmpty() ? MF_ENABLED : MF_GRAYED;
    const auto entry = [this](uint32_t pattern) {
        Chaine text;
        text.FormatMessageRes(pattern, m_recipient.number.c_str());
        return text;
    };
    menu.AppendMenu(state, kCall, entry(res::ids::kPhoneCall).c_str());
    menu.AppendMenu(state, kSendSms, entry(res::ids::kPhoneSendSms).c_str());
    menu.EnableMenuItem(kCall, state);
    menu.EnableMenuItem(kSendSms, state);
}

void PhoneButtonAction::Choose(UINT command) const {
    if (m_service == nullptr || m_recipient.number.IsEmpty())
        return;
    if (command == kCall)
        m_service->Call(m_recipient);
    else if (command == kSendSms)
        m_service->SendSms(m_recipient);
}

void PhoneButtonAction::ShowMenuAt(CPoint point, CWnd* window) const {
    CMenu menu;
    menu.CreatePopupMenu();
    FillMenu(menu);
    // TPM_RETURNCMD makes the call return the chosen id; a menu closed without a choice gives 0,
    // which matches neither entry in Choose.
    Choose(UINT(menu.TrackPopupMenu(TPM_RETURNCMD, point.x, point.y, window)));
}

void PhoneButtonAction::ShowForButton(CWnd& button, CPoint cursor) const {
    CRect rect;
    button.GetWindowRect(&rect);
    ShowMenuAt(PhoneMenuPointForButton(cursor, rect), &button);
}

void PhoneButtonAction::ShowForWindow(CWnd* window, CPoint cursor) const {
    CRect rect;
    if (window != nullptr)
        window->GetWindowRect(&rect);
    ShowMenuAt(PhoneMenuPointForWindow(cursor, window != nullptr ? &rect : nullptr), window);
}

CPoint PhoneMenuPointForButton(CPoint cursor, const CRect& button) {
    return Contains(button, cursor) ? cursor : button.TopLeft();
}

CPoint PhoneMenuPointForWindow(CPoint cursor, const CRect* window) {
    if (window == nullptr || Contains(*window, cursor))
        return cursor;
    // A window from 100 to 500 across and 50 to 250 down gives (300, 150).
    return {(window->left + window->right) / 2, (window->top + window->bottom) / 2};
}

} // namespace tx::shell
