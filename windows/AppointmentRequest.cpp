#include "windows/AppointmentRequest.h"

#include <utility>

namespace tx::windows {

namespace {
AppointmentService& Service() {
    static AppointmentService service;
    return service;
}
} // namespace

void SetAppointmentService(AppointmentService service) {
    Service() = std::move(service);
}

bool IsAppointmentInstalled() {
    return static_cast<bool>(Service());
}

bool MakeAppointment(uint8_t partyKind, const unsigned char* party, const unsigned char* contact) {
    if (!IsAppointmentInstalled() || party == nullptr)
        return false;
    Service()(partyKind, party, contact);
    return true;
}

} // namespace tx::windows
