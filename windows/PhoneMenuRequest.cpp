#include "windows/PhoneMenuRequest.h"

#include <utility>

namespace tx::windows {

namespace {
PhoneMenuHandler& Handler() {
    static PhoneMenuHandler handler;
    return handler;
}
} // namespace

void SetPhoneMenuHandler(PhoneMenuHandler handler) {
    Handler() = std::move(handler);
}

bool ShowPhoneMenu(const PhoneMenuRequest& request) {
    if (!Handler())
        return false;
    Handler()(request);
    return true;
}

} // namespace tx::windows
