/*
 * Adds a drop-down arrow to a push button and reports its clicks to the parent, which is left to
 * show the menu, at MenuPoint for instance.
 */
#include "windows/controls/SplitButton.h"

#include <QPushButton>
#include <QToolButton>

IMPLEMENT_DYNAMIC(GXTPButton, CButton)

namespace {
constexpr int kArrowWidth = 16;
}

void GXTPButton::SetPushButtonStyle(int style) {
    // The style is stored before the early return, so MenuPoint follows it even without a widget.
    // An existing arrow is never doubled.
    m_style = style;
    auto* button = qobject_cast<QPushButton*>(GetWidget());
    if (button == nullptr || style < kStyleSplitSide || button->findChild<QToolButton*>())
        return;
    // The arrow sits inside the button's right edge; the face keeps the rest.
    auto* arrow = new QToolButton(button);
    arrow->setArrowType(Qt::DownArrow);
    arrow->setAutoRaise(true);
    arrow->setFocusPolicy(Qt::NoFocus);
    // A button 100 pixels wide puts the arrow at 82 to 98, leaving a 2-pixel margin.
    arrow->setGeometry(button->width() - kArrowWidth - 2, 2, kArrowWidth, button->height() - 4);
    arrow->show();
    button->setStyleSheet(QStringLiteral("padding-right: %1px;").arg(kArrowWidth));
    // With `button` as context, the connection ends when the widget is destroyed.
    QObject::connect(arrow, &QToolButton::clicked, button, [this] { PressArrow(); });
}

CPoint GXTPButton::MenuPoint() const {
    CRect rect;
    GetWindowRect(&rect);
    return m_style == kStyleSplitSide ? CPoint(rect.right, rect.top)
                                      : CPoint(rect.left, rect.bottom);
}

void GXTPButton::PressArrow() {
    if (!IsWindowEnabled())
        return;
    if (CWnd* parent = GetParent())
        parent->SendMessage(WM_COMMAND, MAKELONG(WORD(GetDlgCtrlID()), WORD(CBN_DROPDOWN)),
                            LPARAM(this));
}
