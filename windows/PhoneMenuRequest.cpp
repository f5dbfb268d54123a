#include "windows/PhoneMenuRequest.h"

#include "dictionary/rec/Contacts.h"

#include <string>
#include <utility>

namespace tx::windows {

namespace {
PhoneMenuHandler& Handler() {
    static PhoneMenuHandler handler;
    return handler;
}
} // namespace

PhoneMenuRequest ContactPhoneRequest(const unsigned char* contact, uint32_t numberOffset) {
    using tx::rec::Contacts;
    const Contacts record(const_cast<unsigned char*>(contact));
    PhoneMenuRequest request;
    request.contactBlock = reinterpret_cast<const char*>(contact + Contacts::kDonneesContactOffset);
    if (numberOffset != Contacts::kPortableOffset)
        request.number = Chaine(reinterpret_cast<const char*>(contact + numberOffset));
    request.partyName = Chaine(std::string(record.CodeTiers()).c_str());
    return request;
}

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
