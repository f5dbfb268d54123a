// The phone button of a card's number fields: the edit of a telephone, fax or mobile number
// has a button that opens the application's phone menu (call or text the number). Without a
// menu installed by the application the button does nothing.
#pragma once

#include "windows/bound/EEditBtn.h"

namespace tx::cards {

class CardPhoneEdit : public EEditBtn {
    DECLARE_DYNAMIC(CardPhoneEdit)
public:
    void OnClicked() override;
};

} // namespace tx::cards
