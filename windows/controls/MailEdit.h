// ETarlenMailEdit: an e-mail address edit. Its validation tells the owner window of each
// result through the registered message "QVKRValidate" (wParam: the control's identifier,
// lParam: the address of the text, 0 for an empty text); a validation started while that notice
// is handled sends no second notice. Only a valid address may become a "mailto:" link.
#pragma once

#include "core/Chaine.h"
#include "platform/ui/Controls.h"

#include <vector>

class ETarlenMailEdit : public CEdit {
    DECLARE_DYNAMIC(ETarlenMailEdit)
public:
    enum State { kEmpty, kValid, kInvalid };

    static UINT ValidateMessage();
    // A single address: a local part of letters, digits and the address punctuation, one '@',
    // and a domain of two or more labels; no blank, control character, quote, list separator,
    // or character that would start a parameter of a link ('?', '&', '=', '%', '/').
    static bool IsMailAddress(const Chaine& text);

    // The edit always offers to complete from the addresses known: every address a mail edit
    // found valid, the latest first, at most kKnownAddresses of them, kept per user.
    bool CanAutoComplete(const Chaine&, bool) const { return true; }
    static constexpr int kKnownAddresses = 50;
    static std::vector<Chaine> KnownAddresses();
    // The completions the edit offers for `typed` (addresses beginning with it, any case).
    std::vector<Chaine> Completions(const Chaine& typed) const;
    virtual State Validate(const Chaine& text);
    // Validates the text the edit holds.
    State ValidateText();

protected:
    QWidget* CreateWidget(QWidget* parent) override;

private:
    static void RememberAddress(const Chaine& address);
    bool m_validating = false;
};
