// The program's internet proxies (HTTP and FTP): whether one is used, its server and port, and
// the account it asks for. They are kept in the private file "ProxyInternet" of the user's
// program folder, one section per protocol; the proxy's password goes to the desktop keyring
// when there is one, else to that file too (see PrivateSecret.h).
#pragma once

#include "core/Chaine.h"

namespace tx::os {

struct InetProxy {
    bool useProxy = false;
    Chaine server;
    int port = 0;
    Chaine user;
    Chaine password;
};

enum class ProxyProtocol { Http, Ftp };

inline constexpr const char* kProxyFile = "ProxyInternet";

// The proxy kept for `protocol`; no proxy when none is kept or the file may be read by others.
InetProxy ReadProxyFile(ProxyProtocol protocol);
// Keeps `proxy` for `protocol`; false when the private file could not be written.
bool WriteProxyFile(ProxyProtocol protocol, const InetProxy& proxy);

// The HTTP proxy. Settings an older version kept in the user's settings under "Paramètres du
// Réseau" are first moved into the proxy file and taken away from the settings.
InetProxy ReadHttpProxySettings();

} // namespace tx::os
