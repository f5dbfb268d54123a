// Toolkit objects let go of while they may still be handling the input event that led there.
#pragma once

#include <QObject>
#include <QThread>

namespace tx::ui {

// Deletes the object at once, or, while an event loop runs, once control is back in the loop:
// a menu item whose command replaces the menu bar (opening or closing a dossier) is still in
// its menu's click handler when its menu goes, and the toolkit would go on using the freed menu.
inline void DeleteWhenUnused(QObject* object) {
    if (object != nullptr && QThread::currentThread()->loopLevel() > 0)
        object->deleteLater();
    else
        delete object;
}

} // namespace tx::ui
