// The task dialog of the command-bar toolkit, and the framework's message box, over one modal
// window: a title, a main instruction, a content text, a system icon, the common buttons
// (OK, Yes, No, Cancel, Retry, Close), command links with the caller's ids, a default button,
// radio buttons with the caller's ids, an optional check box under the texts and optional
// cancellation by Escape or the close box. Both run through the modal runner.
#pragma once

#include "platform/ui/UiTypes.h"

#include <string>
#include <vector>

class CWnd;

// Common buttons of a task dialog.
enum : int {
    TDCBF_OK_BUTTON = 0x01,
    TDCBF_YES_BUTTON = 0x02,
    TDCBF_NO_BUTTON = 0x04,
    TDCBF_CANCEL_BUTTON = 0x08,
    TDCBF_RETRY_BUTTON = 0x10,
    TDCBF_CLOSE_BUTTON = 0x20,
};

// System icons of a task dialog.
enum : UINT {
    TD_WARNING_ICON = 0xFFFF,
    TD_ERROR_ICON = 0xFFFE,
    TD_INFORMATION_ICON = 0xFFFD,
};

// Message box styles.
enum : UINT {
    MB_OK = 0x0,
    MB_OKCANCEL = 0x1,
    MB_YESNOCANCEL = 0x3,
    MB_YESNO = 0x4,
    MB_RETRYCANCEL = 0x5,
    MB_ICONERROR = 0x10,
    MB_ICONQUESTION = 0x20,
    MB_ICONEXCLAMATION = 0x30,
    MB_ICONINFORMATION = 0x40,
    MB_DEFBUTTON2 = 0x100,
};

class CXTPTaskDialog {
public:
    explicit CXTPTaskDialog(CWnd* pParent = nullptr) : m_pParent(pParent) {}

    // Texts in Windows-1252.
    void SetWindowTitle(const char* text) { m_title = text ? text : ""; }
    void SetMainInstruction(const char* text) { m_instruction = text ? text : ""; }
    void SetContent(const char* text) { m_content = text ? text : ""; }
    void SetCommonButtons(int buttons) { m_commonButtons = buttons; }
    void SetMainIcon(UINT icon) { m_icon = icon; }
    void SetDefaultButton(int id) { m_defaultButton = id; }
    void EnableCancellation(BOOL enable = TRUE) { m_cancellation = enable; }
    void EnableCommandLinks(BOOL enable = TRUE) { m_commandLinks = enable; }
    void UseSystemIcons(BOOL = TRUE) {}
    // A button of the caller's own, answered with `id`.
    void AddButton(const char* text, int id) { m_buttons.push_back({text ? text : "", id}); }
    // The check box under the texts (none while its text is empty), its state at first and,
    // once the dialog ended, as the user left it.
    void SetVerificationText(const char* text) { m_verification = text ? text : ""; }
    // A radio button under the texts, reported by `id`; the one of `SetDefaultRadioButton` is
    // selected at first, and once the dialog ended the one the user left selected is.
    void AddRadioButton(const char* text, int id) { m_radios.push_back({text ? text : "", id}); }
    void SetDefaultRadioButton(int id) { m_radio = id; }
    int GetSelectedRadioButtonId() const { return m_radio; }
    void SetVerifyCheckState(BOOL checked = TRUE) { m_verified = checked; }
    BOOL IsVerificationChecked() const { return m_verified; }

    // The pressed button's id; IDCANCEL for Escape or the close box when cancellation is on.
    int DoModal();

    const std::string& GetMainInstruction() const { return m_instruction; }
    const std::string& GetContent() const { return m_content; }
    int GetDefaultButton() const { return m_defaultButton; }
    // The results the dialog can give, in the order its buttons are shown.
    std::vector<int> Answers() const;

private:
    struct Button {
        std::string text;
        int id;
    };
    CWnd* m_pParent;
    std::string m_title, m_instruction, m_content, m_verification;
    int m_commonButtons = TDCBF_OK_BUTTON;
    UINT m_icon = 0;
    int m_defaultButton = 0;
    BOOL m_cancellation = FALSE;
    BOOL m_commandLinks = FALSE;
    BOOL m_verified = FALSE;
    int m_radio = 0;
    std::vector<Button> m_buttons, m_radios;
};

// The framework's message box (text in Windows-1252, MB_ style): the pressed button's id.
int AfxMessageBox(const char* text, UINT nType = MB_OK);
