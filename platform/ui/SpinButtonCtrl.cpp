// The up-down arrows and their buddy edit.
#include "platform/ui/SpinButtonCtrl.h"

#include <QLineEdit>
#include <QPointer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <charconv>
#include <string>

namespace {

// The arrows' state: the range, the last position and the buddy.
class SpinWidget : public QWidget {
public:
    // Stacks the up arrow over the down arrow and leads the clicks of both into Step. Auto-repeat
    // makes a held arrow click again and again, so one long press gives many steps, each with its
    // own notification.
    explicit SpinWidget(QWidget* parent) : QWidget(parent) {
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        for (const bool up : {true, false}) {
            auto* arrow = new QToolButton(this);
            arrow->setArrowType(up ? Qt::UpArrow : Qt::DownArrow);
            arrow->setAutoRepeat(true);
            arrow->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
            arrow->setProperty("txSpinStep", up ? 1 : -1);
            layout->addWidget(arrow);
            QObject::connect(arrow, &QToolButton::clicked, this, [this, up] { Step(up ? 1 : -1); });
        }
    }
    // The position kept within the range, shown in the buddy.
    void SetPos(int value) {
        // The bounds are sorted because a range may be given reversed, and std::clamp needs the
        // lower one first: with lower 100 and upper 0, a value of 150 becomes 100.
        pos = std::clamp(value, std::min(lower, upper), std::max(lower, upper));
        if (auto* edit = qobject_cast<QLineEdit*>(buddy.data()))
            edit->setText(QString::number(pos));
    }
    int Pos() const;
    void Step(int delta) {
        if (!isEnabled())
            return;
        // Starts from what the user typed, not from the last stored position. In the range 0-100,
        // a typed 42 steps up to 43 and a typed 500 to 501, which is cut to 100. The new position
        // is stored before the parent is told, so a handler that calls GetPos reads the new
        // number.
        SetPos(Pos() + delta);
        for (QWidget* p = parentWidget(); p; p = p->parentWidget())
            if (CWnd* parent = CWnd::FromHandlePermanent(p)) {
                // A bare NMHDR on the stack: a handler finds no step size in it and must not keep
                // the pointer. It is sent even when the position was already at the end of the
                // range.
                NMHDR header{CWnd::FromHandle(this), UINT_PTR(property("txCtrlId").toInt()),
                             UDN_DELTAPOS};
                parent->SendMessage(WM_NOTIFY, WPARAM(header.idFrom), LPARAM(&header));
                return;
            }
    }

    int lower = 0, upper = 100, pos = 0;
    // Becomes null by itself when the buddy is destroyed; from then on `pos` alone holds the
    // position.
    QPointer<QWidget> buddy;
};

// The buddy's number when it holds one, else the last position.
int SpinWidget::Pos() const {
    const auto* edit = qobject_cast<const QLineEdit*>(buddy.data());
    if (edit == nullptr)
        return pos;
    const std::string text = edit->text().trimmed().toStdString();
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole trimmed text has to be a number that fits an int: " 7 " gives 7, while "12a",
    // "+7", an empty text or too many digits fall back to `pos`. The result is not cut to the
    // range; SetPos does that.
    return ec == std::errc() && end == text.data() + text.size() && !text.empty() ? value : pos;
}

SpinWidget* Spin(const CWnd* wnd) {
    return wnd != nullptr ? dynamic_cast<SpinWidget*>(wnd->GetWidget()) : nullptr;
}

} // namespace

IMPLEMENT_DYNAMIC(CSpinButtonCtrl, CWnd)

QWidget* CSpinButtonCtrl::CreateWidget(QWidget* parent) {
    return tx::ui::CreateSpinControl(parent);
}

void CSpinButtonCtrl::SetRange(int nLower, int nUpper) {
    if (SpinWidget* s = Spin(this)) {
        s->lower = nLower;
        s->upper = nUpper;
        // Only the stored position is brought into the new range. The buddy keeps its text, and
        // GetPos goes on returning the number there, until the next SetPos or step.
        s->pos = std::clamp(s->pos, std::min(nLower, nUpper), std::max(nLower, nUpper));
    }
}

void CSpinButtonCtrl::GetRange(int& nLower, int& nUpper) const {
    const SpinWidget* s = Spin(this);
    nLower = s != nullptr ? s->lower : 0;
    nUpper = s != nullptr ? s->upper : 0;
}

int CSpinButtonCtrl::GetPos() const {
    const SpinWidget* s = Spin(this);
    return s != nullptr ? s->Pos() : 0;
}

void CSpinButtonCtrl::SetPos(int nPos) {
    if (SpinWidget* s = Spin(this))
        s->SetPos(nPos);
}

void CSpinButtonCtrl::Step(int delta) {
    if (SpinWidget* s = Spin(this))
        s->Step(delta);
}

namespace tx::ui {

QWidget* CreateSpinControl(QWidget* parent) {
    return new SpinWidget(parent);
}

void SetSpinBuddy(QWidget* spin, QWidget* buddy) {
    // Binding writes nothing into the buddy. Only a QLineEdit is read and written; with another
    // kind of widget the spin works as if it had no buddy.
    if (auto* s = dynamic_cast<SpinWidget*>(spin))
        s->buddy = buddy;
}

} // namespace tx::ui
