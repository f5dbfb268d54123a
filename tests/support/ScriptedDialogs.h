// What a test does to a dialog the modal runner hands it, as a user would: type into an edit,
// click a button or a check box, choose an entry of a combo box, drop the menu of a split
// button, and let the event loop run so that timers fire and posted commands arrive.
#pragma once

#include "platform/ui/Controls.h"
#include "windows/controls/SplitButton.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>

namespace tx::test {

// Runs the event loop for `ms` milliseconds, and once more after they have passed: a timer due
// within them (a dialog's restore of its saved values) has fired when this returns, even when
// the thread was held still past the end (a loaded machine, a long event).
inline void Pump(int ms = 30) {
    QElapsedTimer clock;
    clock.start();
    for (bool last = false; !last;) {
        last = clock.elapsed() >= ms;
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    }
}

inline void TypeText(CWnd& dialog, int id, const char* text) {
    dialog.SetDlgItemText(id, text);
}

// A click on a button or a check box, with the notification its parent hears.
inline void Click(CWnd& dialog, int id) {
    if (CWnd* control = dialog.GetDlgItem(id))
        if (auto* button = qobject_cast<QAbstractButton*>(control->GetWidget()))
            button->click();
}

inline bool IsChecked(CWnd& dialog, int id) {
    CWnd* control = dialog.GetDlgItem(id);
    auto* button =
        control != nullptr ? qobject_cast<QAbstractButton*>(control->GetWidget()) : nullptr;
    return button != nullptr && button->isChecked();
}

// Chooses the entry `text` of combo box `id` as the user does; false when it has none.
inline bool Choose(CWnd& dialog, int id, const char* text) {
    auto* combo = dynamic_cast<CComboBox*>(dialog.GetDlgItem(id));
    const int index = combo != nullptr ? combo->FindStringExact(-1, text) : CB_ERR;
    if (index == CB_ERR)
        return false;
    combo->SetCurSel(index);
    dialog.SendMessage(WM_COMMAND, MAKELONG(WORD(id), WORD(CBN_SELCHANGE)), LPARAM(combo));
    return true;
}

// Chooses the entry at `index` of combo box `id`.
inline void ChooseIndex(CWnd& dialog, int id, int index) {
    auto* combo = dynamic_cast<CComboBox*>(dialog.GetDlgItem(id));
    if (combo == nullptr)
        return;
    combo->SetCurSel(index);
    dialog.SendMessage(WM_COMMAND, MAKELONG(WORD(id), WORD(CBN_SELCHANGE)), LPARAM(combo));
}

inline std::string Chosen(CWnd& dialog, int id) {
    auto* combo = dynamic_cast<CComboBox*>(dialog.GetDlgItem(id));
    return combo != nullptr && combo->GetCurSel() >= 0 ? combo->GetLBText(combo->GetCurSel())
                                                       : std::string();
}

// Drops the menu of split button `id`; the command the script chooses then arrives.
inline void DropMenu(CWnd& dialog, int id) {
    if (auto* button = dynamic_cast<GXTPButton*>(dialog.GetDlgItem(id)))
        button->PressArrow();
    Pump();
}

} // namespace tx::test
