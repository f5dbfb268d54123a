// The web-shop session's start block.
#include "exchange/webshop/OxaSessionBlock.h"

#include "env/AppIdentity.h"
#include "exchange/webshop/OxaParams.h"
#include "platform/os/ProxySettings.h"
#include "platform/webshop/EOAWModule.h"
#include "resources/StringIds.h"

#include <cstring>

namespace tx::webshop {

// Prepares the byte block that starts a web-shop session and chooses the message for a failed
// start. OxaSessionBlock has the library module fill in the identity, then adds the mode, the
// progress function and, through FillProxyParameters, the proxy. That last function gets a bare
// pointer, so its block must already have the full session size.
void FillProxyParameters(uint8_t* block) {
    const tx::os::InetProxy proxy = tx::os::ReadHttpProxySettings();
    const char* user = proxy.useProxy ? proxy.user.c_str() : "";
    PutInt32(block, session::kDirect, proxy.useProxy ? 0 : 1);
    PutText(block, session::kProxyServer, 128, proxy.useProxy ? proxy.server.c_str() : "");
    PutInt16(block, session::kProxyPort, int16_t(proxy.useProxy ? proxy.port : 0));
    PutText(block, session::kProxyUser, 64, user);
    PutText(block, session::kProxyUserAgain, 64, user);
}

std::vector<uint8_t> OxaSessionBlock(const COxaParams& params, uint16_t mode,
                                     EOAProgressFn progress, uintptr_t value, bool withIdentity) {
    std::vector<uint8_t> block = NewRecord(kSessionBlockSize);
    CEOAWModule::Instance().FillInitQVXOxAPI(
        block.data(), withIdentity ? params.GetUser().c_str() : "",
        withIdentity ? params.GetPassword().c_str() : "", GetAppShortName().c_str());
    PutInt16(block.data(), session::kConnectionMode, int16_t(mode));
    // The function pointer and its value are copied as raw bytes; if the value is an address, what
    // it points to must live as long as the session reports progress.
    std::memcpy(block.data() + session::kProgressFunction, &progress, sizeof progress);
    std::memcpy(block.data() + session::kProgressValue, &value, sizeof value);

    FillProxyParameters(block.data());
    return block;
}

// Tests only whether the library is loaded, so the answer has a meaning only after a start that
// failed.
uint32_t OxaSessionFailure() {
    return CEOAWModule::Instance().IsLoaded() ? tx::res::ids::kOxaLiaisonImpossible
                                              : tx::res::ids::kOxaLiaisonNonInstallee;
}

} // namespace tx::webshop
