/*
 * Moves a packed key value between m_dwHotKey and the key box, and looks it up in the shortcuts
 * table. The caller sets m_dwHotKey before the dialog opens, since start-up copies it into the
 * box. Each change in the box shows who holds the combination; OK checks it again and stores it
 * only if it is not refused.
 */
#include "windows/frames/CAssignKeyDlg.h"

#include "core/ResourceText.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/TaskDialog.h"
#include "resources/StringIds.h"
#include "windows/InPlaceControl.h"

#include <string>

namespace tx::windows {

namespace {

namespace ids = tx::res::ids;

// A combination split as the box takes it: the key and the Shift, Ctrl and Alt flags (the
// extended-key flag is not carried over).
struct KeyCombination {
    UINT key;
    bool shift, ctrl, alt;
    // For example 0x341 gives key 0x41 (A) with Shift and Ctrl, and no Alt.
    explicit KeyCombination(DWORD value)
        : key(value & 0xFF), shift(value & 0x100), ctrl(value & 0x200), alt(value & 0x400) {}
    bool AnyModifier() const { return shift || ctrl || alt; }
    // The box's flags are not the bits of the packed value: Ctrl is 0x200 there and
    // HOTKEYF_CONTROL here. The extended flag is worked out again from the key.
    WORD Flags() const {
        WORD flags =
            (alt ? HOTKEYF_ALT : 0) | (ctrl ? HOTKEYF_CONTROL : 0) | (shift ? HOTKEYF_SHIFT : 0);
        if (CHotKeyCtrl::IsExtendedKey(key))
            flags |= HOTKEYF_EXT;
        return flags;
    }
};

constexpr UINT kVkPause = 19, kVkNumLock = 144, kVkScrollLock = 145;
constexpr UINT kVkNumpad0 = 96, kVkNumpad9 = 105;
constexpr UINT kVkF1 = 112, kVkF4 = 115, kVkF6 = 117;

} // namespace

CAssignKeyDlg::CAssignKeyDlg(int kind, const Chaine& code, CWnd* parent)
    : GDialog(kTemplate, parent), m_kind(kind), m_code(code) {}

void CAssignKeyDlg::DoDataExchange(CDataExchange* pDX) {
    GDialog::DoDataExchange(pDX);
    if (pDX->m_bSaveAndValidate) {
        m_dwHotKey = m_hotKeyCtrl.GetHotKey();
        return;
    }
    const KeyCombination shown(m_dwHotKey);
    m_hotKeyCtrl.SetHotKey(WORD(shown.key), shown.Flags());
}

BOOL CAssignKeyDlg::OnInitDialog() {
    // The box must exist before the base OnInitDialog, whose data exchange puts the current value
    // into it.
    CreateInPlaceOf(m_hotKeyCtrl, *this, kHotKey);
    m_hotKeyCtrl.SetKeyNamer([](DWORD value) { return std::string(TexteTouches(value).c_str()); });
    GDialog::OnInitDialog();
    // Kinds 29 to 32 get no rule. For the others a key pressed without a modifier is invalid and
    // the box adds Ctrl, so A becomes Ctrl+A.
    const bool bare = m_kind >= kFirstBareKind && m_kind <= kLastBareKind;
    m_hotKeyCtrl.SetRules(bare ? 0 : HKCOMB_NONE, bare ? 0 : HOTKEYF_CONTROL);
    return TRUE;
}

BOOL CAssignKeyDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (LOWORD(wParam) == kHotKey && HIWORD(wParam) == EN_CHANGE)
        OnHotKeyChange();
    return GDialog::OnCommand(wParam, lParam);
}

void CAssignKeyDlg::OnHotKeyChange() {
    KeyCombination pressed(m_hotKeyCtrl.GetHotKey());
    // Pause, Num Lock and Scroll Lock are not accepted: the box is emptied and the rest runs as
    // for no key.
    if (pressed.key == kVkPause || pressed.key == kVkNumLock || pressed.key == kVkScrollLock) {
        m_hotKeyCtrl.SetHotKey(0, 0);
        pressed = KeyCombination(0);
    }
    // A numeric keypad digit alone gets Ctrl, even for the kinds that may go without a modifier.
    // The value is read back so that the lookup uses what the box now holds.
    if (pressed.key >= kVkNumpad0 && pressed.key <= kVkNumpad9 && !pressed.AnyModifier()) {
        m_hotKeyCtrl.SetHotKey(WORD(pressed.key), HOTKEYF_CONTROL);
        pressed = KeyCombination(m_hotKeyCtrl.GetHotKey());
    }
    const bool hasKey = pressed.key != 0;
    for (UINT id : {UINT(kCurrentLabel), UINT(kCurrent)})
        if (CWnd* control = GetDlgItem(int(id)))
            control->ShowWindow(hasKey ? SW_SHOW : SW_HIDE);
    if (CWnd* ok = GetDlgItem(IDOK))
        ok->EnableWindow(hasKey);
    if (!hasKey)
        return;
    int32_t value = int32_t(m_hotKeyCtrl.GetHotKey());
    // The lookup uses the whole packed value, modifiers included; a negative result means no
    // shortcut has it. The owner shown may be the shortcut being edited.
    const std::string owner =
        m_shortcuts.GetEqual(0, &value, int(sizeof value)) < 0
            ? std::string(tx::core::ResourceText(ids::kRaccourciNonAttribue).c_str())
            : std::string(m_shortcuts.Rec().Libelle());
    SetDlgItemText(int(kCurrent), owner.c_str());
}

bool CAssignKeyDlg::Refused(DWORD value) {
    const KeyCombination pressed(value);
    // F1 is reserved with or without modifiers, F4 and F6 only with one: Alt+F4 is refused, F4
    // alone is not.
    const bool reserved = pressed.key == kVkF1 ||
                          ((pressed.key == kVkF4 || pressed.key == kVkF6) && pressed.AnyModifier());
    bool taken = false;
    int32_t key = int32_t(value);
    if (!reserved && value != 0 && m_shortcuts.GetEqual(0, &key, int(sizeof key)) >= 0) {
        const tx::rec::Raccourcis found = m_shortcuts.Rec();
        // A shortcut may keep its own combination. Kind 0 is recognised by its item code, any
        // other kind by its action number.
        taken = m_kind != 0 ? found.Action() != m_kind
                            : found.CodeArticle() != std::string_view(m_code.c_str());
    }
    if (!reserved && !taken)
        return false;
    AfxMessageBox(
        tx::core::ResourceText(reserved ? ids::kCombinaisonReservee : ids::kRaccourciDejaAttribue)
            .c_str(),
        MB_OK | (reserved ? MB_ICONINFORMATION : MB_ICONERROR));
    m_hotKeyCtrl.SetFocus();
    return true;
}

// A refusal skips the base OnOK, so the dialog stays open and m_dwHotKey keeps its old value.
void CAssignKeyDlg::OnOK() {
    if (!Refused(m_hotKeyCtrl.GetHotKey()))
        GDialog::OnOK();
}

} // namespace tx::windows
