// The accounts the program's internet services sign in with: the online backup's and the online
// report service's (the service's address, the user's identifier and password). They are kept
// in the private file "ServicesInternet" of the user's program folder, one section per service;
// the passwords go to the desktop keyring when there is one, else to that file too (see
// PrivateSecret.h).
#pragma once

#include "core/Chaine.h"

namespace tx::os {

struct ServiceAccount {
    Chaine server;
    Chaine user;
    Chaine password;
};

enum class InternetService { OnlineBackup, ReportService };

inline constexpr const char* kServicesFile = "ServicesInternet";

// The account kept for `service`; an empty one when none is kept or the file may be read by
// others.
ServiceAccount ReadServiceAccount(InternetService service);
// Keeps `account` for `service`; false when the private file could not be written.
bool WriteServiceAccount(InternetService service, const ServiceAccount& account);

} // namespace tx::os
