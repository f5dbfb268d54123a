// The "Pièces en attente" popup: shown at the corner of the screen without taking the focus
// when exchange mails are waiting; a click on its text closes it and opens the waiting mails.
// One popup at a time.
#pragma once

#include "core/Chaine.h"

#include <functional>
#include <memory>

class QWidget;

class CPopupFacture {
public:
    // The popup's items.
    enum : int { kCloseItem = 1, kWaitingItem = 11 };

    // Shows the popup under the program's `title` (replacing one shown); `open` runs when the
    // user clicks its text.
    static void Show(const Chaine& title, std::function<void()> open);
    // The popup shown; nullptr when none is.
    static CPopupFacture* Current();

    ~CPopupFacture();
    // A click on `item`: the text closes the popup, then opens the mails; the others do nothing
    // here (the close button closes the popup on its own).
    void OnClick(int item);
    void Close();
    QWidget* Widget() const { return m_window; }

private:
    CPopupFacture(const Chaine& title, std::function<void()> open);

    QWidget* m_window = nullptr;
    std::function<void()> m_open;
};
