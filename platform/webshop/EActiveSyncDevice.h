// Whether a handheld device sits on its cradle, connected to this computer, as the device
// synchronisation service says. The service is an outside library, loaded from the program's
// folder on first use and bound by name; without it no device is ever found.
#pragma once

#include "core/Chaine.h"

// The file name of the synchronisation service's library, looked for in the program's folder.
inline constexpr const char* kDeviceSyncLibraryName = "DeviceSync.so";

class EActiveSyncDevice {
public:
    // True when the service answers that a device is connected.
    bool IsConnected() const;

    // Another library in place of the program folder's (tests); empty returns to it.
    static void SetLibraryPath(const Chaine& path);
};
