// The lock files of the payments windows and the notice of their closing.
#include "payments/PaymentSeams.h"

namespace tx::payments {

namespace {
LockOpener& Opener() {
    static LockOpener opener;
    return opener;
}
ClosedNotice& Notice() {
    static ClosedNotice notice;
    return notice;
}
} // namespace

void SetLockOpener(LockOpener opener) {
    Opener() = std::move(opener);
}

std::unique_ptr<MarkerFile> OpenLock(uint32_t stringId) {
    return Opener() ? Opener()(stringId) : nullptr;
}

void SetClosedNotice(ClosedNotice notice) {
    Notice() = std::move(notice);
}

void NoticeClosed(uint8_t side) {
    if (Notice())
        Notice()(side);
}

} // namespace tx::payments
