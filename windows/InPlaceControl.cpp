#include "windows/InPlaceControl.h"

#include "platform/ui/Wnd.h"

#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <QRect>
#include <QWidget>

namespace tx::windows {

namespace {

// A control made in place of an anchored one keeps its place: once the dialog has moved the
// (hidden) place for its new size, the control takes the same geometry.
class FollowPlace : public QObject {
public:
    FollowPlace(QWidget& dialog, QWidget& place, QWidget& control)
        : QObject(&control), m_place(&place), m_control(&control) {
        dialog.installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Resize)
            QMetaObject::invokeMethod(
                this,
                [this] {
                    if (m_place && m_control)
                        m_control->setGeometry(m_place->geometry());
                },
                Qt::QueuedConnection);
        return QObject::eventFilter(watched, event);
    }

private:
    QPointer<QWidget> m_place, m_control;
};

} // namespace

void CreateInPlaceOf(CWnd& control, CWnd& dialog, unsigned id, bool keepText) {
    CWnd* place = dialog.GetDlgItem(int(id));
    const QRect r = place != nullptr ? place->GetWidget()->geometry() : QRect(7, 7, 150, 150);
    const std::string text = place != nullptr && keepText ? place->GetWindowText() : std::string();
    if (place != nullptr) {
        place->ShowWindow(SW_HIDE);
        place->SetDlgCtrlID(0);
    }
    control.Create(nullptr, text.c_str(), WS_CHILD | WS_VISIBLE | WS_TABSTOP,
                   CRect{r.left(), r.top(), r.right() + 1, r.bottom() + 1}, &dialog, id);
    // A text made in place of a label reads as the label was laid out (an amount on the right).
    if (auto* from = place != nullptr ? qobject_cast<QLabel*>(place->GetWidget()) : nullptr)
        if (auto* to = qobject_cast<QLabel*>(control.GetWidget()))
            to->setAlignment(from->alignment());
    if (place != nullptr && place->GetWidget()->property("txAnchored").toBool() &&
        control.GetWidget() != nullptr && dialog.GetWidget() != nullptr)
        new FollowPlace(*dialog.GetWidget(), *place->GetWidget(), *control.GetWidget());
}

void CreateInPlaceAtItsTurn(CWnd& control, CWnd& dialog, unsigned id, bool keepText) {
    CWnd* place = dialog.GetDlgItem(int(id));
    CreateInPlaceOf(control, dialog, id, keepText);
    if (place != nullptr && place->GetWidget() != nullptr && control.GetWidget() != nullptr)
        QWidget::setTabOrder(place->GetWidget(), control.GetWidget());
}

} // namespace tx::windows
