// The phone button of a card's number fields: the edit of a telephone, fax or mobile number
// has a button that opens the phone menu (call or text the number). The menu and the service
// behind it belong to the application, which installs the opener; without one the button does
// nothing.
#pragma once

#include "core/Chaine.h"
#include "windows/bound/EEditBtn.h"

#include <functional>

namespace tx::cards {

struct PhoneRequest {
    Chaine number; // the field's text
    Chaine name;   // the record the card shows (its window's title)
    CWnd* button;  // the edit whose button was pressed
};

using PhoneMenuOpener = std::function<void(const PhoneRequest& request)>;

void SetPhoneMenuOpener(PhoneMenuOpener opener);

class CardPhoneEdit : public EEditBtn {
    DECLARE_DYNAMIC(CardPhoneEdit)
public:
    void OnClicked() override;
};

} // namespace tx::cards
