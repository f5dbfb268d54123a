// A new appointment in the agenda about a customer or a supplier, which the cards ask for. The
// agenda belongs to the application, which installs the service at start-up; while none is
// installed, no card offers the appointment.
#pragma once

#include <cstdint>
#include <functional>

namespace tx::windows {

// The party's kind (0 customer, 2 supplier), its record and the record of the contact the
// appointment is with (null for none).
using AppointmentService = std::function<void(uint8_t partyKind, const unsigned char* party,
                                              const unsigned char* contact)>;

// Installed by the application (an empty service takes it back).
void SetAppointmentService(AppointmentService service);
bool IsAppointmentInstalled();
// Opens the new appointment; false (nothing done) while no service is installed.
bool MakeAppointment(uint8_t partyKind, const unsigned char* party, const unsigned char* contact);

} // namespace tx::windows
