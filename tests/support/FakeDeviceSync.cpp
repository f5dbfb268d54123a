// The tests' stand-in for the device synchronisation service: a device is connected once the
// test says so.
#include <cstdint>

namespace {
int32_t theConnected = 0;
}

extern "C" __attribute__((visibility("default"))) int32_t DeviceSyncIsConnected() {
    return theConnected;
}

extern "C" __attribute__((visibility("default"))) void FakeDeviceSyncSetConnected(int32_t on) {
    theConnected = on;
}
