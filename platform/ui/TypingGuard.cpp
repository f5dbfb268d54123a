// The application-wide key filter behind TypingGuard.
#include "platform/ui/TypingGuard.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QSet>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <memory>
#include <vector>

namespace tx::ui {

namespace {

class TypingFilter : public QObject {
public:
    // A question is open over the typing.
    bool guarding = false;

    bool eventFilter(QObject* target, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (m_waiting && Interrupts(*event)) {
            m_interrupted = true;
            return true;
        }
        if (m_replaying || (type != QEvent::KeyPress && type != QEvent::KeyRelease &&
                            type != QEvent::ShortcutOverride))
            return false;
        // A key comes to the window first, then to its focus widget: it is decided there, where
        // the widget it is typed into is known.
        if (!target->isWidgetType())
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        const uint64_t stamp = key->timestamp();
        // An event the receiver ignored comes again for each of its parents: decided once.
        const Seen seen{type, key->key(), stamp};
        if (seen == m_seen)
            return false;
        m_seen = seen;
        bool keep = false;
        if (!guarding && !m_kept.empty() && stamp != 0) {
            // Until the kept keys are given back, the ones after them wait their turn.
            keep = true;
        } else if (type == QEvent::KeyRelease) {
            keep = m_keptPresses.remove(key->key()) > 0;
        } else {
            keep = (guarding && InBurst(stamp) && IntoModal(target)) ||
                   (m_waiting && IntoItemView(target));
        }
        if (type == QEvent::KeyPress && stamp != 0) {
            m_lastPress = stamp;
            m_lastPressAt = Clock::now();
        }
        if (!keep)
            return false;
        event->accept();
        if (type == QEvent::ShortcutOverride)
            return true; // the field's own key: no shortcut of the modal window acts on it
        if (type == QEvent::KeyPress)
            m_keptPresses.insert(key->key());
        m_kept.push_back(std::make_unique<QKeyEvent>(
            type, key->key(), key->modifiers(), key->nativeScanCode(), key->nativeVirtualKey(),
            key->nativeModifiers(), key->text(), key->isAutoRepeat(), ushort(key->count())));
        m_kept.back()->setTimestamp(stamp);
        return true;
    }

    // Once the question has closed and the key that opened it has done its work (a Tab moved
    // on), the kept keys go where the focus then is, in the order they were typed.
    void GiveBackLater() {
        if (m_kept.empty())
            return;
        QTimer::singleShot(0, this, [this] { GiveBack(); });
    }

    // While the user types, the question waits: what is typed goes on to the fields, and the
    // question opens once the typing paused, or at once when the user does something other
    // than typing (a click, a shortcut), which is dropped as the question would drop it.
    void WaitForPause() {
        if (m_waiting || !Typing())
            return;
        m_waiting = true;
        m_interrupted = false;
        QEventLoop loop;
        QTimer check;
        QObject::connect(&check, &QTimer::timeout, &loop, [this, &loop] {
            if (m_interrupted || !Typing())
                loop.quit();
        });
        check.start(10);
        loop.exec();
        m_waiting = false;
        GiveBackLater();
    }

private:
    using Clock = std::chrono::steady_clock;

    bool Typing() const {
        return m_lastPressAt != Clock::time_point() &&
               Clock::now() - m_lastPressAt < std::chrono::milliseconds(TypingGuard::kBurstGap);
    }
    // What is not typing into a field: a click, and a key that is neither text, a key composing
    // it (a shift, a dead accent) nor a move between fields (a shortcut, Escape, Enter).
    static bool Interrupts(const QEvent& event) {
        switch (event.type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
            return true;
        case QEvent::ShortcutOverride:
        case QEvent::KeyPress: {
            const auto& key = static_cast<const QKeyEvent&>(event);
            if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
                return true;
            const int code = key.key();
            const bool text = !key.text().isEmpty() && key.text().at(0).isPrint();
            const bool composing =
                code == Qt::Key_Shift || code == Qt::Key_AltGr || code == Qt::Key_CapsLock ||
                (code >= Qt::Key_Dead_Grave && code <= Qt::Key_Dead_Longsolidusoverlay);
            const bool move =
                code == Qt::Key_Tab || code == Qt::Key_Backtab || code == Qt::Key_Backspace;
            return !(text || composing || move);
        }
        default:
            return false;
        }
    }

    struct Seen {
        QEvent::Type type = QEvent::None;
        int key = 0;
        uint64_t stamp = 0;
        bool operator==(const Seen&) const = default;
    };

    bool InBurst(uint64_t stamp) const {
        return stamp != 0 && m_lastPress != 0 && stamp >= m_lastPress &&
               stamp - m_lastPress < TypingGuard::kBurstGap;
    }
    // A key addressed to a grid (its editor, its cells): while a question waits, such a key is
    // kept for after it. The question may come from the commit of the grid's editor, and a key
    // reaching the grid then (a Tab, an arrow, Escape) would move on and close that editor under
    // its own commit; a form's field takes the keys at once.
    static bool IntoItemView(QObject* target) {
        for (auto* widget = qobject_cast<QWidget*>(target); widget != nullptr;
             widget = widget->parentWidget())
            if (qobject_cast<QAbstractItemView*>(widget) != nullptr)
                return true;
        return false;
    }
    // A key addressed to the modal window opened over the typing.
    static bool IntoModal(QObject* target) {
        auto* widget = qobject_cast<QWidget*>(target);
        QWidget* modal = QApplication::activeModalWidget();
        return widget && modal && widget->window() == modal;
    }
    // While a question waits or is open the keys stay kept: its end gives them back. So they do
    // while no window has the keyboard (the one under the question is not active again yet): the
    // focus coming back gives them back.
    void GiveBack() {
        if (guarding || m_waiting || QApplication::focusWidget() == nullptr)
            return;
        std::vector<std::unique_ptr<QKeyEvent>> kept;
        kept.swap(m_kept);
        m_keptPresses.clear();
        m_replaying = true;
        for (const auto& event : kept)
            if (QWidget* field = QApplication::focusWidget())
                QCoreApplication::sendEvent(field, event.get());
        m_replaying = false;
    }

    uint64_t m_lastPress = 0;
    Clock::time_point m_lastPressAt;
    bool m_waiting = false;
    bool m_interrupted = false;
    Seen m_seen;
    QSet<int> m_keptPresses;
    std::vector<std::unique_ptr<QKeyEvent>> m_kept;
    bool m_replaying = false;
};

TypingFilter* filter = nullptr;
int guards = 0;

} // namespace

void WatchTyping() {
    if (filter || !qApp)
        return;
    filter = new TypingFilter;
    filter->setParent(qApp);
    qApp->installEventFilter(filter);
    QObject::connect(qApp, &QApplication::focusChanged, filter, [](QWidget*, QWidget* now) {
        if (now != nullptr)
            filter->GiveBackLater();
    });
}

void WaitForTypingPause() {
    WatchTyping();
    if (filter)
        filter->WaitForPause();
}

TypingGuard::TypingGuard() {
    WatchTyping();
    ++guards;
    if (filter)
        filter->guarding = true;
}

TypingGuard::~TypingGuard() {
    if (--guards == 0 && filter) {
        filter->guarding = false;
        filter->GiveBackLater();
    }
}

} // namespace tx::ui
