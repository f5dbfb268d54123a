#include "shell/app/PhoneMenu.h"

#include "platform/ui/Text.h"
#include "platform/ui/Wnd.h"
#include "resources/StringIds.h"

#include <QAction>
#include <QMenu>
#include <QPoint>

namespace tx::shell {

namespace {

bool Contains(const CRect& rect, CPoint point) {
    return point.x >= rect.left && point.x < rect.right && point.y >= rect.top &&
           point.y < rect.bottom;
}

} // namespace

PhoneButtonAction::PhoneButtonAction(const SmsRecipient& recipient, PhoneService* service)
    : m_recipient(recipient), m_service(service) {}

void PhoneButtonAction::FillMenu(QMenu& menu) const {
    const QString number = ui::FromCp1252(m_recipient.number.c_str());
    const bool enabled = m_service != nullptr && !m_recipient.number.IsEmpty();
    const SmsRecipient recipient = m_recipient;
    PhoneService* service = m_service;

    QAction* call = menu.addAction(ui::LoadText(res::ids::kPhoneCall).arg(number));
    call->setEnabled(enabled);
    QObject::connect(call, &QAction::triggered, &menu, [service, recipient] {
        service->Call(recipient);
    });
    QAction* sms = menu.addAction(ui::LoadText(res::ids::kPhoneSendSms).arg(number));
    sms->setEnabled(enabled);
    QObject::connect(sms, &QAction::triggered, &menu, [service, recipient] {
        service->SendSms(recipient);
    });
}

void PhoneButtonAction::ShowMenuAt(CPoint point, CWnd* window) const {
    QMenu menu(window != nullptr ? window->GetSafeHwnd() : nullptr);
    FillMenu(menu);
    menu.exec(QPoint(point.x, point.y));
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
    return {(window->left + window->right) / 2, (window->top + window->bottom) / 2};
}

} // namespace tx::shell
