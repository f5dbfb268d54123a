// Hands the key presses (or releases) of a widget to a control: the handler answers whether it
// took the key, which then goes no further.
#pragma once

#include <QEvent>
#include <QKeyEvent>
#include <QObject>

#include <functional>

class KeyFilter : public QObject {
public:
    KeyFilter(QObject* watched, QEvent::Type type, std::function<bool(int key)> handler)
        : QObject(watched), m_type(type), m_handler(std::move(handler)) {
        watched->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == m_type && m_handler(static_cast<QKeyEvent*>(event)->key()))
            return true;
        return QObject::eventFilter(watched, event);
    }

private:
    QEvent::Type m_type;
    std::function<bool(int)> m_handler;
};
