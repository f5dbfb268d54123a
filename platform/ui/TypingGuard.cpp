// The application-wide key filter behind TypingGuard.
#include "platform/ui/TypingGuard.h"

#include <QApplication>
#include <QKeyEvent>
#include <QSet>
#include <QTimer>
#include <QWidget>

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
        if (m_replaying || (type != QEvent::KeyPress && type != QEvent::KeyRelease &&
                            type != QEvent::ShortcutOverride))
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
            keep = guarding && InBurst(stamp) && IntoModal(target);
        }
        if (type == QEvent::KeyPress && stamp != 0)
            m_lastPress = stamp;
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

private:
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
    // A key addressed to the modal window opened over the typing.
    static bool IntoModal(QObject* target) {
        auto* widget = qobject_cast<QWidget*>(target);
        QWidget* modal = QApplication::activeModalWidget();
        return widget && modal && widget->window() == modal;
    }
    void GiveBack() {
        if (guarding)
            return GiveBackLater();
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
