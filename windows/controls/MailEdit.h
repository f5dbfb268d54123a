// ETarlenMailEdit: an e-mail address edit. Its validation tells the owner window of each
// result through the registered message "QVKRValidate" (wParam: the control's identifier,
// lParam: the address of the text, 0 for an empty text); a validation started while that notice
// is handled sends no second notice. Only a valid address may become a "mailto:" link.
#pragma once

#include "core/Chaine.h"
#include "platform/ui/Controls.h"

class ETarlenMailEdit : public CEdit {
    DECLARE_DYNAMIC(ETarlenMailEdit)
public:
    enum State { kEmpty, kValid, kInvalid };

    static UINT ValidateMessage();
    // A single address: a local part of letters, digits and the address punctuation, one '@',
    // and a domain of two or more labels; no blank, control character, quote or list separator.
    static bool IsMailAddress(const Chaine& text);

    // The edit always offers to complete from the addresses known.
    bool CanAutoComplete(const Chaine&, bool) const { return true; }
    virtual State Validate(const Chaine& text);
    // Validates the text the edit holds.
    State ValidateText();

private:
    bool m_validating = false;
};
