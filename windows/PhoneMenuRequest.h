// The phone menu (call the number, text it) that the telephone, fax and mobile buttons of the
// cards and the commands of the list and contact windows open. The menu and the telephony
// service it hands the recipient to belong to the application, which installs the handler at
// start-up; the windows only describe what they ask for.
#pragma once

#include "core/Chaine.h"
#include "platform/ui/UiTypes.h"

#include <cstdint>
#include <functional>

class CWnd;

namespace tx::windows {

struct PhoneMenuRequest {
    // The button that asked (the menu opens at its top-left corner when the command came from
    // the keyboard), or the list or contact window (at its centre); may be null for a window.
    CWnd* window = nullptr;
    bool fromButton = false;
    // Where the mouse was when the command came, in screen coordinates.
    CPoint cursor;
    // The 462-byte contact block of the contact, customer, supplier, warehouse or
    // representative; null when the number stands alone.
    const char* contactBlock = nullptr;
    // The number asked for; empty: the contact's mobile number.
    Chaine number;
    // The customer or supplier the contact belongs to; empty when none.
    Chaine partyName;
    // The country number of the address; 0: the program's default country.
    int16_t country = 0;
};

// What a contact record (table 14979) asks for: its block, the number at `numberOffset` of the
// record (for the mobile's, the menu takes it from the block) and its party's code. The caller
// says where the menu opens.
PhoneMenuRequest ContactPhoneRequest(const unsigned char* contact, uint32_t numberOffset);

using PhoneMenuHandler = std::function<void(const PhoneMenuRequest&)>;

// Installed by the application (an empty handler takes it back).
void SetPhoneMenuHandler(PhoneMenuHandler handler);
// Opens the phone menu; false when no handler is installed (nothing shown).
bool ShowPhoneMenu(const PhoneMenuRequest& request);

} // namespace tx::windows
