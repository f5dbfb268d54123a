// The device synchronisation service's binding.
#include "platform/webshop/EActiveSyncDevice.h"

#include "core/ChainePath.h"
#include "platform/os/DynLibrary.h"

#include <memory>

namespace {

// The one library of the process, loaded when first asked and kept until its path changes.
std::unique_ptr<EDynFunction>& DeviceSyncEntry() {
    static std::unique_ptr<EDynFunction> entry;
    return entry;
}

Chaine& DeviceSyncPath() {
    static Chaine path;
    return path;
}

} // namespace

bool EActiveSyncDevice::IsConnected() const {
    std::unique_ptr<EDynFunction>& entry = DeviceSyncEntry();
    if (!entry) {
        const Chaine path = DeviceSyncPath().IsEmpty()
                                ? CombinePath(GetModuleDirectory(), Chaine(kDeviceSyncLibraryName))
                                : DeviceSyncPath();
        entry = std::make_unique<EDynFunction>("DeviceSyncIsConnected", path);
    }
    return entry->IsBound() && entry->Get<int32_t (*)()>()() != 0;
}

void EActiveSyncDevice::SetLibraryPath(const Chaine& path) {
    DeviceSyncPath() = path;
    DeviceSyncEntry().reset();
}
