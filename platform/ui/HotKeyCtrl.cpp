/*
 * Turns key presses in a focusable label into a stored key value and its text. The label's key
 * handler translates key and modifiers and hands them to PressKey, which applies the rules, stores
 * the result through SetHotKey and then notifies the parent. SetHotKey called directly skips both
 * the rules and the notice. The value lives in the control's fields; the label only displays it.
 */
#include "platform/ui/HotKeyCtrl.h"

#include "platform/ui/StdControls.h"
#include "platform/ui/WndBridge.h"

#include <QKeyEvent>
#include <QLabel>

#include <utility>

IMPLEMENT_DYNAMIC(CHotKeyCtrl, CWnd)

namespace {

// The box: shows the value and takes the keys pressed in it (Tab, Return and Escape stay the
// dialog's).
class HotKeyBox : public QLabel {
public:
    HotKeyBox(QWidget* parent, CHotKeyCtrl& control) : QLabel(parent), m_control(control) {
        // A label takes no keyboard focus by default, and without focus no key would arrive here.
        setFocusPolicy(Qt::StrongFocus);
        setFrameShape(QFrame::StyledPanel);
        setAutoFillBackground(true);
        setBackgroundRole(QPalette::Base);
    }

protected:
    void keyPressEvent(QKeyEvent* event) override {
        const int key = event->key();
        if (key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_Return ||
            key == Qt::Key_Enter || key == Qt::Key_Escape) {
            QLabel::keyPressEvent(event);
            return;
        }
        const UINT virtualKey = VirtualKeyOfBox(*event);
        if (virtualKey == 0)
            return; // a modifier alone, or a key without a virtual key
        const Qt::KeyboardModifiers held = event->modifiers();
        WORD modifiers = 0;
        if (held & Qt::ShiftModifier)
            modifiers |= HOTKEYF_SHIFT;
        if (held & Qt::ControlModifier)
            modifiers |= HOTKEYF_CONTROL;
        if (held & Qt::AltModifier)
            modifiers |= HOTKEYF_ALT;
        m_control.PressKey(virtualKey, modifiers);
    }

private:
    // The keypad's digits and the lock keys have virtual keys of their own here.
    static UINT VirtualKeyOfBox(const QKeyEvent& event) {
        const int key = event.key();
        // Qt gives keypad digits the key codes of the top row, so only the modifier tells them
        // apart: keypad 5 gives 0x65.
        if ((event.modifiers() & Qt::KeypadModifier) && key >= Qt::Key_0 && key <= Qt::Key_9)
            return UINT(0x60 + (key - Qt::Key_0));
        switch (key) {
        case Qt::Key_Pause:
            return 0x13;
        case Qt::Key_NumLock:
            return 0x90;
        case Qt::Key_ScrollLock:
            return 0x91;
        default:
            return tx::ui::VirtualKeyOf(&event);
        }
    }

    CHotKeyCtrl& m_control;
};

// The rule's name of a set of modifiers (the extended-key flag aside).
WORD CombinationOf(WORD modifiers) {
    // Indexed by the three flag bits, Shift 1, Ctrl 2, Alt 4: Shift with Alt is index 5,
    // HKCOMB_SA. The order must follow those bits, not the HKCOMB values.
    static constexpr WORD kCombinations[8] = {HKCOMB_NONE, HKCOMB_S,  HKCOMB_C,  HKCOMB_SC,
                                              HKCOMB_A,    HKCOMB_SA, HKCOMB_CA, HKCOMB_SCA};
    return kCombinations[modifiers & (HOTKEYF_SHIFT | HOTKEYF_CONTROL | HOTKEYF_ALT)];
}

std::string DefaultKeyName(DWORD value) {
    // For example 0x0341 splits into key 0x41 and modifiers 3, shown as "Ctrl + Maj + A".
    const UINT key = value & 0xFF;
    const WORD modifiers = WORD((value >> 8) & 0xFF);
    if (key == 0)
        return "Aucune";
    std::string text;
    if (modifiers & HOTKEYF_CONTROL)
        text += "Ctrl + ";
    if (modifiers & HOTKEYF_SHIFT)
        text += "Maj + ";
    if (modifiers & HOTKEYF_ALT)
        text += "Alt + ";
    if ((key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z'))
        return text + char(key);
    // 0x70 gives F1 and 0x87 gives F24.
    if (key >= 0x70 && key <= 0x87)
        return text + "F" + std::to_string(key - 0x6F);
    return text + "#" + std::to_string(key);
}

} // namespace

QWidget* CHotKeyCtrl::CreateWidget(QWidget* parent) {
    auto* box = new HotKeyBox(parent, *this);
    return box;
}

void CHotKeyCtrl::SetHotKey(WORD virtualKey, WORD modifiers) {
    m_virtualKey = WORD(virtualKey & 0xFF);
    // Without a key the modifiers are dropped too, so an empty box reads 0.
    m_modifiers = virtualKey != 0 ? WORD(modifiers & 0xFF) : 0;
    ShowValue();
}

void CHotKeyCtrl::SetRules(WORD invalidCombinations, WORD replacement) {
    // Applies to later presses; the current value is not checked again.
    m_invalid = invalidCombinations;
    m_replacement = replacement;
}

void CHotKeyCtrl::SetKeyNamer(std::function<std::string(DWORD)> namer) {
    m_namer = std::move(namer);
    ShowValue();
}

void CHotKeyCtrl::PressKey(UINT virtualKey, WORD modifiers) {
    // The replacement takes the place of the whole set: with HKCOMB_S forbidden and Ctrl as
    // replacement, Shift+A becomes Ctrl+A.
    if (m_invalid & CombinationOf(modifiers))
        modifiers = m_replacement;
    // Must follow the replacement, which would overwrite the flag.
    if (IsExtendedKey(virtualKey))
        modifiers |= HOTKEYF_EXT;
    SetHotKey(WORD(virtualKey), modifiers);
    // Told after storing, so a parent that reads the value in its handler gets the new one.
    if (GetWidget() != nullptr)
        tx::ui::NotifyParent(GetWidget(), EN_CHANGE);
}

void CHotKeyCtrl::ShowValue() {
    // Without a window the cast gives null and only the fields change.
    if (auto* box = qobject_cast<QLabel*>(GetWidget()))
        box->setText(
            QString::fromStdString(m_namer ? m_namer(GetHotKey()) : DefaultKeyName(GetHotKey())));
}
