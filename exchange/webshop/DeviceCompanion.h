// The settings that the sales representatives' device companion program leaves on this
// computer: whether it is installed (its key under the application's machine-wide key) and
// whether its mobile mode, through the platform's server, is on.
#pragma once

struct DeviceCompanionOptions {
    bool installed = false;
    bool mobileMode = false;
};

DeviceCompanionOptions ReadDeviceCompanionOptions();
