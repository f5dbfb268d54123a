// The history of user connections.
#include "tables/company/CHistUser.h"

#include "env/Time.h"
#include "platform/engine/EDate.h"

#include <cstring>

// Adds one row to the connection history from the raw bytes of a connection record, with the
// current date and time. AddEvent finds the user and the computer at fixed offsets, so its caller
// must lay the bytes out that way.
CHistUser::CHistUser() : GDataTable(kTable) {}

int32_t CHistUser::AddEvent(const unsigned char* connexion, uint8_t event) {
    using tx::rec::HistUser;
    const char* user = reinterpret_cast<const char*>(connexion + kConnexionUtilisateur);
    // The scan is bounded, so a code without a terminator is cut, not overrun.
    const size_t userLength = strnlen(user, HistUser::kCodeUtilisateurWidth - 1);
    // Refused before InitBuffer, so the table's buffer is left untouched.
    if (userLength == 0)
        return -1;
    const char* computer = reinterpret_cast<const char*>(connexion + kConnexionOrdinateur);
    InitBuffer();
    HistUser r = Rec();
    r.SetCodeUtilisateur(std::string_view(user, userLength));
    EDate today;
    today.Today();
    r.SetDateEvenement(today);
    const sTime now(1);
    r.SetHeureEvenement({now.hundredths, now.seconds, now.minutes, now.hours});
    r.SetEvenement(event);
    r.SetNomOrdinateur(
        std::string_view(computer, strnlen(computer, HistUser::kNomOrdinateurWidth - 1)));
    return Insert();
}
