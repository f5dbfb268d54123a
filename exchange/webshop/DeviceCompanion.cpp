// The device companion program's settings.
#include "exchange/webshop/DeviceCompanion.h"

#include "platform/os/RegKey.h"

DeviceCompanionOptions ReadDeviceCompanionOptions() {
    const ERegKey key(kRegAppMachine, Chaine("Tarlen Vimbly"));
    DeviceCompanionOptions options;
    options.installed = key.Exists();
    // The mode is read only when the key exists; without the companion, mobile mode stays false
    // whatever else is stored.
    options.mobileMode = options.installed && ERegValue(key, Chaine("Mode GPRS")).GetBool(false);
    return options;
}
