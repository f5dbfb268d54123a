// The lock files of the payments windows.
#include "payments/PaymentSeams.h"

namespace tx::payments {

namespace {
LockOpener& Opener() {
    static LockOpener opener;
    return opener;
}
} // namespace

void SetLockOpener(LockOpener opener) {
    Opener() = std::move(opener);
}

std::unique_ptr<MarkerFile> OpenLock(uint32_t stringId) {
    return Opener() ? Opener()(stringId) : nullptr;
}

} // namespace tx::payments
