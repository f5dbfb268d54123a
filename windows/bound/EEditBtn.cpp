/*
 * Adds an action at the end of the line edit the base class builds, and routes both its click and
 * the execute keystroke to OnClicked.
 */
#include "windows/bound/EEditBtn.h"

#include "platform/ui/Icons.h"
#include "windows/CardView.h"

#include <QAction>
#include <QLineEdit>

IMPLEMENT_DYNAMIC(EEditBtn, EEdit)

QWidget* EEditBtn::CreateWidget(QWidget* parent) {
    QWidget* widget = EEdit::CreateWidget(parent);
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        m_button = new QAction(
            tx::ui::ImageResource(m_buttonBitmap != 0 ? m_buttonBitmap : kLookupButtonImage),
            QStringLiteral("..."), edit);
        edit->addAction(m_button, QLineEdit::TrailingPosition);
        QObject::connect(m_button, &QAction::triggered, edit, [this] { OnClicked(); });
    }
    return widget;
}

bool EEditBtn::Execute() {
    OnClicked();
    return true;
}

void EEditBtn::AfterInit() {
    InitControl();
}

void EEditBtn::SetButtonBitmap(UINT id) {
    m_buttonBitmap = id;
    // Before CreateWidget has run there is no action yet; the stored id is then used when the
    // action is made, so either order of the two calls gives the same picture.
    if (m_button != nullptr)
        m_button->setIcon(tx::ui::ImageResource(id));
}

void EEditBtn::AskParentForList() {
    if (CWnd* parent = GetParent())
        parent->SendMessage(tx::windows::kMsgOpenList, WPARAM(GetDlgCtrlID()), LPARAM(this));
}
