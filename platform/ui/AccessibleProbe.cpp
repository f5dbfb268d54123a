// The read-only accessibility probe of the journey tests (see AccessibleProbe.h).
#include "platform/ui/AccessibleProbe.h"

#include <QAccessible>
#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalServer>
#include <QLocalSocket>
#include <QMetaEnum>
#include <QWidget>

#include <cstdlib>

namespace tx::ui {

namespace {

QJsonArray RectOf(const QRect& r) {
    return QJsonArray{r.x(), r.y(), r.width(), r.height()};
}

QJsonArray StatesOf(const QAccessible::State& s) {
    QJsonArray states;
    const auto add = [&states](bool on, const char* name) {
        if (on)
            states.append(QLatin1String(name));
    };
    add(s.focused, "focused");
    add(s.disabled, "disabled");
    add(s.checked, "checked");
    add(s.selected, "selected");
    add(s.readOnly, "readonly");
    add(s.expanded, "expanded");
    add(s.defaultButton, "default");
    return states;
}

// The text an element holds: the value the toolkit gives, else the whole of its text.
QString ValueOf(QAccessibleInterface* element) {
    QString value = element->text(QAccessible::Value);
    if (value.isEmpty())
        if (QAccessibleTextInterface* text = element->textInterface())
            value = text->text(0, text->characterCount());
    return value;
}

// An element and its visible descendants; an element hidden, or wholly outside the part of its
// parent that is shown, is left out as the user does not see it.
QJsonObject NodeOf(QAccessibleInterface* element, const QRect& shown) {
    static const QMetaEnum roles = QMetaEnum::fromType<QAccessible::Role>();
    QJsonObject node;
    const char* role = roles.valueToKey(element->role());
    node["role"] = QLatin1String(role ? role : "Unknown");
    if (const QString name = element->text(QAccessible::Name); !name.isEmpty())
        node["name"] = name;
    if (const QString value = ValueOf(element); !value.isEmpty())
        node["value"] = value;
    const QRect rect = element->rect();
    node["rect"] = RectOf(rect);
    if (const QJsonArray states = StatesOf(element->state()); !states.isEmpty())
        node["states"] = states;
    const QRect inner = rect.isValid() ? rect.intersected(shown) : shown;
    // A table's cells are asked afresh: without a screen reader the toolkit does not tell the
    // tree that a grid was filled again, and the cells it keeps answer for rows that are gone.
    if (QAccessibleTableInterface* table = element->tableInterface()) {
        QAccessibleTableModelChangeEvent refilled(element->object(),
                                                  QAccessibleTableModelChangeEvent::ModelReset);
        table->modelChange(&refilled);
    }
    QJsonArray children;
    for (int i = 0, n = element->childCount(); i < n; ++i) {
        QAccessibleInterface* child = element->child(i);
        if (child == nullptr || !child->isValid() || child->state().invisible)
            continue;
        const QRect place = child->rect();
        if (place.isValid() && !place.intersects(inner))
            continue;
        children.append(NodeOf(child, inner));
    }
    if (!children.isEmpty())
        node["children"] = children;
    return node;
}

QByteArray ScreenTree() {
    QJsonArray windows;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (!top->isVisible())
            continue;
        QJsonObject window;
        window["title"] = top->windowTitle();
        window["active"] = top->isActiveWindow();
        window["modal"] = top->isModal();
        window["rect"] = RectOf(top->frameGeometry());
        if (QAccessibleInterface* element = QAccessible::queryAccessibleInterface(top))
            window["tree"] = NodeOf(element, top->geometry());
        windows.append(window);
    }
    QJsonObject screen;
    screen["windows"] = windows;
    if (QWidget* focus = QApplication::focusWidget())
        if (QAccessibleInterface* element = QAccessible::queryAccessibleInterface(focus))
            screen["focus"] = NodeOf(element, element->rect());
    return QJsonDocument(screen).toJson(QJsonDocument::Compact);
}

void Answer(QLocalSocket* socket) {
    if (!socket->canReadLine())
        return;
    socket->readAll();
    socket->write(ScreenTree());
    socket->write("\n");
    socket->disconnectFromServer();
}

} // namespace

void StartAccessibleProbe() {
    const char* name = std::getenv("TARLENIX_SCREEN_PROBE");
    if (name == nullptr || *name == '\0' || qApp == nullptr)
        return;
    auto* server = new QLocalServer(qApp);
    QLocalServer::removeServer(QString::fromLocal8Bit(name));
    if (!server->listen(QString::fromLocal8Bit(name))) {
        delete server;
        return;
    }
    QObject::connect(server, &QLocalServer::newConnection, server, [server] {
        while (QLocalSocket* socket = server->nextPendingConnection()) {
            QObject::connect(socket, &QLocalSocket::readyRead, socket,
                             [socket] { Answer(socket); });
            QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            Answer(socket);
        }
    });
}

} // namespace tx::ui
