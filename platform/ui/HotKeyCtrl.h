// CHotKeyCtrl: the box where the user presses a key combination. Its value is a word: the
// virtual key in the low byte, the modifier flags in the high byte. A key pressed with a
// combination of modifiers the rules forbid takes the rules' modifiers instead. Each key the
// user presses tells the parent (EN_CHANGE); a value set by the program tells nobody.
#pragma once

#include "platform/ui/Wnd.h"

#include <functional>
#include <string>

enum : WORD { HOTKEYF_SHIFT = 0x1, HOTKEYF_CONTROL = 0x2, HOTKEYF_ALT = 0x4, HOTKEYF_EXT = 0x8 };
// Combinations of modifiers, as the rules name those that are not accepted.
enum : WORD {
    HKCOMB_NONE = 0x1,
    HKCOMB_S = 0x2,
    HKCOMB_C = 0x4,
    HKCOMB_A = 0x8,
    HKCOMB_SC = 0x10,
    HKCOMB_SA = 0x20,
    HKCOMB_CA = 0x40,
    HKCOMB_SCA = 0x80,
};

class CHotKeyCtrl : public CWnd {
    DECLARE_DYNAMIC(CHotKeyCtrl)
public:
    void SetHotKey(WORD virtualKey, WORD modifiers);
    // MAKEWORD(virtual key, modifiers); 0 when the box is empty.
    DWORD GetHotKey() const { return DWORD(m_virtualKey | (m_modifiers << 8)); }
    void SetRules(WORD invalidCombinations, WORD replacement);
    // The words shown for a value (by default the modifiers' names and the key's).
    void SetKeyNamer(std::function<std::string(DWORD)> namer);
    // The navigation keys, the system keys and the keypad's divide key, which the box marks
    // with HOTKEYF_EXT.
    static bool IsExtendedKey(UINT virtualKey) {
        return (virtualKey >= 33 && virtualKey <= 47) || (virtualKey >= 91 && virtualKey <= 93) ||
               virtualKey == 111;
    }
    // A key pressed by the user: the rules apply, the parent is told.
    void PressKey(UINT virtualKey, WORD modifiers);

protected:
    QWidget* CreateWidget(QWidget* parent) override;

private:
    void ShowValue();

    WORD m_virtualKey = 0;
    WORD m_modifiers = 0;
    WORD m_invalid = 0;
    WORD m_replacement = 0;
    std::function<std::string(DWORD)> m_namer;
};
